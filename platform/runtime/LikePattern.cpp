/*
 * Matches text against a Like pattern by turning the pattern into an anchored regular expression.
 * likeExpression walks the pattern one character at a time, mapping ?, * and # to regular
 * expression pieces, escaping literal characters and handing each bracketed list to
 * characterClass, which builds a class from single characters and ranges. When either step fails
 * there is no expression, and isLike answers false.
 */
#include "runtime/LikePattern.h"

#include <QRegularExpression>
#include <optional>

namespace vb {

namespace {

// Escapes the characters that have a meaning inside a class: a list "^x" gives "[\^x]", so the ^
// is a character and not a negation.
QString classCharacter(QChar c)
{
    if (c == QLatin1Char('\\') || c == QLatin1Char(']') || c == QLatin1Char('[') || c == QLatin1Char('^')
        || c == QLatin1Char('-'))
        return QString(QLatin1Char('\\')) + c;
    return QString(c);
}

std::optional<QString> characterClass(const QString &list)
{
    QString body = list;
    bool negate = false;
    // A lone "!" is a character and not a negation: "[!]" matches "!".
    if (body.size() > 1 && body.startsWith(QLatin1Char('!'))) {
        negate = true;
        body.remove(0, 1);
    }
    QString result;
    for (int i = 0; i < body.size(); ++i) {
        const QChar from = body.at(i);
        // A range needs a character after the "-", so a trailing dash stays literal: "a-" gives
        // "[a\-]".
        if (i + 2 < body.size() && body.at(i + 1) == QLatin1Char('-')) {
            const QChar to = body.at(i + 2);
            // A backward range such as "z-a" fails the whole pattern.
            if (to < from)
                return std::nullopt;
            result += classCharacter(from) + QLatin1Char('-') + classCharacter(to);
            i += 2;
        } else {
            result += classCharacter(from);
        }
    }
    return QLatin1Char('[') + (negate ? QStringLiteral("^") : QString()) + result + QLatin1Char(']');
}

std::optional<QRegularExpression> likeExpression(const QString &pattern)
{
    // \A and \z anchor the whole text; unlike $, \z does not let a final newline go unmatched.
    QString expression = QStringLiteral("\\A");
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('?')) {
            expression += QLatin1Char('.');
        } else if (c == QLatin1Char('*')) {
            expression += QStringLiteral(".*");
        } else if (c == QLatin1Char('#')) {
            expression += QStringLiteral("[0-9]");
        } else if (c == QLatin1Char('[')) {
            // The list ends at the first "]" after the "[", so "]" itself cannot be in a list.
            const int close = int(pattern.indexOf(QLatin1Char(']'), i + 1));
            if (close < 0)
                return std::nullopt;
            const QString list = pattern.mid(i + 1, close - i - 1);
            // "[]" stands for nothing at all.
            if (!list.isEmpty()) {
                const auto cls = characterClass(list);
                if (!cls)
                    return std::nullopt;
                expression += *cls;
            }
            // The loop's increment then moves past the "]".
            i = close;
        } else {
            expression += QRegularExpression::escape(QString(c));
        }
    }
    expression += QStringLiteral("\\z");
    // Letting the dot match newlines keeps ? and * matching any character; matching stays case
    // sensitive.
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

bool isLike(const QString &text, const QString &pattern)
{
    const auto expression = likeExpression(pattern);
    return expression && expression->match(text).hasMatch();
}

} // namespace vb

#include "server/StatementParser.h"

#include <QRegularExpression>

namespace server {

namespace {

// Where the comment starting at pos ends (past its line or its "*/"); pos
// itself when none starts there, -1 when it is never closed.
qsizetype commentEnd(const QString &text, qsizetype pos)
{
    if (text.mid(pos, 2) == QLatin1String("--")) {
        const qsizetype newline = text.indexOf(QLatin1Char('\n'), pos);
        return newline < 0 ? text.size() : newline + 1;
    }
    if (text.mid(pos, 2) == QLatin1String("/*")) {
        const qsizetype close = text.indexOf(QLatin1String("*/"), pos + 2);
        return close < 0 ? -1 : close + 2;
    }
    return pos;
}

class Scanner
{
public:
    explicit Scanner(const QString &text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek(int ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : QChar();
    }
    // Blanks, line breaks and comments; a comment left open stays unread,
    // so the text is refused.
    void skipBlanks()
    {
        for (;;) {
            while (!atEnd() && peek().isSpace())
                ++m_pos;
            const qsizetype end = commentEnd(m_text, m_pos);
            if (end <= m_pos)
                return;
            m_pos = int(end);
        }
    }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    bool takeWord(const QString &word)
    {
        if (m_text.mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const QChar after = peek(int(word.size()));
        if (after.isLetterOrNumber() || after == QLatin1Char('_'))
            return false;
        m_pos += int(word.size());
        return true;
    }
    std::optional<QString> identifier()
    {
        if (take(QLatin1Char('['))) {
            const int end = int(m_text.indexOf(QLatin1Char(']'), m_pos));
            if (end < 0)
                return std::nullopt;
            const QString name = m_text.mid(m_pos, end - m_pos);
            m_pos = end + 1;
            return name;
        }
        const int start = m_pos;
        if (atEnd() || !(peek().isLetter() || peek() == QLatin1Char('_')))
            return std::nullopt;
        while (!atEnd() && (peek().isLetterOrNumber() || peek() == QLatin1Char('_')))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }
    // A quoted literal with '' standing for one apostrophe.
    std::optional<QString> literal()
    {
        if ((peek() == QLatin1Char('N') || peek() == QLatin1Char('n')) && peek(1) == QLatin1Char('\''))
            ++m_pos;
        if (!take(QLatin1Char('\'')))
            return std::nullopt;
        QString value;
        while (!atEnd()) {
            const QChar c = peek();
            ++m_pos;
            if (c == QLatin1Char('\'')) {
                if (peek() == QLatin1Char('\'')) {
                    value += c;
                    ++m_pos;
                    continue;
                }
                return value;
            }
            value += c;
        }
        return std::nullopt;
    }
    std::optional<QString> number()
    {
        const int start = m_pos;
        if (peek() == QLatin1Char('-'))
            ++m_pos;
        while (!atEnd() && (peek().isDigit() || peek() == QLatin1Char('.')))
            ++m_pos;
        if (m_pos == start || (m_pos == start + 1 && m_text.at(start) == QLatin1Char('-'))) {
            m_pos = start;
            return std::nullopt;
        }
        return m_text.mid(start, m_pos - start);
    }

private:
    const QString &m_text;
    int m_pos = 0;
};

bool parseArguments(Scanner &s, ProcedureCall &call)
{
    s.skipBlanks();
    if (s.atEnd())
        return true;
    const bool parenthesised = s.take(QLatin1Char('('));
    s.skipBlanks();
    if (parenthesised && s.take(QLatin1Char(')'))) {
        s.skipBlanks();
        s.take(QLatin1Char(';'));
        s.skipBlanks();
        return s.atEnd();
    }
    for (;;) {
        s.skipBlanks();
        if (auto value = s.literal()) {
            call.arguments << *value;
            call.nullArguments << false;
        } else if (s.takeWord(QStringLiteral("NULL"))) {
            call.arguments << QString();
            call.nullArguments << true;
        } else if (auto value = s.number()) {
            call.arguments << *value;
            call.nullArguments << false;
        } else {
            return false;
        }
        s.skipBlanks();
        if (s.take(QLatin1Char(',')))
            continue;
        break;
    }
    if (parenthesised && !s.take(QLatin1Char(')')))
        return false;
    s.skipBlanks();
    s.take(QLatin1Char(';'));
    s.skipBlanks();
    return s.atEnd();
}

// Whether the name at nameStart is called as a function: the engine's
// functions belong to no database, so Quinset.dbo.fn_X(...) loses its
// qualifier. A column list after INSERT INTO Db..t( is no call.
bool isFunctionCall(const QString &code, qsizetype qualifierStart, qsizetype nameStart)
{
    qsizetype i = nameStart;
    while (i < code.size() && (code.at(i).isLetterOrNumber() || code.at(i) == QLatin1Char('_')))
        ++i;
    if (i == nameStart)
        return false;
    while (i < code.size() && code.at(i).isSpace())
        ++i;
    if (i >= code.size() || code.at(i) != QLatin1Char('('))
        return false;
    static const QRegularExpression into(QStringLiteral("\\bINTO\\s*$"), QRegularExpression::CaseInsensitiveOption);
    return !into.match(code.left(qualifierStart)).hasMatch();
}

} // namespace

std::optional<ProcedureCall> parseProcedureCall(const QString &text)
{
    Scanner s(text);
    s.skipBlanks();
    if (!s.takeWord(QStringLiteral("EXECUTE")))
        s.takeWord(QStringLiteral("EXEC"));
    s.skipBlanks();

    QStringList parts;
    auto first = s.identifier();
    if (!first)
        return std::nullopt;
    parts << *first;
    while (s.take(QLatin1Char('.'))) {
        if (s.peek() == QLatin1Char('.')) { // Db..proc: the owner left out
            s.take(QLatin1Char('.'));
            parts << QStringLiteral("dbo");
        }
        auto next = s.identifier();
        if (!next)
            return std::nullopt;
        parts << *next;
    }
    if (parts.size() > 3)
        return std::nullopt;

    ProcedureCall call;
    call.procedure = parts.last();
    if (parts.size() == 3)
        call.database = parts.first();
    else if (parts.size() == 2 && parts.first().compare(QLatin1String("dbo"), Qt::CaseInsensitive) != 0)
        call.database = parts.first();

    if (!parseArguments(s, call))
        return std::nullopt;
    return call;
}

bool isPlainStatement(const QString &text)
{
    static const QRegularExpression start(
        QStringLiteral("^(?:\\s+|--[^\\n]*|/\\*.*?\\*/)*\\(?\\s*(SELECT|INSERT|UPDATE|DELETE|WITH)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return start.match(text).hasMatch();
}

QString rewritePlainStatement(const QString &text, const QStringList &databases)
{
    // Split into code and string literals so that only code is rewritten.
    QString out;
    QString code;
    // Only the statement's own TOP becomes a LIMIT at its end; a TOP inside a
    // subquery is left to fail rather than limit the outer rows.
    static const QRegularExpression top(QStringLiteral("^\\s*(SELECT\\s+TOP\\s+(\\d+)\\s)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString limit;
    bool atStart = true;         // no code read yet, only blanks and comments
    qsizetype statementEnd = 0;  // in out: past the last character of code or literal
    // Appends statement text (code or a literal), noting where it ends
    // without trailing blanks and semicolons.
    auto append = [&](const QString &part) {
        const qsizetype from = out.size();
        out += part;
        qsizetype end = out.size();
        while (end > from && (out.at(end - 1).isSpace() || out.at(end - 1) == QLatin1Char(';')))
            --end;
        if (end > from)
            statementEnd = end;
    };
    // One expression for all the names, built once per list of names.
    thread_local QStringList builtFor;
    thread_local QRegularExpression qualified;
    if (builtFor != databases) {
        QStringList alternatives;
        for (const QString &database : databases)
            alternatives << QRegularExpression::escape(database);
        qualified = QRegularExpression(QStringLiteral("\\b(%1)\\s*\\.\\s*(?:dbo\\s*)?\\.\\s*").arg(alternatives.join(QLatin1Char('|'))),
                                       QRegularExpression::CaseInsensitiveOption);
        builtFor = databases;
    }
    auto canonical = [&databases](const QString &written) {
        for (const QString &database : databases) {
            if (database.compare(written, Qt::CaseInsensitive) == 0)
                return database;
        }
        return written;
    };
    auto flushCode = [&]() {
        QString rewritten;
        qsizetype last = 0;
        for (auto it = qualified.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            rewritten += code.mid(last, m.capturedStart() - last);
            if (!isFunctionCall(code, m.capturedStart(), m.capturedEnd()))
                rewritten += canonical(m.captured(1)) + QLatin1Char('.');
            last = m.capturedEnd();
        }
        code = rewritten + code.mid(last);
        const auto match = top.match(code);
        if (match.hasMatch() && atStart) {
            limit = match.captured(2);
            code.replace(match.capturedStart(1), match.capturedLength(1), QStringLiteral("SELECT "));
        }
        if (!code.trimmed().isEmpty())
            atStart = false;
        append(code);
        code.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A comment is left as written; an apostrophe in it starts no literal.
        if (const qsizetype end = commentEnd(text, i); end != i) {
            flushCode();
            const qsizetype stop = end < 0 ? text.size() : end;
            out += text.mid(i, stop - i);
            i = int(stop) - 1;
            continue;
        }
        if (c != QLatin1Char('\'')) {
            code += c;
            continue;
        }
        flushCode();
        int j = i + 1;
        for (; j < text.size(); ++j) {
            if (text.at(j) == QLatin1Char('\'')) {
                if (j + 1 < text.size() && text.at(j + 1) == QLatin1Char('\'')) {
                    ++j;
                    continue;
                }
                break;
            }
        }
        append(text.mid(i, j - i + 1));
        atStart = false;
        i = j;
    }
    flushCode();
    if (!limit.isEmpty())
        out.insert(statementEnd, QStringLiteral(" LIMIT ") + limit);
    return out;
}

} // namespace server

/*
 * Turns the system's entry masks into Qt input masks and adds one typing rule that Qt lacks.
 * qtMask rewrites each mask character into Qt's syntax. typedPositions and shownMask walk the same
 * mask to give, for each shown position, whether it is typed and which mask character stands
 * there: '>' and '<' take no position, and a '\' pair takes one. keyPressEvent and ClipText read
 * the box's displayed text through those two maps, so all three walks must skip the same
 * characters.
 */
#include "controls/MaskedBox.h"

#include "controls/TypingLimit.h"

#include <QKeyEvent>
#include <algorithm>

namespace platform {

namespace {

// Characters that mean something in Qt's own mask syntax and so must be
// escaped when the old mask uses them as literals.
bool qtMaskMeta(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(c);
}

// Maps a typed mask character to its Qt placeholder; a null QChar marks a literal, which
// typedPositions and qtMask both rely on.
QChar qtPlaceholder(QChar c)
{
    switch (c.unicode()) {
    case '#':
    case '9':
        // Optional in Qt's terms, so a partly filled box still takes Enter.
        return QLatin1Char('0');
    case '?':
        return QLatin1Char('a');
    case 'A':
    case 'a':
        return QLatin1Char('n');
    case '&':
    case 'C':
        return QLatin1Char('x');
    default:
        return QChar();
    }
}

// One entry per shown position: true where the user types.
QList<bool> typedPositions(const QString &mask)
{
    QList<bool> positions;
    for (int i = 0; i < mask.size(); ++i) {
        if (mask.at(i) == QLatin1Char('\\') && i + 1 < mask.size()) {
            ++i;
            positions << false;
        } else if (mask.at(i) == QLatin1Char('>') || mask.at(i) == QLatin1Char('<')) {
            continue;
        } else {
            positions << !qtPlaceholder(mask.at(i)).isNull();
        }
    }
    return positions;
}

// One entry per shown position: the mask character that stands there.
QString shownMask(const QString &mask)
{
    QString shown;
    for (int i = 0; i < mask.size(); ++i) {
        if (mask.at(i) == QLatin1Char('\\') && i + 1 < mask.size())
            shown += mask.at(++i);
        else if (mask.at(i) != QLatin1Char('>') && mask.at(i) != QLatin1Char('<'))
            shown += mask.at(i);
    }
    return shown;
}

// For example "##/##/####" becomes "00/00/0000; ": '/' is not one of Qt's metacharacters, so it
// passes unescaped, while a literal that is one gets a backslash.
QString qtMask(const QString &mask)
{
    QString result;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            const QChar literal = mask.at(++i);
            if (qtMaskMeta(literal))
                result += QLatin1Char('\\');
            result += literal;
        } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            result += c;
        } else if (const QChar placeholder = qtPlaceholder(c); !placeholder.isNull()) {
            result += placeholder;
        } else {
            if (qtMaskMeta(c))
                result += QLatin1Char('\\');
            result += c;
        }
    }
    // The prompt is a blank.
    return result + QStringLiteral("; ");
}

} // namespace

MaskedBox::MaskedBox(QWidget *parent) : QLineEdit(parent) {}

// m_maxLength is kept while a mask is set, so clearing the mask later restores the plain box's
// limit.
void MaskedBox::setMask(const QString &mask)
{
    m_mask = mask;
    if (mask.isEmpty()) {
        setInputMask(QString());
        limitTyping(this, m_maxLength);
    } else {
        limitTyping(this, 0);
        setInputMask(qtMask(mask));
    }
}

// With a mask the length is QLineEdit's own maxLength, not m_maxLength.
int MaskedBox::MaxLength() const
{
    return m_mask.isEmpty() ? m_maxLength : maxLength();
}

void MaskedBox::setMaxLength(int length)
{
    m_maxLength = length;
    if (m_mask.isEmpty())
        limitTyping(this, length);
}

void MaskedBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const int cursor = cursorPosition();
    // Keys without exactly one character of text, such as arrows, and typing over a selection keep
    // Qt's own handling.
    if (m_mask.isEmpty() || typed.size() != 1 || hasSelectedText()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QList<bool> positions = typedPositions(m_mask);
    const QString maskChars = shownMask(m_mask);
    const QString shown = displayText();
    // The part the cursor stands in: typed positions of digits only.
    int start = cursor;
    while (start > 0 && positions.value(start - 1))
        --start;
    int end = cursor;
    while (end < positions.size() && positions.at(end))
        ++end;
    const bool digitsPart = start < end && std::all_of(maskChars.begin() + start, maskChars.begin() + end, [](QChar c) {
        return c == QLatin1Char('#') || c == QLatin1Char('9');
    });
    const QString filled = shown.mid(start, cursor - start);
    const QString rest = shown.mid(cursor, end - cursor);
    const bool partly = !filled.isEmpty() && !filled.contains(QLatin1Char(' ')) && !rest.isEmpty()
        && rest.trimmed().isEmpty();
    // Worked case: mask "##/##/####", the box showing "1 /  /    ", the cursor at 1 and '/' typed.
    // The part runs from 0 to 2, filled is "1", rest is a blank and the literal at 2 is '/', so
    // the part becomes "01" and the cursor goes to 3.
    if (!digitsPart || !partly || end >= shown.size() || shown.at(end) != typed.at(0)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString text = shown;
    text.replace(start, end - start, filled.rightJustified(end - start, QLatin1Char('0')));
    setText(text);
    setCursorPosition(end + 1);
    event->accept();
}

QString MaskedBox::Text() const
{
    return m_mask.isEmpty() ? text() : displayText();
}

// Keeps only typed positions that are not blank: "01/05/1990" gives "01051990".
QString MaskedBox::ClipText() const
{
    if (m_mask.isEmpty())
        return text();
    const QString shown = displayText();
    const QList<bool> typed = typedPositions(m_mask);
    QString clip;
    for (int i = 0; i < shown.size() && i < typed.size(); ++i) {
        if (typed.at(i) && shown.at(i) != QLatin1Char(' '))
            clip += shown.at(i);
    }
    return clip;
}

} // namespace platform

#include "controls/DatePicker.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

namespace {

int runLength(const QString &text, int from)
{
    int end = from;
    while (end < text.size() && text.at(end) == text.at(from))
        ++end;
    return end - from;
}

// The next letter after position from, skipping separators.
QChar nextLetter(const QString &text, int from)
{
    for (int i = from; i < text.size(); ++i) {
        if (text.at(i).isLetter())
            return text.at(i);
    }
    return QChar();
}

} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateTimeEdit(QDateTime::currentDateTime(), parent)
{
    setCustomFormat(QStringLiteral("MM/dd/yyyy"));
}

QString DatePicker::qtFormat(const QString &customFormat)
{
    QString result;
    QChar previousLetter;
    for (int i = 0; i < customFormat.size();) {
        const QChar c = customFormat.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text is shown as it is.
            const int close = customFormat.indexOf(QLatin1Char('\''), i + 1);
            const int end = close < 0 ? int(customFormat.size()) : close + 1;
            result += customFormat.mid(i, end - i);
            i = end;
            continue;
        }
        if (!c.isLetter()) {
            result += c;
            ++i;
            continue;
        }
        const int n = runLength(customFormat, i);
        switch (c.unicode()) {
        case 'd':
        case 'M':
        case 'h':
        case 'H':
        case 's':
            result += QString(qMin(n, c == QLatin1Char('d') || c == QLatin1Char('M') ? 4 : 2), c);
            break;
        case 'm': {
            // Minutes right after an hour or before seconds; otherwise the month.
            const bool minutes = previousLetter == QLatin1Char('h') || previousLetter == QLatin1Char('H')
                || nextLetter(customFormat, i + n) == QLatin1Char('s');
            result += QString(minutes ? qMin(n, 2) : qMin(n, 4), minutes ? QLatin1Char('m') : QLatin1Char('M'));
            break;
        }
        case 'y':
            result += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 't':
            result += QStringLiteral("AP");
            break;
        default:
            // Any other letter is text, not a field.
            result += QLatin1Char('\'') + QString(n, c) + QLatin1Char('\'');
            break;
        }
        previousLetter = c;
        i += n;
    }
    return result;
}

void DatePicker::setCustomFormat(const QString &format)
{
    m_customFormat = format;
    setDisplayFormat(qtFormat(format));
    setCalendarPopup(displayedSections() & QDateTimeEdit::DateSections_Mask);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool separator = typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isLetterOrNumber();
    // A full section already moved the cursor on: the separator the clerk
    // types next belongs to the move just made, not to a second one.
    if (separator && m_movedOn) {
        m_movedOn = false;
        event->accept();
        return;
    }
    // Shift on its way to Shift+Tab, or Tab itself, leaves the whole date chosen.
    const int key = event->key();
    const bool keepsWholeChosen = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift
        || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
    if (m_wholeChosen && !keepsWholeChosen) {
        m_wholeChosen = false;
        if (typed.size() == 1 && typed.at(0).isLetterOrNumber() && lineEdit()->hasSelectedText()
            && lineEdit()->selectedText() == lineEdit()->text())
            setSelectedSection(sectionAt(0));
    }
    const int before = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    m_movedOn = typed.size() == 1 && typed.at(0).isDigit() && currentSectionIndex() != before;
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    m_movedOn = false;
    QDateTimeEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    m_wholeChosen = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (m_wholeChosen)
        lineEdit()->selectAll();
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    // A click puts the cursor into the part the clerk means to change.
    m_wholeChosen = false;
    QDateTimeEdit::mousePressEvent(event);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // With the whole date chosen no part is current: Tab and Shift+Tab leave
    // the box, instead of stepping into its last parts.
    if (m_wholeChosen) {
        m_wholeChosen = false;
        return QWidget::focusNextPrevChild(next);
    }
    return QDateTimeEdit::focusNextPrevChild(next);
}

} // namespace platform

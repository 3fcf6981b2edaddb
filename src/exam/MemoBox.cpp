#include "exam/MemoBox.h"

#include <QSignalBlocker>
#include <QTextCursor>

namespace exam {

MemoBox::MemoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoBox::keepToLimit);
}

void MemoBox::setText(const QString &text)
{
    m_allowed = int(text.size());
    setPlainText(text);
}

void MemoBox::keepToLimit()
{
    const int limit = qMax(m_maxLength, m_allowed);
    const int excess = int(toPlainText().size()) - limit;
    if (excess <= 0) {
        // A shorter text returns the box to its limit.
        m_allowed = qMin(m_allowed, int(toPlainText().size()));
        return;
    }
    // The characters just added sit before the cursor.
    QTextCursor cursor = textCursor();
    const QSignalBlocker quiet(this);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

} // namespace exam

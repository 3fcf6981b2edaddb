#pragma once

#include <QPlainTextEdit>

namespace exam {

// A multi-line text box with a vertical scroll bar that takes at most
// maxLength characters from the keyboard, read and written like a one-line
// box (text, setText). A text a loader writes is shown whole.
class MemoBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MemoBox(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

private:
    // Drops what typing or a paste added beyond the limit.
    void keepToLimit();

    int m_maxLength = 32767;
    int m_allowed = -1; // the length a loader's text may take
};

} // namespace exam

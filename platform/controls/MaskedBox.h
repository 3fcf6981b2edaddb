#pragma once

#include <QLineEdit>

namespace platform {

// A text box with an entry mask: '#' a digit, '9' an optional digit, '?' a
// letter, 'A'/'a' a letter or digit, '&'/'C' any character, '\' makes the next
// character a literal; anything else is a literal shown as it is. Unfilled
// positions show a blank, so an empty "##/##/####" box reads "  /  /    ".
// Typing fills the positions in turn, stepping over the literals. A literal
// typed after a part of digits only partly filled moves on to the next part,
// the digits put right with leading zeros ("1/5/1990" is 01/05/1990).
class MaskedBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskedBox(QWidget *parent = nullptr);

    QString Mask() const { return m_mask; }
    // An empty mask makes it a plain box again, with its own MaxLength.
    void setMask(const QString &mask);

    // What the box shows: literals and blanks included.
    QString Text() const;
    // Only what was typed: no literals, no blanks.
    QString ClipText() const;

    // What the user may type (a text the program gives is kept whole);
    // ignored while a mask decides the length.
    int MaxLength() const;
    void setMaxLength(int length);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_mask;
    int m_maxLength = 32767;
};

} // namespace platform

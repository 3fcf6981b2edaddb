#pragma once

class QLineEdit;

namespace platform {

// The most characters the user may type into box; a paste takes what fits,
// as typing would. A text the program gives the box (setText, clear) is kept
// whole however long, and typing, undo included, may then fill the box up to
// that text's length: a letter of it may be corrected, the text not made
// longer. Use it in place of QLineEdit::setMaxLength, which cuts the
// program's text as well. A length of 0 or less lifts the limit.
void limitTyping(QLineEdit *box, int length);

// The box's typing limit, or 32767 (a plain box's) when it has none.
int typingLimit(const QLineEdit *box);

} // namespace platform

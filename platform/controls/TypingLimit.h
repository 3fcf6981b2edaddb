#pragma once

class QLineEdit;

namespace platform {

// The most characters the user may type into box; a paste takes what fits,
// as typing would. A text the program gives the box (setText) is kept whole
// however long, and a box holding more than its limit takes no more typing
// but may be shortened. Use it in place of QLineEdit::setMaxLength, which
// cuts the program's text as well. A length of 0 or less lifts the limit.
void limitTyping(QLineEdit *box, int length);

// The box's typing limit, or 32767 (a plain box's) when it has none.
int typingLimit(const QLineEdit *box);

} // namespace platform

#pragma once

#include <QString>

namespace vb {

// The Like operator of the old run-time library, letter case counting:
// ? is any one character, * any run of characters, # one digit, [list] one
// character of the list ([A-F] a range, [!list] any other). A pattern with an
// unclosed [ or a backward range matches nothing.
bool isLike(const QString &text, const QString &pattern);

} // namespace vb

#pragma once

#include <QString>

class QLineEdit;

namespace exam {

// A doctor as the examination dialogs show one: the trimmed last name, ", ",
// the trimmed first name, " ", the trimmed middle name (a doctor without a
// middle name ends in a blank).
QString doctorDisplayName(const QString &lastName, const QString &firstName, const QString &middleName);

// Shows the doctors' pick list; on a choice writes the trimmed code and the
// display name into the two boxes and answers true. Without a choice both
// boxes keep what they held.
bool lookUpDoctor(QLineEdit *code, QLineEdit *name);

} // namespace exam

#pragma once

#include <QString>

class QCheckBox;

namespace exam {

// A normal mark as the Other Country record keeps it: "0" unchecked,
// "1" checked, "2" grayed.
QString checkDigit(const QCheckBox *box);
// Anything other than those three digits shows an unchecked box.
void setCheckDigit(QCheckBox *box, const QString &digit);

} // namespace exam

/*
 * Converts a check box's three states to and from the one-character codes the Other Country record
 * keeps, so a grayed box comes back grayed after a save and reload.
 */
#include "exam/overseas/OverseasCodes.h"

#include <QCheckBox>

namespace exam {

QString checkDigit(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return QStringLiteral("1");
    case Qt::PartiallyChecked:
        return QStringLiteral("2");
    default:
        return QStringLiteral("0");
    }
}

void setCheckDigit(QCheckBox *box, const QString &digit)
{
    if (digit == QLatin1String("1"))
        box->setCheckState(Qt::Checked);
    else if (digit == QLatin1String("2"))
        box->setCheckState(Qt::PartiallyChecked);
    else
        box->setCheckState(Qt::Unchecked);
}

} // namespace exam

#pragma once

#include "exam/FieldGrid.h"

#include <QLineEdit>
#include <QStringList>

namespace exam {

// The band of the client sheets under the vital signs: visual acuity (far and
// near, uncorrected above corrected), colour vision and hearing, in grid
// columns 0 to 11; a sheet adds its own columns after them. The sheet names
// the boxes txtUFarOD .. txtCNearOS, optColor, txtUHearAD and txtCHearAS.
template<class Sheet>
void buildVisionBand(FieldGrid &s, Sheet *sheet)
{
    s.label(0, 0, QStringLiteral("Visual Acuity"));
    s.label(0, 1, QStringLiteral("Far Vision"), 4);
    s.label(0, 5, QStringLiteral("Near Vision"), 4);
    s.label(0, 9, QStringLiteral("Color Vision"));
    s.label(0, 10, QStringLiteral("Hearing"), 2);
    s.label(1, 0, QStringLiteral("Uncorrected"));
    s.label(2, 0, QStringLiteral("Corrected"));
    auto pair = [&](int row, int column, const char *name, const QString &caption) {
        s.label(row, column, caption);
        QLineEdit *box = s.bareBox(row, column + 1, name, 3);
        box->setFixedWidth(36);
        return box;
    };
    sheet->txtUFarOD = pair(1, 1, "txtUFarOD", QStringLiteral("OD 20/"));
    sheet->txtUFarOS = pair(1, 3, "txtUFarOS", QStringLiteral("OS 20/"));
    sheet->txtUNearOD = pair(1, 5, "txtUNearOD", QStringLiteral("OD J/"));
    sheet->txtUNearOS = pair(1, 7, "txtUNearOS", QStringLiteral("OS J/"));
    sheet->txtCFarOD = pair(2, 1, "txtCFarOD", QStringLiteral("OD 20/"));
    sheet->txtCFarOS = pair(2, 3, "txtCFarOS", QStringLiteral("OS 20/"));
    sheet->txtCNearOD = pair(2, 5, "txtCNearOD", QStringLiteral("OD J/"));
    sheet->txtCNearOS = pair(2, 7, "txtCNearOS", QStringLiteral("OS J/"));
    sheet->optColor = s.options(1, 9, "optColor", {QStringLiteral("Adequate"), QStringLiteral("Defective")}, 0, 1);
    sheet->txtUHearAD = pair(1, 10, "txtUHearAD", QStringLiteral("AD 15/"));
    sheet->txtCHearAS = pair(2, 10, "txtCHearAS", QStringLiteral("AS 15/"));
}

} // namespace exam

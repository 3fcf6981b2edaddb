#pragma once

#include "exam/FieldGrid.h"

namespace exam {

// The row of vital signs most sheets share: height, weight, blood pressure,
// pulse and respiration, in grid columns 0 to 4 of the given row. The sheet
// names the boxes txtHt, txtWt, txtBP, txtPulse and txtResp.
template<class Sheet>
void buildVitalSigns(FieldGrid &grid, int row, Sheet *sheet)
{
    sheet->txtHt = grid.box(row, 0, "txtHt", QStringLiteral("Height :"), 8);
    sheet->txtWt = grid.box(row, 1, "txtWt", QStringLiteral("Weight :"), 5);
    sheet->txtBP = grid.box(row, 2, "txtBP", QStringLiteral("Blood Pressure :"), 6);
    sheet->txtPulse = grid.box(row, 3, "txtPulse", QStringLiteral("Pulse :"), 6);
    sheet->txtResp = grid.box(row, 4, "txtResp", QStringLiteral("Respiration :"), 6);
}

} // namespace exam

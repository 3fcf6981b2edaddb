/*
 * Passes a row of the results grid to the matching exam module's viewer, together with the global
 * connection. Every cell is read through HandOverRows::cell, so a column the grid lacks is passed
 * as an empty string.
 */
#include "search/ResultLoaders.h"

#include "controls/FlexGrid.h"
#include "exam/general/GeneralResult.h"
#include "exam/older/OlderResult.h"
#include "exam/overseas/TaiwanResult.h"
#include "globals/Globals.h"
#include "search/HandOverRows.h"


namespace ResultLoaders {

using HandOverRows::cell;

void ViewPhysicalExamResult(const platform::FlexGrid &results, int row)
{
    // The general sheet takes the key plus columns 4, 6 and 7; the Taiwan sheet below takes
    // columns 4 to 6, and the older form takes columns 1 and 3 to 9.
    exam::general::ViewPhysicalExamResult(
        Globals::connection(),
        {cell(results, row, 1), cell(results, row, 4), cell(results, row, 6), cell(results, row, 7)});
}

void ViewTaiwanResult(const platform::FlexGrid &results, int row)
{
    exam::taiwan::ViewTaiwanResult(
        Globals::connection(),
        {cell(results, row, 1), cell(results, row, 4), cell(results, row, 5), cell(results, row, 6)});
}

void ViewPhyExamResult(const platform::FlexGrid &results, int row)
{
    exam::older::ViewPhyExamResult(Globals::connection(),
                                   {cell(results, row, 1), cell(results, row, 3), cell(results, row, 4),
                                    cell(results, row, 5), cell(results, row, 6), cell(results, row, 7),
                                    cell(results, row, 8), cell(results, row, 9)});
}

} // namespace ResultLoaders

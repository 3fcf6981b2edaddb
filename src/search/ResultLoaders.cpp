#include "search/ResultLoaders.h"

#include "controls/FlexGrid.h"
#include "globals/Globals.h"
#include "search/HandOverRows.h"

// The loaders other areas build; a kind whose sheet is not in this build yet opens nothing.
#if __has_include("exam/general/GeneralResult.h")
#include "exam/general/GeneralResult.h"
#define VELMORA_GENERAL_SHEET 1
#endif

namespace ResultLoaders {

using HandOverRows::cell;

void ViewPhysicalExamResult(const platform::FlexGrid &results, int row)
{
#ifdef VELMORA_GENERAL_SHEET
    exam::general::ViewPhysicalExamResult(
        Globals::connection(),
        {cell(results, row, 1), cell(results, row, 4), cell(results, row, 6), cell(results, row, 7)});
#else
    Q_UNUSED(results);
    Q_UNUSED(row);
#endif
}

void ViewTaiwanResult(const platform::FlexGrid &, int) {}

} // namespace ResultLoaders

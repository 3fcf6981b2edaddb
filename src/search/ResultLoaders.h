#pragma once

namespace platform { class FlexGrid; }

// The loaders that open a saved result from the inquiry window's results
// list in the sheet of its kind: each reads the row's key (column 1) and the
// columns its sheet takes, loads the result, shows the sheet modally and
// returns when it closes.
namespace ResultLoaders {

void ViewPhysicalExamResult(const platform::FlexGrid &results, int row);
void ViewTaiwanResult(const platform::FlexGrid &results, int row);
// A result of the older examination form, into that form: columns 3 to 9
// give its recommendation, doctors and company.
void ViewPhyExamResult(const platform::FlexGrid &results, int row);

} // namespace ResultLoaders

#include "search/ResultLoaders.h"

#include "controls/FlexGrid.h"

namespace ResultLoaders {

// Sheets not in this build yet open nothing.
void ViewPhysicalExamResult(const platform::FlexGrid &, int) {}
void ViewTaiwanResult(const platform::FlexGrid &, int) {}

} // namespace ResultLoaders

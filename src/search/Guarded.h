#pragma once

#include <functional>

namespace search {

// Runs a handler of a search window; a database error is reported and the
// window stays usable.
void guarded(const std::function<void()> &work);

} // namespace search

/*
 * Runs a search-window handler and reports the description of any platform::Error it throws; other
 * exceptions pass on to the caller.
 */
#include "search/Guarded.h"

#include "controls/Application.h"
#include "runtime/Error.h"

namespace search {

void guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const platform::Error &error) {
        platform::reportUnexpectedError(error.description());
    }
}

} // namespace search

#pragma once

#include <QString>
#include "runtime/Error.h"

namespace reportengine {

// A report that cannot be opened, pointed at its data, filled or printed;
// the description names the report and what went wrong.
class Error : public platform::Error
{
public:
    using platform::Error::Error;
};

} // namespace reportengine

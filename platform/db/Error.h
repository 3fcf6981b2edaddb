#pragma once

#include <QString>
#include "runtime/Error.h"

namespace db {

// A database error: carries the server's description, shown to the user as is.
class Error : public platform::Error
{
public:
    using platform::Error::Error;
};

} // namespace db

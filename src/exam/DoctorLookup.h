#pragma once

#include "lookup/DoctorLookup.h"

namespace exam {

// The doctor look-up lives with the other look-ups, below the charge windows that share it.
using lookup::lookUpDoctor;

} // namespace exam

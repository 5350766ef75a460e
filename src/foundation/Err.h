#pragma once
// The library's Err object: the last caught run-time error, read and cleared by the error branches.
// Each library owns its own instance.
#include "platform/automation/Error.h"

namespace nrvsw {

platform::automation::ErrObject& Err();

}  // namespace nrvsw

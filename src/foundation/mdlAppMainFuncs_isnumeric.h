#pragma once
// The application core's numeric test, which the foundation's helpers call; declared with the rest
// of the core's procedures in app/mdlAppMainFuncs.h.
#include "platform/automation/Variant.h"

namespace nrvsw {

// The runtime's numeric test (numbers, and texts that read as a number under the user's locale,
// "&H" hexadecimal included), with an entry and an exit line. False after a reported error.
bool App_IsNumeric(const platform::automation::Variant& Expression);

}  // namespace nrvsw

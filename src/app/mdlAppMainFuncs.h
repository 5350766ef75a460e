#pragma once
// Procedures of the application core that the foundation's helpers call.
#include "platform/automation/Variant.h"

namespace nrvsw {

// The runtime's numeric test (numbers, and texts that read as a number under the user's locale,
// "&H" hexadecimal included), with an entry and an exit line. False after a reported error.
bool App_IsNumeric(const platform::automation::Variant& Expression);

}  // namespace nrvsw

#pragma once
// The CAD functions that Norvane calls back by name in the Norvane-side library.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Runs the function through the session object (created first when missing) as a call of an
// engineering document; 0 when no session object can be had.
std::int32_t AppEDM_OnCallBack(const std::string& FnName,
                               const platform::automation::Variant& FnArgs);

}  // namespace nrvsw

#pragma once
// The errors that end a run of a GUI builder (menus, pop-up menus, toolbars): the object is gone
// or the CAD server failed or went away, so the next step cannot succeed either. After any other
// error a builder goes on with its next step.
#include <cstdint>

#include "foundation/mdlAppErrorHandler.h"
#include "platform/automation/Error.h"

namespace nrvsw {

inline bool EndsGuiBuild(std::int32_t errorNumber) {
  return errorNumber == platform::automation::err::kObjectVariableNotSet ||
         errorNumber == kErrRpcServerFault || errorNumber == kErrRpcDisconnected;
}

}  // namespace nrvsw

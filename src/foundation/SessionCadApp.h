#pragma once
// The CAD application object that the session caches when it attaches a CAD session (Nothing while
// none is attached), and the CAD system's own message function on it.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

platform::automation::ObjectRef& SessionCadApp();

// SendMsgToUser2 of the CAD application object (message, icon, buttons in the CAD system's
// numbers); returns the CAD system's answer. Called by name, as every CAD application object
// answers it.
std::int32_t CadSendMsgToUser2(const platform::automation::ObjectRef& cadApp,
                               const std::string& message, std::int32_t icon, std::int32_t buttons);

}  // namespace nrvsw

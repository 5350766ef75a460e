#pragma once
// Norvane's functions as events of a connection object: its document functions have events of
// their own, every other name becomes a custom call. Both of Norvane's call classes use this.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class NRV4CAD3D;

// The event a function name raises (names compared exactly): a document event, "OxaCustomCall",
// or empty for "ORXDESTROY" and the empty name, which raise nothing.
std::string OxaFunctionEvent(const std::string& FnName);
// Raises the function's event with its arguments; the EventReturn the handlers left, 0 when no
// event is raised.
std::int32_t RaiseOxaFunction(NRV4CAD3D& connection, const std::string& FnName,
                              const platform::automation::Variant& Args);

}  // namespace nrvsw

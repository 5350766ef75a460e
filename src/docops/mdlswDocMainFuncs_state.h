#pragma once
// What the document primitives share: their module name and the CAD application of the session.
#include "foundation/Existing.h"
#include "platform/automation/Variant.h"
#include "session/clsISldWorks4EDM.h"

namespace nrvsw::detail {

inline constexpr auto kDocMainFuncsModule = "mdlswDocMainFuncs";

// The CAD application that the session holds; Nothing while no CAD session is attached.
inline platform::automation::ObjectRef CadApplication() { return Existing(gSldWorks4EDM).Session(); }

// A file or configuration name as the log lines show it: between double quotes.
inline platform::automation::Variant QuotedValue(const std::string& text) {
  return platform::automation::Variant("\"" + text + "\"");
}

}  // namespace nrvsw::detail

#pragma once
// What the document primitives share: their module name and the CAD application of the session.
#include <string>

#include "docops/mdlswDocMainFuncs_module.h"
#include "foundation/Existing.h"
#include "platform/automation/Variant.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

// The CAD application that the session holds; Nothing while no CAD session is attached.
inline platform::automation::ObjectRef CadApplication() {
  return Existing(gSldWorks4EDM).Session();
}

// A file or configuration name as the log lines show it: between double quotes.
inline platform::automation::Variant QuotedName(const std::string& text) {
  return platform::automation::Variant("\"" + text + "\"");
}

// Whether Norvane's configuration asks for the folders of opened and new documents among
// SolidWorks' search folders: only a value that converts to True does.
bool AddDocPathsToSearchRules();

}  // namespace nrvsw::detail

#pragma once
// The classes a deliverable serves to the class registry and installs at its start: each
// deliverable defines these once.
#include <string_view>

#include "platform/automation/Variant.h"

namespace nrvsw {

// A new object of the class with that class id ("{...}", upper case); Nothing for a class the
// library does not serve.
platform::automation::ObjectRef NewServedObject(std::string_view clsid);
// Fills the seam entries with the deliverable's own procedures and classes; run by the library's
// start after the shared installs.
void InstallOwnClasses();

}  // namespace nrvsw

#pragma once
// What a person sees of a document's properties: its summary fields, its own custom properties
// and those of each configuration (with a part's material), from the document that SolidWorks has
// open (changed or not) or else from its file.
#include <iosfwd>
#include <string>

#include "world/HostWorld.h"

namespace nrvhost {

// False, with a line on `err` saying why, when the document is neither open nor a readable file.
bool PrintDocumentProperties(const HostWorld& world, const std::string& file, std::ostream& out,
                             std::ostream& err);

}  // namespace nrvhost

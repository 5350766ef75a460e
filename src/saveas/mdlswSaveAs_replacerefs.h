#pragma once
// What the reference replacement steps share: the open CAD document of a file and its closing
// for a replacement.
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The document open in the CAD session under that name; Nothing when it is not open.
platform::automation::ObjectRef OpenCadDocument(const std::string& FullFileName);
// Closes the file when it is open; true when it is closed now. A document with unsaved changes
// stays open (closing would discard them) and the log says why.
bool CloseUnlessDirty(const std::string& FullFileName, const char* procName);

}  // namespace nrvsw::detail

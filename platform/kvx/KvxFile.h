#pragma once
// The KVX file the publisher writes: readable text naming the document (path, type, configuration,
// title), an assembly's components or a drawing's sheets, the way it was published and the time.
#include <string>

#include "platform/automation/Variant.h"

namespace platform::kvx {

std::string KvxFileText(const automation::ObjectRef& document, const std::string& way);
// Writes the file; false (and nothing written) for an empty or unwritable target.
bool WriteKvxFile(const std::string& target, const automation::ObjectRef& document,
                  const std::string& way);

}  // namespace platform::kvx

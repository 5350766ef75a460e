#pragma once
// Saving a SolidWorks document under another name, version and options; the CAD system writes
// another format where the target's extension asks for one. A drawing is saved whole or sheet by
// sheet: each sheet that a name pattern selects goes into a file of its own named after it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"
#include "session/DocOperationProcs.h"

namespace nrvsw {

// The sheets of `sheetNames` (in their order) that the pattern selects: one character selects
// all; a text without a star selects the sheet of that name as written, whether it exists or not;
// otherwise the first star stands for any text and the rest compares without regard to case.
std::vector<std::string> SelectSheets(const std::vector<std::string>& sheetNames,
                                      const std::string& SheetName);

// The file of one sheet: folder, base name, "_", the sheet name, ".", extension of the target;
// characters that file names may not hold become "_" in the sheet's part.
std::string SheetFileName(const std::string& SaveAsFileName, const std::string& sheetName);

}  // namespace nrvsw

#pragma once
// The user's choice of one file, a procedure of the save module (mdlswSaveAs) that the reference
// dialog calls as well, so it stands with the dialogs.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The user chooses one file (the file-choice object, or an input box where it is missing);
// Directory comes back as the folder the choice ended in. Empty when nothing was chosen.
std::string SelectFile(std::string& Directory, std::string& FileName,
                       const platform::automation::Variant& Filters, std::string& Title,
                       std::int32_t& hwnd, bool& FileMustExist);

}  // namespace nrvsw

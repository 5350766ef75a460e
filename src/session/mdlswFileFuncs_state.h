#pragma once
// What the topics of mdlswFileFuncs share.
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr char kFileFuncsModule[] = "mdlswFileFuncs";

// A folder list as SolidWorks keeps it, split at ";" into trimmed parts (the list itself is
// trimmed; a ";" at the end gives no empty part): an array of texts, Empty for an empty list.
platform::automation::Variant SplitFolderList(std::string& list);
// The same parts as texts.
std::vector<std::string> FolderListParts(std::string list);

}  // namespace nrvsw::detail

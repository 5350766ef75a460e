// SolidWorks' folder lists: folders separated by ";".
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "session/mdlswFileFuncs_state.h"

namespace nrvsw::detail {

using platform::automation::Variant;

// Splits a folder list through GetEnumFromString and hands it on either as an array Variant or, by
// FolderListParts, as strings, where a split that yields no array becomes an empty vector.
Variant SplitFolderList(std::string& list) {
  constexpr std::int32_t kText = 8;
  return GetEnumFromString(list, ";", false, "", "", kText, kText, false);
}

std::vector<std::string> FolderListParts(std::string list) {
  std::vector<std::string> parts;
  const Variant split = SplitFolderList(list);
  if (!split.IsArray()) return parts;
  const auto& array = split.AsArray();
  // Both bounds come from the array itself and are inclusive.
  for (std::int32_t i = array.LBound(); i <= array.UBound(); ++i) {
    parts.push_back(platform::automation::CStr(array.At(i)));
  }
  return parts;
}

}  // namespace nrvsw::detail

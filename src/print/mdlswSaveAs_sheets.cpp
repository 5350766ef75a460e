// Which sheets a pattern selects, and the files they go into.
#include <string_view>

#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "print/mdlswSaveAs_saveasany.h"

namespace nrvsw {

using platform::automation::EqualsNoCase;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Right;

namespace {

// The name begins with `head` and ends with `tail`, without regard to case, and is long enough to
// hold both.
bool Matches(const std::string& name, const std::string& head, const std::string& tail) {
  // Both lengths count, so head and tail cannot share characters: for "AB" and "BA" the name "ABA"
  // has 3 characters, needs 4 and is refused.
  const auto headLength = Len(head);
  const auto tailLength = Len(tail);
  return Len(name) >= headLength + tailLength && EqualsNoCase(Left(name, headLength), head) &&
         EqualsNoCase(Right(name, tailLength), tail);
}

// Each forbidden character is replaced one for one, so the length stays the same: "Plan 1/2"
// becomes "Plan 1_2".
std::string FileNameSafe(const std::string& text) {
  constexpr std::string_view kForbidden = "\\/:*?\"<>|";
  std::string safe = text;
  for (char& c : safe) {
    if (kForbidden.find(c) != std::string_view::npos) c = '_';
  }
  return safe;
}

}  // namespace

std::vector<std::string> SelectSheets(const std::vector<std::string>& sheetNames,
                                      const std::string& SheetName) {
  const auto length = Len(SheetName);
  if (length == 0) return {};
  // A one-character pattern, the lone "*" included, takes the whole list without being split.
  if (length == 1) return sheetNames;
  const auto star = InStr(SheetName, "*");
  // A plain name is handed back as given, without a look into sheetNames; the caller may get a
  // sheet that the list does not hold.
  if (star == 0) return {SheetName};
  // InStr counts from 1. For "Plan*_A" the star is at 5, so head is "Plan" and tail, from position
  // 6, is "_A". A second star stays in tail as an ordinary character.
  const std::string head = Left(SheetName, star - 1);
  const std::string tail = Mid(SheetName, star + 1);
  std::vector<std::string> selected;
  for (const std::string& name : sheetNames) {
    if (Matches(name, head, tail)) selected.push_back(name);
  }
  return selected;
}

std::string SheetFileName(const std::string& SaveAsFileName, const std::string& sheetName) {
  return GetFilePath(SaveAsFileName, true) + GetFileBaseName(SaveAsFileName) + "_" +
         FileNameSafe(sheetName) + "." + GetFileExtension(SaveAsFileName);
}

}  // namespace nrvsw

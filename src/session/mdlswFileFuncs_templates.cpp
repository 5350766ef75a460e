// SolidWorks' document templates and sheet formats for the new-document and sheet-format dialogs:
// the folders SolidWorks is set to use and the files in them, in the order the disk lists them.
#include <algorithm>

#include "app/mdlAppGlobals.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/FileStatements.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFileFuncs_state.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::InStrRev;
using platform::automation::LCase;
using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// SolidWorks' string preferences of the folder lists.
constexpr std::int32_t kPrefDocumentTemplateFolders = 6;
constexpr std::int32_t kPrefSheetFormatFolders = 7;
constexpr const char* kTemplatesFolderName = "templates";

std::string FolderPreference(std::int32_t preference) {
  return CStr(CallMethod(gSwApp, "GetUserPreferenceStringValue", preference));
}

// The folder a list entry names: trimmed, without its trailing backslash.
std::string FolderOf(const std::string& entry) { return SetTrailingBackslash(Trim(entry), false); }

std::string LastFolderName(const std::string& folder) {
  return Mid(folder, InStrRev(folder, "\\") + 1);
}

// Adds folder plus name of every normal file that matches the pattern in the folder.
void AddMatchingFiles(Variant& files, const std::string& folder, const std::string& pattern) {
  const std::string prefix = SetTrailingBackslash(folder, true);
  for (std::string name = platform::win::Dir(prefix + pattern, platform::win::vbattr::kNormal);
       !name.empty(); name = platform::win::Dir()) {
    AddItemToArray(files, Variant(prefix + name));
  }
}

// The entries of the list with the "templates" folders moved to the front, each ahead of those
// moved before it. A "templates" entry that names a folder moved already (letter case and a
// trailing backslash aside) is dropped; every other folder stays, so that none the user set up
// is lost.
std::vector<std::string> TemplatesFoldersFirst(const std::vector<std::string>& entries) {
  std::vector<std::string> moved;
  std::vector<std::string> movedFolders;
  std::vector<std::string> others;
  for (const auto& entry : entries) {
    const std::string folder = FolderOf(entry);
    if (LCase(LastFolderName(folder)) != kTemplatesFolderName) {
      others.push_back(entry);
      continue;
    }
    const auto sameFolder = [&folder](const std::string& known) {
      return platform::automation::EqualsNoCase(known, folder);
    };
    if (std::any_of(movedFolders.begin(), movedFolders.end(), sameFolder)) continue;
    movedFolders.push_back(folder);
    moved.insert(moved.begin(), entry);
  }
  moved.insert(moved.end(), others.begin(), others.end());
  return moved;
}

}  // namespace

Variant GetDocTemplatePaths() {
  ProcScope scope(detail::kFileFuncsModule, "GetDocTemplatePaths", {}, ScopeLines::None);
  try {
    if (!gSwApp) return Variant();
    std::string folders = FolderPreference(kPrefDocumentTemplateFolders);
    if (folders.empty()) return Variant();
    std::string reordered;
    for (const auto& entry : TemplatesFoldersFirst(detail::FolderListParts(folders))) {
      reordered += (reordered.empty() ? "" : ";") + entry;
    }
    return detail::SplitFolderList(reordered);
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
}

Variant GetDocumentTemplates(const std::string& Folder, std::int32_t DocType) {
  ProcScope scope(detail::kFileFuncsModule, "GetDocumentTemplates", {}, ScopeLines::None);
  try {
    if (Folder.empty() || DocType < 1 || DocType > 3) return Variant();
    Variant templates;
    AddMatchingFiles(templates, Folder, "*." + GetExtensionByDocType(DocType, true) + "DOT");
    return templates;
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
}

Variant GetSheetFormatPaths() {
  ProcScope scope(detail::kFileFuncsModule, "GetSheetFormatPaths", {}, ScopeLines::None);
  try {
    if (!gSwApp) return Variant();
    std::string folders = FolderPreference(kPrefSheetFormatFolders);
    return detail::SplitFolderList(folders);
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
}

Variant GetSheetFormats(Variant& Folders) {
  ProcScope scope(detail::kFileFuncsModule, "GetSheetFormats", {}, ScopeLines::None);
  Variant formats;
  try {
    if (!Folders.IsArray()) Folders = GetSheetFormatPaths();
    if (!Folders.IsArray()) return Variant();
    for (const Variant& entry : Folders.AsArray().Elements()) {
      const std::string folder = CStr(entry);
      if (folder.empty() || !FileExists(folder)) continue;
      AddMatchingFiles(formats, folder, "*.DRT");
      AddMatchingFiles(formats, folder, "*.SLDDRT");
    }
  } catch (...) {
    scope.ReportError();
  }
  return formats;
}

Variant GetSheetFormats() {
  Variant folders = Variant::Missing();
  return GetSheetFormats(folders);
}

}  // namespace nrvsw

// Library parts: whether a part or assembly file lies in one of Norvane's library folders or
// carries a custom property that a library-part rule names, the definition-based file name under
// which Norvane stores it, and the per-definition switches for the CAD event handling.
#include "app/AppSeamsTable.h"
#include "app/clsApp.h"
#include "app/mdlAppMainFuncs.h"
#include "app/mdlAppMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::AppMainFuncs;
using detail::kAppMainFuncsModule;
using detail::LibPartDefinitions;
using detail::LibPathEntry;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;

Variant LibPartValue(const std::string& key) {
  return gNRV4CAD3D->ConfigValue(key, NrvApplication, "SolidWorks", "", false);
}
// Indexed("StdPartDef", 3) gives "StdPartDef(3)", the key of the third definition.
std::string Indexed(const char* key, std::int32_t i) {
  return std::string(key) + "(" + std::to_string(i) + ")";
}

// A switch answer: empty is False, a number is True unless 0, else a truth word (error 13 for
// any other text).
bool SwitchValue(const Variant& answer) {
  if (answer.IsNull() || IsEmptyOrUnDim(answer)) return false;
  if (platform::automation::IsNumeric(answer)) return platform::automation::CLng(answer) != 0;
  return platform::automation::CBool(answer);
}

// Blanks are trimmed before the quotes go, so blanks inside the quotes stay part of the path.
// Quotes in the middle of the text are removed as well.
std::string WithoutQuotes(const std::string& text) {
  return platform::automation::Replace(platform::automation::Trim(text), "\"", "");
}

// The first definition of a path keeps its number; a later one that differs only in case is
// dropped. The caller must not pass an empty path, because FolderPosition calls front() and back()
// on what is stored here.
void AddPath(std::vector<LibPathEntry>& list, const std::string& path, std::int32_t number) {
  for (const auto& entry : list) {
    if (platform::automation::EqualsNoCase(entry.path, path)) return;
  }
  list.push_back({path, number});
}

// Stores the folder as written and also in the UNC and drive forms that GetAllPaths returns, so
// that a file reached by another form of the path can still match. The three lists carry the same
// signed number, but they can differ in length, because a form that comes back empty is not added.
void AddFolder(LibPartDefinitions& table, const std::string& folder, std::int32_t number) {
  // An empty folder would lie inside every path: it defines nothing.
  if (folder.empty()) return;
  for (const auto& entry : table.rawPaths) {
    if (platform::automation::EqualsNoCase(entry.path, folder)) return;
  }
  table.rawPaths.push_back({folder, number});
  std::string root, unc, drive, driveLetter, remote, server, share, rest;
  GetAllPaths(folder, root, unc, drive, driveLetter, remote, server, share, rest);
  if (!unc.empty()) AddPath(table.uncPaths, unc, number);
  if (!drive.empty()) AddPath(table.drivePaths, drive, number);
}

// Sorts one definition text into a folder or a property rule, splitting at the first '=' so that a
// rule's value may contain more of them. For i = 3, "K:\Lib" is stored as a folder with 3,
// "LIBRARYPATH=K:\Lib" as a folder with -3, and "Source=Norm" as the rule Source with the value
// Norm.
void Classify(LibPartDefinitions& table, const std::string& text, std::int32_t i) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) {
    AddFolder(table, WithoutQuotes(text), i);
    return;
  }
  const std::string name = platform::automation::Trim(text.substr(0, equals));
  const std::string rest = text.substr(equals + 1);
  if (platform::automation::EqualsNoCase(name, "LIBRARYPATH")) {
    // The minus sign marks a folder that makes a file a library part but leaves its full name
    // unchanged; App_IsLibraryPart tests the sign and drops it before returning.
    AddFolder(table, WithoutQuotes(rest), -i);
    return;
  }
  const std::string value = platform::automation::Trim(rest);
  if (name.empty() || value.empty()) return;
  // One rule per property name: a later definition with the same name is ignored, even if its
  // value differs.
  for (const auto& rule : table.rules) {
    if (platform::automation::EqualsNoCase(rule.name, name)) return;
  }
  table.rules.push_back({name, value});
}

// Reads the definitions once per process; marked loaded before reading, so that a failing switch
// leaves what was read so far for good.
void LoadDefinitions() {
  auto& table = AppMainFuncs().libParts;
  table.loaded = true;
  table.count = 0;
  const Variant count = LibPartValue("NumStdPartDefs");
  // Any answer that is not a number leaves the count at 0. The loop below then does not run, and
  // App_IsLibraryPart tests neither folders nor rules.
  if (!count.IsNull() && !IsEmptyOrUnDim(count) && App_IsNumeric(count)) {
    table.count = platform::automation::CLng(count);
  }
  const bool addInSession = ThisApp && ThisApp->CAD_IsAddInSession();
  for (std::int32_t i = 1; i <= table.count; ++i) {
    // An empty definition still uses up its number, so the stored numbers stay equal to Norvane's
    // own indexes.
    const Variant text = LibPartValue(Indexed("StdPartDef", i));
    if (!text.IsNull() && !IsEmptyOrUnDim(text)) {
      Classify(table, platform::automation::CStr(text), i);
    }
    if (addInSession) {
      // Both switches are pushed for each i, even when the definition text is empty or was dropped
      // as a duplicate. Skipping one would shift the later entries, and SwitchOf would read the
      // switch of another definition.
      table.ignoreDestroyAfterComponentAdd.push_back(
          SwitchValue(LibPartValue(Indexed("StdPartDefIgnoreDestroyEventAfterComponentAdd", i))));
      table.ignoreDestroyAfterConfigurationAdd.push_back(SwitchValue(
          LibPartValue(Indexed("StdPartDefIgnoreDestroyEventAfterConfigurationAdd", i))));
    }
  }
}

// The 1-based position where `entry` occurs in `text` (without regard to case) beginning and
// ending at a path boundary, so that K:\Lib does not match K:\Library; 0 when it does not.
std::int32_t FolderPosition(const std::string& text, const std::string& entry) {
  using platform::automation::CompareMode;
  const std::int32_t length = platform::automation::Len(entry);
  // Searches on after a hit that fails the boundary test. With the entry Lib in \\srv\Lib2\Lib,
  // the hit at 7 is followed by "2" and rejected; the next one, at 12, follows a backslash and
  // ends the text, so 12 is returned.
  for (std::int32_t at = platform::automation::InStr(1, text, entry, CompareMode::Text); at > 0;
       at = platform::automation::InStr(at + 1, text, entry, CompareMode::Text)) {
    // The entry may begin in the middle of the path, not only at its start. Testing at == 1 first
    // keeps Mid from being asked for position 0.
    const bool startsAtBoundary =
        at == 1 || entry.front() == '\\' || platform::automation::Mid(text, at - 1, 1) == "\\";
    const std::string next = platform::automation::Mid(text, at + length, 1);
    const bool endsAtBoundary = entry.back() == '\\' || next.empty() || next == "\\";
    if (startsAtBoundary && endsAtBoundary) return at;
  }
  return 0;
}

// The first match in definition order wins. The pointer refers into the list, so the list must not
// grow while the caller holds it.
const LibPathEntry* MatchFolder(const std::vector<LibPathEntry>& list, const std::string& folder) {
  for (const auto& entry : list) {
    if (FolderPosition(folder, entry.path) > 0) return &entry;
  }
  return nullptr;
}

std::string Placeholder(std::int32_t number) {
  return "@(#)(DTYID:SOLIDWORKS:StdPartDef(" + std::to_string(number) + "))";
}

// Tries the rules on the document, fetching it by its full name if the caller had none. The
// fetched document stays in swDocument and DocWasOpen is set only in that case; nothing here
// closes it, so that is left to the caller.
bool MatchesPropertyRule(ObjectRef& swDocument, const std::string& fullName, bool& DocWasOpen) {
  const auto& rules = AppMainFuncs().libParts.rules;
  if (!swDocument && !fullName.empty()) {
    bool wasOpen = false;
    swDocument = Seam(TheAppSeams().GetOpenFileAnyway, "GetOpenFileAnyway")(fullName, wasOpen);
    DocWasOpen = wasOpen;
  }
  if (!swDocument) return false;
  const Variant names = platform::automation::CallMethod(swDocument, "GetCustomInfoNames2", "");
  if (!names.IsArray()) return false;
  const auto& list = names.AsArray();
  for (const auto& rule : rules) {
    for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
      const std::string name = platform::automation::CStr(list.At(i));
      if (!platform::automation::EqualsNoCase(name, rule.name)) continue;
      // The value is read under the document's own spelling of the name, and the whole value must
      // equal the rule's value apart from case.
      const std::string value = platform::automation::CStr(
          platform::automation::GetProperty(swDocument, "CustomInfo2", "", name));
      if (platform::automation::EqualsNoCase(value, rule.value)) return true;
      // Ends only the search through the names: this rule failed, but the next one is still tried.
      break;
    }
  }
  return false;
}

// Reads one of the two switch lists, chosen by the member pointer. It does not load the
// definitions itself; the index is expected to come from App_IsLibraryPart, which has loaded them
// by then. Outside the add-in session, or for an index of 0 or less, the answer is False without
// an error.
bool SwitchOf(const char* procName, const std::vector<bool> LibPartDefinitions::*list,
              std::int32_t LibPartDefIndex) {
  ProcScope scope(kAppMainFuncsModule, procName, {{"LibPartDefIndex", LibPartDefIndex}});
  bool result = false;
  try {
    if (ThisApp && ThisApp->CAD_IsAddInSession() && LibPartDefIndex > 0) {
      const auto& switches = AppMainFuncs().libParts.*list;
      // Definition i is element i - 1, so with three definitions index 3 is the last valid one.
      // Index 4 raises the subscript error, which the handler below reports and turns into False.
      if (static_cast<std::size_t>(LibPartDefIndex) > switches.size()) {
        platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
      }
      result = switches[static_cast<std::size_t>(LibPartDefIndex - 1)];
    }
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Return", result);
  scope.Var("LibPartDefIndex", LibPartDefIndex);
  return result;
}
}  // namespace

// Settles the file's names first, then tests its folder in three forms, and tries the property
// rules last. FoundPathDefIndex stays 0 when only a rule matched, so a True result does not imply
// a definition number. After an error, the values reached so far are returned.
bool App_IsLibraryPart(const Variant& FileNameData, ObjectRef& swDocument, bool& DocWasOpen,
                       std::string& DefBasedFullName, std::int32_t& FoundPathDefIndex) {
  ProcScope scope(kAppMainFuncsModule, "App_IsLibraryPart", {{"DocWasOpen", DocWasOpen}});
  bool result = false;
  std::string fullName, folder, fileName, extension;
  DefBasedFullName.clear();
  FoundPathDefIndex = 0;
  try {
    std::int32_t docType = 0;
    if (swDocument) {
      docType = platform::automation::CLng(platform::automation::CallMethod(swDocument, "GetType"));
      fullName =
          platform::automation::CStr(platform::automation::CallMethod(swDocument, "GetPathName"));
    }
    // Element 1 is the folder, 2 the file name and 4 the extension. A caller that has already
    // split the name can pass the array itself, with the full name at 0, and save this call.
    const auto split = [&](const std::string& name) {
      bool no = false, all = true;
      const Variant parts = SplitFileName(name, no, no, no, no, all, true);
      const auto& array = parts.AsArray();
      folder = platform::automation::CStr(array.At(1));
      fileName = platform::automation::CStr(array.At(2));
      extension = platform::automation::CStr(array.At(4));
    };
    // A name given by the caller replaces the document's path; the document's own path is split
    // only when FileNameData is empty or Null. The document type read above is kept in either
    // case.
    if (FileNameData.IsArray()) {
      const auto& array = FileNameData.AsArray();
      if (array.UBound() == 4) {
        fullName = platform::automation::CStr(array.At(0));
        folder = platform::automation::CStr(array.At(1));
        fileName = platform::automation::CStr(array.At(2));
        extension = platform::automation::CStr(array.At(4));
      }
    } else if (FileNameData.IsString()) {
      fullName = FileNameData.AsString();
      if (!fullName.empty()) split(fullName);
    } else if (FileNameData.IsEmpty() || FileNameData.IsNull()) {
      if (!fullName.empty()) split(fullName);
    }
    // The plain full name is the default answer; only a match with a positive definition number
    // replaces it.
    DefBasedFullName = fullName;

    std::string root, uncFolder, driveFolder, drive, remote, server, share, rest;
    GetAllPaths(folder, root, uncFolder, driveFolder, drive, remote, server, share, rest);
    // The full name is rebuilt in each form because the placeholder has to be cut into the same
    // form of the path in which the folder matched.
    const std::string uncFullName = SetTrailingBackslash(uncFolder, true) + fileName;
    const std::string driveFullName = SetTrailingBackslash(driveFolder, true) + fileName;

    // An open document has already given its type; the extension decides only when there is none.
    if (!swDocument)
      docType = Seam(TheAppSeams().GetDocTypeByExtension, "GetDocTypeByExtension")(extension);
    if (docType == kPart || docType == kAssembly) {
      auto& table = AppMainFuncs().libParts;
      // Without a connection every answer is empty: the table is read once Norvane answers.
      if (!table.loaded && detail::NorvaneConnected()) LoadDefinitions();
      if (table.count > 0) {
        struct Test {
          const std::vector<LibPathEntry>& list;
          const std::string& folder;
          const std::string& fullName;
        };
        // Tried in this order, and the first match ends the search, so a hit on the path as
        // written takes precedence over its UNC and drive forms.
        const Test tests[] = {{table.rawPaths, folder, fullName},
                              {table.uncPaths, uncFolder, uncFullName},
                              {table.drivePaths, driveFolder, driveFullName}};
        for (const auto& test : tests) {
          // The path as written is tested in any case, the other two only if GetAllPaths returned
          // them. The first test is recognised by its address, so the loop must run by reference.
          if (&test != &tests[0] && test.folder.empty()) continue;
          const LibPathEntry* match = MatchFolder(test.list, test.folder);
          if (!match) continue;
          FoundPathDefIndex = match->number;
          result = true;
          if (match->number > 0) {
            const std::int32_t at = FolderPosition(test.fullName, match->path);
            if (at > 0) {
              // With K:\Lib as definition 2, K:\Lib\Bolts\M8.sldprt matches at 1. Nothing stands
              // to the left, the rest starts at 1 + 6 = 7, and the result is
              // @(#)(DTYID:SOLIDWORKS:StdPartDef(2))\Bolts\M8.sldprt.
              DefBasedFullName = platform::automation::Left(test.fullName, at - 1) +
                                 Placeholder(match->number) +
                                 platform::automation::Mid(
                                     test.fullName, at + platform::automation::Len(match->path));
            }
          }
          break;
        }
        // Comes last because it may have to fetch the document, which a folder match makes
        // unnecessary.
        if (!result && !table.rules.empty()) {
          result = MatchesPropertyRule(swDocument, fullName, DocWasOpen);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Callers get the plain number, 3 for -3, as SwitchOf answers False for a negative index. This
  // stands after the handler so that it also applies when an error cut the search short.
  if (FoundPathDefIndex < 0) FoundPathDefIndex = -FoundPathDefIndex;
  scope.Var("Return", result);
  scope.Var("DocFullName", fullName);
  scope.Var("DefBasedFullName", DefBasedFullName);
  scope.Var("FoundPathDefIndex", FoundPathDefIndex);
  scope.Var("DocWasOpen", DocWasOpen);
  return result;
}

bool App_LibPartIgnoreDestroyEventAfterComponentAdd(std::int32_t LibPartDefIndex) {
  return SwitchOf("App_LibPartIgnoreDestroyEventAfterComponentAdd",
                  &LibPartDefinitions::ignoreDestroyAfterComponentAdd, LibPartDefIndex);
}

bool App_LibPartIgnoreDestroyEventAfterConfigurationAdd(std::int32_t LibPartDefIndex) {
  return SwitchOf("App_LibPartIgnoreDestroyEventAfterConfigurationAdd",
                  &LibPartDefinitions::ignoreDestroyAfterConfigurationAdd, LibPartDefIndex);
}

}  // namespace nrvsw

// Norvane's new-record buffer: opened for a new record, a copy, a data sheet or a new version,
// filled with set items, finished by the dialog or silently, and the new record read back.
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"

#include "app/clsApp.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Replace;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kNewDocFullName = "NewDocFullName";
constexpr const char* kStandardFields[] = {"FILE_TYPE", "SHORT_DESC", "LONG_DESC", "IDENT"};

std::string Blanked(const std::string& fileTypes) { return Replace(fileTypes, "|", " "); }

std::uint32_t theRefusedCreations = 0;

// Sends the set items one by one; stops at an error or at an item Norvane refused (false).
bool SetNewModal(const Variant& items) {
  ProcScope scope(kNrvDocFuncsModule, "SetNewModal", {}, ScopeLines::None, NrvLogChannel());
  try {
    if (IsEmptyOrUnDim(items)) return true;
    const SafeArray& list = items.AsArray();
    for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
      if (list.At(i).IsArray()) continue;
      if (NrvCallFunc("SetNewModal", list.At(i), NrvEngDoc, false) != 0) return false;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return true;
}

// Reads the new record's standard fields and refreshes the values of the field pairs.
void GetNewModal(const std::string& ORXKEY, std::string& FileType, std::string& ShortDescription,
                 std::string& LongDescription, std::string& DocumentIdent, Variant& SetFields) {
  ProcScope scope(kNrvDocFuncsModule, "GetNewModal", {}, ScopeLines::None, NrvLogChannel());
  try {
    if (ORXKEY.empty()) return;
    auto field = [&](const std::string& name) {
      std::string key = ORXKEY;
      return NrvPrep(name, "#", NrvRecord, false, {}, &key);
    };
    FileType = field("FILE_TYPE");
    ShortDescription = field("SHORT_DESC");
    LongDescription = field("LONG_DESC");
    DocumentIdent = field("IDENT");
    if (IsEmptyOrUnDim(SetFields) || !SetFields.IsArray()) return;
    const std::string* standardValues[] = {&FileType, &ShortDescription, &LongDescription,
                                           &DocumentIdent};
    SafeArray& list = SetFields.AsArray();
    for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
      if (!IsFieldPair(list.At(i))) continue;
      Variant pair = list.At(i);
      const std::string name = CStr(pair.AsArray().At(0));
      std::string value;
      bool standard = false;
      for (std::size_t s = 0; s < std::size(kStandardFields); ++s) {
        if (name == kStandardFields[s]) {
          value = *standardValues[s];
          standard = true;
        }
      }
      if (!standard) value = field(name);
      pair.AsArray().Set(1, Variant(value));
      list.Set(i, std::move(pair));
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

// Opens the buffer by the first flag set; ORXKEY is emptied for a copy, data sheet or version.
// Norvane's answer: 0 when the buffer is open.
std::int32_t StartBuffer(const std::string& FileTypes, std::string& ORXKEY, bool IsCopy,
                         bool IsCopyDatasheet, bool IsNewVersion,
                         const std::string& ContextFileName) {
  if (!IsCopy && !IsCopyDatasheet && !IsNewVersion) {
    return NrvCallFunc("StartNewModal", Variant(Blanked(FileTypes)), NrvEngDoc, false);
  }
  const char* function = IsCopy            ? "StartCopyModal"
                         : IsCopyDatasheet ? "StartCopyDatasheetModal"
                                           : "StartNewVersionModal";
  const std::string argument = IsCopyDatasheet ? ORXKEY + " " + Blanked(FileTypes) : ORXKEY;
  std::string contextKey = ORXKEY;
  const std::int32_t answer =
      NrvCallFunc(function, Variant(argument), NrvRecord, false, ContextFileName, &contextKey);
  ORXKEY.clear();
  return answer;
}

// The key of the new record: by the library-part definitions when one standard-part type was
// offered and the application confirms a library part, else by its path. An answer that means
// no record gives no key.
void FindNewKey(const std::string& fullName, const std::string& FileTypes,
                const std::string& FileType, std::string& ORXKEY, std::string& DefBasedFullName) {
  if (FileType.rfind("STD", 0) == 0 && FileTypes == FileType) {
    ObjectRef noDocument;
    bool docWasOpen = false;
    std::int32_t pathDefIndex = 0;
    if (!ThisApp || !ThisApp->IsLibraryPart(Variant(fullName), noDocument, docWasOpen,
                                            DefBasedFullName, pathDefIndex)) {
      return;
    }
    ORXKEY = NrvGetLibPartORXKEY(DefBasedFullName.empty() ? fullName : DefBasedFullName);
  } else {
    std::string name = fullName;
    ORXKEY = NrvGetORXKEY(name, false);
  }
  if (IsNoRecordKey(ORXKEY)) ORXKEY.clear();
}

}  // namespace

std::uint32_t CreationsRefusedByNorvane() { return theRefusedCreations; }
void CountCreationRefused() { ++theRefusedCreations; }

bool IsFieldPair(const Variant& element) {
  if (!element.IsArray()) return false;
  const SafeArray& pair = element.AsArray();
  return pair.Dimensions() == 1 && pair.LBound(1) == 0 && pair.UBound(1) == 1 &&
         !pair.At(0).IsArray() && !pair.At(1).IsArray();
}

std::string PreselectedFileType(const std::string& FileTypes, const std::string& DefaultFileType) {
  if (!DefaultFileType.empty()) return DefaultFileType;
  return FileTypes.substr(0, FileTypes.find('|'));
}

Variant GetSetArray(const std::string& FileType, const std::string& ShortDescription,
                    const std::string& LongDescription, const std::string& DocumentIdent,
                    const Variant& SetFields) {
  ProcScope scope(kNrvDocFuncsModule, "GetSetArray", {}, ScopeLines::None, NrvLogChannel());
  Variant items;
  try {
    bool given[std::size(kStandardFields)] = {};
    if (SetFields.IsArray() && !IsEmptyOrUnDim(SetFields)) {
      const SafeArray& list = SetFields.AsArray();
      for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
        if (!IsFieldPair(list.At(i))) continue;
        const SafeArray& pair = list.At(i).AsArray();
        const std::string name = CStr(pair.At(0));
        AddItemToArray(items,
                       Variant(EncloseString(name + "=" + CStr(pair.At(1)), "'", "'", false)));
        for (std::size_t s = 0; s < std::size(kStandardFields); ++s) {
          if (name == kStandardFields[s]) given[s] = true;
        }
      }
    }
    const std::string* values[] = {&FileType, &ShortDescription, &LongDescription, &DocumentIdent};
    for (std::size_t s = 0; s < std::size(kStandardFields); ++s) {
      if (given[s] || values[s]->empty()) continue;
      AddItemToArray(items,
                     Variant(EncloseString(std::string(kStandardFields[s]) + "=" + *values[s], "\"",
                                           "\"", false)));
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return items;
}

std::string ORX_NewModalDialog(const std::string& FileTypes, std::string& FileType,
                               std::string& ShortDescription, std::string& LongDescription,
                               std::string& DocumentIdent, std::string& ORXKEY, Variant& SetFields,
                               bool ShowDialog, bool IsCopy, bool IsCopyDatasheet,
                               bool IsNewVersion, const std::string& ContextFileName,
                               std::string& DefBasedFullName) {
  ProcScope scope(kNrvDocFuncsModule, "ORX_NewModalDialog", {}, ScopeLines::None, NrvLogChannel());
  std::string fullName;
  try {
    NrvCallFunc("___Environment", Variant(std::string(kNewDocFullName) + "="), NrvGlobal, false);
    // A buffer Norvane did not open or an item it refused: no record with fields missing is
    // saved, and the caller can tell Norvane's failure from the user's cancel. The dialog
    // answers non-zero when the user cancels it; the silent save only when Norvane failed.
    const bool filled = StartBuffer(FileTypes, ORXKEY, IsCopy, IsCopyDatasheet, IsNewVersion,
                                    ContextFileName) == 0 &&
                        SetNewModal(GetSetArray(FileType, ShortDescription, LongDescription,
                                                DocumentIdent, SetFields));
    if (!filled) {
      ++theRefusedCreations;
      return fullName;
    }
    const std::int32_t finished =
        NrvCallFunc(ShowDialog ? "ConfirmNewModal" : "SaveNewModalNoDialog",
                    Variant(std::string(kNewDocFullName)), NrvEngDoc, false);
    if (!ShowDialog && finished != 0) ++theRefusedCreations;
    fullName = platform::automation::Trim(NrvPrep(kNewDocFullName, "$", NrvGlobal, false));
    if (fullName.empty()) return fullName;
    FindNewKey(fullName, FileTypes, FileType, ORXKEY, DefBasedFullName);
    GetNewModal(ORXKEY, FileType, ShortDescription, LongDescription, DocumentIdent, SetFields);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return fullName;
}

}  // namespace nrvsw::detail

// The notices that tell Norvane, in a document's record, of created, opened, saved and closed
// documents and of new library parts, and the question whether a document must open visible.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kNrvUseFuncsModule;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Trim;

namespace {

// A value of Norvane's configuration through the connection object; empty without one.
Variant ConfigValueOf(const std::string& Key, std::int32_t KeyType, const std::string& KeyParent,
                      const std::string& ContextORXKEY) {
  const auto connection = MyNRV();
  if (!connection) return Variant();
  return connection->ConfigValue(Key, KeyType, KeyParent, ContextORXKEY, false);
}

// Over DDE the call layer answers 0 for an executed command and -1 for a refused one; over the
// callback object Norvane's own answer, where 0 is failure and NrvRunTimeError the layer's own.
bool NoticeTaken(std::int32_t answer) {
  if (detail::NrvState().locals.ConnectType == NrvDdeConnection) return answer == 0;
  return answer != 0 && answer != NrvRunTimeError;
}

// The caller's key, or the document's key found and written back; empty when there is none.
std::string NoticeKey(std::string& ORXKEY, const std::string& DocFullName,
                      const std::string& ConfigName, bool IsLibraryPart,
                      const std::string& DefBasedFullName) {
  if (Trim(ORXKEY).empty()) {
    ORXKEY =
        detail::DocumentRecordKey(DocFullName, ConfigName, IsLibraryPart, DefBasedFullName, false);
  }
  return ORXKEY;
}

// Runs the Norvane function in the document's record; false without a record.
bool NotifyInRecord(const std::string& NrvFunc, const Variant& FuncArgs, std::string& ORXKEY,
                    const std::string& DocFullName, const std::string& ConfigName,
                    bool IsLibraryPart, const std::string& DefBasedFullName) {
  std::string key = NoticeKey(ORXKEY, DocFullName, ConfigName, IsLibraryPart, DefBasedFullName);
  if (Trim(key).empty()) return false;
  return NoticeTaken(NrvCallFunc(NrvFunc, FuncArgs, NrvRecord, false, DocFullName, &key,
                                 NrvCbCallReturn, NrvFolderAllDoc));
}

// A notice under its procedure's name: an error is reported and reads as false.
template <typename Body>
bool Reported(const char* procName, Body&& body) {
  ProcScope scope(kNrvUseFuncsModule, procName, {}, ScopeLines::None, NrvLogChannel());
  try {
    return body();
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return false;
  }
}

// One of the notices without arguments.
bool Notice(const char* procName, const char* NrvFunc, std::string& ORXKEY,
            const std::string& DocFullName, const std::string& ConfigName, bool IsLibraryPart,
            const std::string& DefBasedFullName) {
  return Reported(procName, [&] {
    return NotifyInRecord(NrvFunc, Variant::Missing(), ORXKEY, DocFullName, ConfigName,
                          IsLibraryPart, DefBasedFullName);
  });
}

// The procedure that OnNewStdPart names: its function name and its arguments (none: Missing).
std::pair<std::string, Variant> NewStdPartProcedure(std::string definition) {
  const Variant parts = GetEnumFromString(definition, " ", true, "\"", "\"", 8, 8, false);
  if (!parts.IsArray()) return {Trim(definition), Variant::Missing()};
  const SafeArray& list = parts.AsArray();
  const std::int32_t first = list.LBound(1);
  if (list.UBound(1) == first) return {CStr(list.At(first)), Variant::Missing()};
  SafeArray args(platform::automation::VarType::Variant,
                 {platform::automation::ArrayBound{0, list.UBound(1) - first}});
  for (std::int32_t i = first + 1; i <= list.UBound(1); ++i) args.Set(i - first - 1, list.At(i));
  return {CStr(list.At(first)), Variant(std::move(args))};
}

}  // namespace

bool NrvUpdateUserDateAndName(std::string& ORXKEY, const std::string& DocFullName,
                              const std::string& ConfigName, bool IsLibraryPart,
                              const std::string& DefBasedFullName) {
  return Notice("NrvUpdateUserDateAndName", "UpdateUserDateAndName", ORXKEY, DocFullName,
                ConfigName, IsLibraryPart, DefBasedFullName);
}

bool NrvOnAppSaveFile(std::string& ORXKEY, const std::string& DocFullName,
                      const std::string& ConfigName, bool IsLibraryPart,
                      const std::string& DefBasedFullName) {
  return Notice("NrvOnAppSaveFile", "OnAppSaveFile", ORXKEY, DocFullName, ConfigName, IsLibraryPart,
                DefBasedFullName);
}

bool NrvOnAppCloseFile(std::string& ORXKEY, const std::string& DocFullName,
                       const std::string& ConfigName, bool IsLibraryPart,
                       const std::string& DefBasedFullName) {
  return Notice("NrvOnAppCloseFile", "OnAppCloseFile", ORXKEY, DocFullName, ConfigName,
                IsLibraryPart, DefBasedFullName);
}

bool NrvOnNewStdPart(std::string& ORXKEY, const std::string& DocFullName,
                     const std::string& ConfigName, bool IsLibraryPart,
                     const std::string& DefBasedFullName) {
  return Reported("NrvOnNewStdPart", [&] {
    const std::string definition =
        Trim(CStr(ConfigValueOf("OnNewStdPart", NrvApplication, "SolidWorks", "")));
    if (definition.empty()) return false;
    auto [function, args] = NewStdPartProcedure(definition);
    return NotifyInRecord(function, args, ORXKEY, DocFullName, ConfigName, IsLibraryPart,
                          DefBasedFullName);
  });
}

bool NrvForceVisibleDocOnOpening(const std::string& DocFullName, std::string& ORXKEY) {
  return Reported("NrvForceVisibleDocOnOpening", [&] {
    if (Trim(ORXKEY).empty() && !Trim(DocFullName).empty()) {
      ORXKEY = detail::RecordKeyOfFile(DocFullName);
    }
    Variant value;
    if (!Trim(ORXKEY).empty()) {
      value = ConfigValueOf("ShowVisibleDocOnOpening", NrvDocument, "", ORXKEY);
    } else {
      const std::string fileType =
          NrvGetFileTypeByExtension(GetFileExtension(DocFullName), false, false, false);
      if (fileType.empty()) return false;
      value = ConfigValueOf("ShowVisibleDocOnOpening", NrvDocument, fileType, "");
    }
    return !value.IsEmpty() && CBool(value);
  });
}

}  // namespace nrvsw

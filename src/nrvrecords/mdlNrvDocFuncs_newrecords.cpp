// New records, copies, data sheets and new versions of records, and the file of a record's
// newest revision.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"

namespace nrvsw {

using detail::ConnText;
using detail::kNrvDocFuncsModule;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Norvane creates records only from extended version 522 on, with its dialog or without one.
bool CanCreate() { return detail::NrvState().globals.NrvXVersion > 521; }
// Two styles create a record: the modal dialog and the silent save. With another style the callers
// return an empty name and start no creation.
bool IsCreationStyle(std::int32_t DlgStyle) {
  return DlgStyle == NrvModal || DlgStyle == NrvNoDialog;
}

// A key lookup's answer; one that means no record is no key.
std::string KeyOrEmpty(std::string key) { return detail::IsNoRecordKey(key) ? std::string() : key; }

// The key of the record to copy, when the caller gave none.
void FindOriginKey(const std::string& OrigFileName, const std::string& OrigConfigName,
                   std::string& OrigORXKEY, bool IsLibraryPart,
                   const std::string& DefBasedFullName) {
  // A key given by the caller wins: the file and configuration names are then not looked up at
  // all.
  if (!OrigORXKEY.empty()) return;
  std::string key;
  if (IsLibraryPart) {
    // DefBasedFullName goes before OrigFileName for a library part, and OrigConfigName plays no
    // part. With both names empty no lookup is made and the key ends up empty.
    const std::string& name = DefBasedFullName.empty() ? OrigFileName : DefBasedFullName;
    if (!name.empty()) key = KeyOrEmpty(NrvGetLibPartORXKEY(name));
  } else {
    std::string name = OrigFileName;
    key = KeyOrEmpty(NrvGetORXKEY(name, false));
    // The file's key is needed here to find the key of its configuration. If the configuration has
    // no record, the result is empty and does not fall back to the file's record, so another
    // record is not copied in its place.
    if (!OrigConfigName.empty() && !key.empty()) {
      key = KeyOrEmpty(NrvGetConfigORXKEY(key, OrigConfigName, false));
    }
  }
  OrigORXKEY = key;
}

// Tells the tracer (hidden) that Norvane gave no new document.
void TraceNothingCreated(const char* procName, const std::string& fileType,
                         const std::string& shortDescription) {
  const std::string message = ConnText(13) + kCrLf + ConnText(35) + kCrLf + ConnText(14) +
                              " = $NewDocFullName" + kCrLf + ConnText(15) + " : " + ConnText(44) +
                              kCrLf + ConnText(17) + " = " + fileType + kCrLf + ConnText(42) +
                              " = \"" + shortDescription + "\"" + kCrLf;
  NRV_LogMsg(NrvLogHiddenMsg, message, kNrvDocFuncsModule, procName, Variant(48));
}

// A copy of the origin record, or a data sheet of it of one of FileTypes.
std::string CopyRecord(const char* procName, std::int32_t DlgStyle, const std::string& OrigFileName,
                       const std::string& FileTypes, const std::string& DefaultFileType,
                       const std::string& OrigConfigName, std::string& OrigORXKEY,
                       bool IsLibraryPart, std::string& CopyShortDescription,
                       std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                       std::string& CopyORXKEY, Variant& CustomSetFields,
                       const std::string& DefBasedFullName, bool isDatasheet) {
  // The scope and the trace carry procName, so an entry names NrvCopyDocument or NrvCopyDatasheet
  // and not this shared body.
  ProcScope scope(kNrvDocFuncsModule, procName, {}, ScopeLines::None, NrvLogChannel());
  std::string fullName;
  try {
    if (!CanCreate()) return {};
    FindOriginKey(OrigFileName, OrigConfigName, OrigORXKEY, IsLibraryPart, DefBasedFullName);
    // Checked after the key lookup, so a caller with another style still gets OrigORXKEY filled in
    // although nothing is created.
    if (!IsCreationStyle(DlgStyle)) return {};
    // A plain copy leaves the file type empty, and GetSetArray leaves out empty values, so no
    // FILE_TYPE item is added for it.
    std::string fileType =
        isDatasheet ? detail::PreselectedFileType(FileTypes, DefaultFileType) : std::string();
    // ORX_NewModalDialog overwrites its key with the new record's after a save. Working on a copy
    // keeps OrigORXKEY on the origin record.
    std::string key = OrigORXKEY;
    std::string defBased;
    // The flags after the dialog flag mean copy, data sheet and new version. isDatasheet sets
    // exactly one of the first two: NrvCopyDatasheet gives false, true, false and NrvCopyDocument
    // true, false, false.
    fullName = detail::ORX_NewModalDialog(
        isDatasheet ? FileTypes : std::string(), fileType, CopyShortDescription,
        CopyLongDescription, CopyDocumentIdent, key, CustomSetFields, DlgStyle == NrvModal,
        !isDatasheet, isDatasheet, false, {}, defBased);
    // An empty name stands for a cancelled dialog as well as a refusal; the two differ only in the
    // count of CreationsRefusedByNorvane. CopyORXKEY keeps its old value in both cases.
    if (fullName.empty()) {
      TraceNothingCreated(procName, fileType, CopyShortDescription);
      return {};
    }
    CopyORXKEY = key;
  } catch (...) {
    // An exception out of the creation leaves fullName empty, as it was not yet assigned.
    scope.ReportError(ReportLists::Without);
  }
  return fullName;
}

}  // namespace

// Joins the caller's field pairs with three system pairs (original file name, import date, import
// user) and has the record buffer create the record. ORXKEY and the descriptions are passed on
// directly, so after a save they hold the new record's values.
std::string NrvNewDocument(std::int32_t DlgStyle, const std::string& OrigFileName,
                           const std::string& FileTypes, const std::string& DefaultFileType,
                           std::string& ShortDescription, std::string& LongDescription,
                           std::string& DocumentIdent, std::string& ORXKEY,
                           Variant& CustomSetFields) {
  ProcScope scope(kNrvDocFuncsModule, "NrvNewDocument", {}, ScopeLines::None, NrvLogChannel());
  std::string fullName;
  try {
    if (!CanCreate() || !IsCreationStyle(DlgStyle)) return {};
    std::string fileType = detail::PreselectedFileType(FileTypes, DefaultFileType);
    // Must be created before the two NrvPrep reads, because failed.Any() below decides whether
    // both can be used.
    const FailedNorvaneRequests failed;
    const std::string sysDate = NrvPrep("SYSDATE", "#", NrvGlobal, false);
    const std::string user = NrvPrep("USERID", "$", NrvGlobal, false);
    // Norvane's date and user that could not be read make no record without them: the file is
    // left unsaved as after a refused creation, and the next save makes it whole.
    if (failed.Any()) {
      // Raises the count so that a caller comparing it before and after can tell this empty result
      // from a dialog the user cancelled.
      detail::CountCreationRefused();
      TraceNothingCreated("NrvNewDocument", fileType, ShortDescription);
      return {};
    }
    const Variant systemPairs(
        SafeArray::Of({Variant(SafeArray::Of({Variant("FILE_ORIG_NAME"), Variant(OrigFileName)})),
                       Variant(SafeArray::Of({Variant("IMPORT_DATE"), Variant(sysDate)})),
                       Variant(SafeArray::Of({Variant("IMPORT_USER"), Variant(user)}))}));
    std::int32_t index = -1;
    // A SHORT_DESC pair with an empty value is a place to be filled. Left empty it would win over
    // ShortDescription, since GetSetArray drops the separate description when a pair of that name
    // exists. With ShortDescription "Bracket", [SHORT_DESC, ""] becomes [SHORT_DESC, "Bracket"].
    const Variant emptyShortDesc(SafeArray::Of({Variant("SHORT_DESC"), Variant("")}));
    if (CustomSetFields.IsArray() &&
        IsItemInArray(emptyShortDesc, CustomSetFields, index, true, false, false)) {
      Variant pair = CustomSetFields.AsArray().At(index);
      pair.AsArray().Set(1, Variant(ShortDescription));
      // The pair goes back into the caller's own array, so CustomSetFields shows the filled
      // description after the call.
      CustomSetFields.AsArray().Set(index, std::move(pair));
    }
    // The creation gets this joined list and not CustomSetFields itself, whereas the copies and
    // new versions hand over the caller's variant directly.
    Variant setFields = JoinArrays(CustomSetFields, systemPairs);
    std::string defBased;
    fullName = detail::ORX_NewModalDialog(FileTypes, fileType, ShortDescription, LongDescription,
                                          DocumentIdent, ORXKEY, setFields, DlgStyle == NrvModal,
                                          false, false, false, {}, defBased);
    if (fullName.empty()) TraceNothingCreated("NrvNewDocument", fileType, ShortDescription);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return fullName;
}

// The plain copy: CopyRecord with no file types. OrigORXKEY returns the origin's key, CopyORXKEY
// the copy's once it is saved.
std::string NrvCopyDocument(std::int32_t DlgStyle, const std::string& OrigFileName,
                            const std::string& OrigConfigName, std::string& OrigORXKEY,
                            bool IsLibraryPart, std::string& CopyShortDescription,
                            std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                            std::string& CopyORXKEY, const Variant&, const Variant&, const Variant&,
                            Variant& CustomSetFields, const Variant&,
                            const std::string& DefBasedFullName) {
  return CopyRecord("NrvCopyDocument", DlgStyle, OrigFileName, {}, {}, OrigConfigName, OrigORXKEY,
                    IsLibraryPart, CopyShortDescription, CopyLongDescription, CopyDocumentIdent,
                    CopyORXKEY, CustomSetFields, DefBasedFullName, false);
}

// Takes the same path as NrvCopyDocument, but preselects DefaultFileType, or else the first of
// FileTypes, for the new data sheet.
std::string NrvCopyDatasheet(std::int32_t DlgStyle, const std::string& OrigFileName,
                             const std::string& FileTypes, const std::string& DefaultFileType,
                             const std::string& OrigConfigName, std::string& OrigORXKEY,
                             bool IsLibraryPart, std::string& CopyShortDescription,
                             std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                             std::string& CopyORXKEY, const Variant&, const Variant&,
                             const Variant&, Variant& CustomSetFields, const Variant&,
                             const std::string& DefBasedFullName) {
  return CopyRecord("NrvCopyDatasheet", DlgStyle, OrigFileName, FileTypes, DefaultFileType,
                    OrigConfigName, OrigORXKEY, IsLibraryPart, CopyShortDescription,
                    CopyLongDescription, CopyDocumentIdent, CopyORXKEY, CustomSetFields,
                    DefBasedFullName, true);
}

std::string NrvNewDocumentVersion(std::int32_t DlgStyle, const std::string& OrigFileName,
                                  std::string& OrigORXKEY, std::string& CopyShortDescription,
                                  std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                                  std::string& CopyORXKEY, Variant& SetFields) {
  ProcScope scope(kNrvDocFuncsModule, "NrvNewDocumentVersion", {}, ScopeLines::None,
                  NrvLogChannel());
  std::string fullName;
  try {
    if (!CanCreate()) return {};
    std::string name = OrigFileName;
    // Looked up from the file name each time, unlike in CopyRecord: a key the caller passed in is
    // replaced, by an empty one when the file has no record.
    OrigORXKEY = KeyOrEmpty(NrvGetORXKEY(name, false));
    if (!IsCreationStyle(DlgStyle)) return {};
    std::string fileType;
    // The creation changes this copy to the new version's key; OrigORXKEY stays on the version it
    // was made from.
    std::string key = OrigORXKEY;
    std::string defBased;
    fullName = detail::ORX_NewModalDialog({}, fileType, CopyShortDescription, CopyLongDescription,
                                          CopyDocumentIdent, key, SetFields, DlgStyle == NrvModal,
                                          false, false, true, {}, defBased);
    if (fullName.empty()) {
      TraceNothingCreated("NrvNewDocumentVersion", fileType, CopyShortDescription);
      return {};
    }
    CopyORXKEY = key;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return fullName;
}

// Asks Norvane for the current revision of the origin record and returns that revision's file,
// with its key in CurVersionORXKEY. If the origin is already the newest, its file name comes back
// as given.
std::string NrvNewestVersion(const std::string& OrigFileName, const std::string& OrigConfigName,
                             std::string& OrigORXKEY, bool IsLibraryPart,
                             std::string& CurVersionORXKEY) {
  ProcScope scope(kNrvDocFuncsModule, "NrvNewestVersion", {}, ScopeLines::None, NrvLogChannel());
  try {
    std::string key = OrigORXKEY;
    if (key.empty() && !OrigFileName.empty()) {
      // Through the connection object's members, as its clients look keys up.
      std::string name = OrigFileName;
      OrigORXKEY = KeyOrEmpty(
          IsLibraryPart ? Seam(TheNrvRecordFuncs().NrvGetLibPartORXKEY, "NrvGetLibPartORXKEY")(name)
                        : Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(name, false));
      // OrigORXKEY keeps the key of the file, while the revision is searched from the
      // configuration's record when a configuration is named.
      key = OrigConfigName.empty()
                ? OrigORXKEY
                : KeyOrEmpty(NrvGetConfigORXKEY(OrigORXKEY, OrigConfigName, false));
    }
    CurVersionORXKEY = NrvPrep("call FindCurrentRevision " + key, "#", NrvGlobal, false);
    // No answer counts as no newer revision: the keys then match below and OrigFileName is
    // returned. The same happens when no record was found, with both keys empty.
    if (CurVersionORXKEY.empty()) CurVersionORXKEY = key;
    if (CurVersionORXKEY == key) return OrigFileName;
    // The file name is read in the context of the newest revision. The call gets a copy of the
    // key, so CurVersionORXKEY cannot be changed by it.
    std::string current = CurVersionORXKEY;
    return NrvPrep(IsLibraryPart ? "FILE_LINKNAME" : "DOCNAME0", "#", NrvRecord, false, {},
                   &current);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return {};
  }
}

}  // namespace nrvsw

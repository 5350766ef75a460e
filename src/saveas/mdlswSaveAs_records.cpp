/*
 * Works out what a new record needs: its short name, the values sent by the transfer definitions,
 * the dialog style and whether a new version is allowed. SendPreRecordValues and
 * WriteLinkedPartValues both fetch their pairs through DefinitionValues, differing in the target
 * type, and hand them on only when there are some. The first runs without a record key, the second
 * needs ORXKEY and so belongs after the record exists. Document and DocWasOpen belong to the
 * caller and pass through by reference, so one pair can serve several calls. Nothing is kept here
 * between calls.
 */
#include "saveas/mdlswSaveAs_records.h"

#include "components/mdlswCompFuncs.h"
#include "docmgr/clsSwDocMgr.h"
#include "docprops/mdlswDocInfos.h"
#include "foundation/Existing.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_origfield.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kActionImport = 0;
// The comparison includes this value: 521 still gives the modeless style, 522 is the first to read
// the silent key.
constexpr std::int32_t kLastModelessXVersion = 521;

bool HasValues(const Variant& pairs) { return !IsEmptyOrUnDim(pairs); }

}  // namespace

// The bounds are checked against the array's own LBound and UBound, so the lower bound may be
// other than 0 and a short array gives an empty string instead of an error.
std::string FileNamePart(const Variant& FileNameParts, std::int32_t n) {
  if (!FileNameParts.IsArray()) return {};
  const auto& parts = FileNameParts.AsArray();
  if (!parts.IsDimensioned() || n < parts.LBound() || n > parts.UBound()) return {};
  return CStr(parts.At(n));
}

// The instance number is cut first and the component path from what remains; both cut-off pieces
// are dropped.
std::string ShortNameOf(const std::string& ComponentName, const Variant& FileNameParts) {
  std::string shortName;
  if (!ComponentName.empty()) {
    std::string instance, componentPath;
    shortName = CutComponentPath(CutInstanceNumber(ComponentName, false, instance), componentPath);
  }
  // Also reached when a component name was given but the cutting left nothing of it.
  if (shortName.empty()) shortName = FileNamePart(FileNameParts, 3);
  return shortName;
}

Variant DefinitionValues(ObjectRef& Document, const std::string& FileName, std::int32_t ObjectType,
                         std::int32_t TargetType, const Variant& Defaults, bool& DocWasOpen) {
  // A local copy goes into the call, so the caller's file name stays as it was.
  std::string fileName = FileName;
  bool wasVisible = false;
  return SW_GetImportDocInfosBySetKeys(Document, fileName, "", kActionImport, ObjectType,
                                       TargetType, Defaults, DocWasOpen, wasVisible, false);
}

void SendPreRecordValues(ObjectRef& Document, const std::string& FileName, std::int32_t ObjectType,
                         std::int32_t Folder, bool& DocWasOpen) {
  const Variant envVars =
      DefinitionValues(Document, FileName, ObjectType, kTargetEnvVar, Variant(), DocWasOpen);
  // The variables are set before the procedure calls are even fetched, so the procedures run with
  // them in place. Keep this order.
  if (HasValues(envVars)) NrvSetEnvVars(envVars);
  const Variant calls =
      DefinitionValues(Document, FileName, ObjectType, kTargetCallProc, Variant(), DocWasOpen);
  if (HasValues(calls)) NrvCallProcs(calls, "", Folder, "");
}

void WriteLinkedPartValues(ObjectRef& Document, const std::string& FileName,
                           std::int32_t ObjectType, const std::string& ORXKEY, std::int32_t Folder,
                           bool& DocWasOpen) {
  const Variant values =
      DefinitionValues(Document, FileName, ObjectType, kTargetPartField, Variant(), DocWasOpen);
  if (!HasValues(values)) return;
  Seam(TheNrvRecordFuncs().NrvSetLinkedPartFields, "NrvSetLinkedPartFields")(values, ORXKEY,
                                                                             Folder);
}

// With an empty name the function returns before CreateDateNumber is touched, so the caller then
// keeps its earlier value.
std::string ExtendedOrigFileName(const std::string& OrigFileName, std::string& CreateDateNumber) {
  if (OrigFileName.empty()) return {};
  DmDocumentRef dmDocument;
  DocMgrRef docMgr;
  CreateDateNumber = GetCreateDate(OrigFileName, dmDocument, docMgr);
  // GetCreateDate receives both references to fill, so the document is closed here, before they go
  // out of scope.
  if (docMgr) docMgr->CloseDoc(dmDocument);
  return CompletedOrigName(OrigFileName, CreateDateNumber);
}

// Blank text counts as 0 too: "  " gives 0, while "12" goes on to CLng.
std::int32_t ConfigNumber(const Variant& value) {
  if (value.IsEmpty() || value.IsNull()) return 0;
  if (value.IsString() && Trim(value.AsString()).empty()) return 0;
  return platform::automation::CLng(value);
}

bool AutomaticConfigImport(const std::string& ORXKEY) {
  return IsTrueValue(
      Existing(gNRV4CAD3D).ConfigValue("AutomaticConfigImport", NrvDocument, "", ORXKEY, false));
}

// Up to version 521 silentKey is not called and NoDialog keeps the value the caller passed in.
std::int32_t RecordDialogStyle(std::int32_t XVersion, const std::function<bool()>& silentKey,
                               bool& NoDialog) {
  if (XVersion <= kLastModelessXVersion) return NrvModeless;
  NoDialog = silentKey();
  return NoDialog ? NrvNoDialog : NrvModal;
}

// For "Status = A, B" the expression is "Status" and the values are "A" and "B", each trimmed.
// Only the first "=" divides, so "Status = A=B" has the single value "A=B".
bool NewVersionConditionMet(const std::string& Condition, const std::string& OrigFileName) {
  if (Condition.empty()) return true;
  const std::size_t equals = Condition.find('=');
  if (equals == std::string::npos) {
    platform::automation::Raise(platform::automation::err::kInvalidProcedureCall,
                                "NewVersionCondition",
                                "NewVersionCondition without \"=\": " + Condition);
  }
  const std::string expression = Trim(Condition.substr(0, equals));
  if (expression.empty()) return true;
  const Variant values = platform::automation::Split(Trim(Condition.substr(equals + 1)), ",");
  if (IsEmptyOrUnDim(values) || values.AsArray().ElementCount() == 0) return true;
  // The field's value is not trimmed, unlike the listed ones, and case counts: "a" does not meet
  // "A".
  const std::string result = FoundRecordField(expression, OrigFileName, "");
  for (const Variant& value : values.AsArray().Elements())
    if (Trim(CStr(value)) == result) return true;
  return false;
}

}  // namespace nrvsw::detail

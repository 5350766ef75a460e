// The registration of a library part as a standard part in Norvane: the part keeps its file and
// its place; its record carries the standard-part entity type and the part's link name.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_records.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Creates a Norvane record for a library part and reports the part as registered.
// RegisterLibraryPart works in a fixed order: it checks version, copy request and configured mode,
// sends the values needed beforehand, creates the record, writes the linked values, imports
// configurations if set so, and finally looks the file up again before notifying the application.
// The returned file name starts as the part's own and is replaced by what the record creation
// returns.
constexpr const char* kProc = "RegisterLibraryPart";
constexpr std::int32_t kExclamationOk = 48;
constexpr std::int32_t kWithDialog = 1;
constexpr std::int32_t kWithoutDialog = 2;

// StdPartMode: the global variable, else the application key of SolidWorks.
std::int32_t StdPartMode() {
  // Only the value 2 in the global variable decides by itself. With 1 or anything else there, the
  // application key is used, so global 1 and application 2 give 2.
  const std::int32_t global =
      ConfigNumber(Existing(gNRV4CAD3D).ConfigValue("StdPartMode", NrvGlobalVar, "", "", false));
  if (global == kWithoutDialog) return global;
  return ConfigNumber(
      Existing(gNRV4CAD3D).ConfigValue("StdPartMode", NrvApplication, "SolidWorks", "", false));
}

// The record's entity type and link name, which the definitions may replace or extend.
Variant DefaultRecordFields(const std::string& DefBasedFullName) {
  // Each element is a pair of field name and value.
  return Variant(SafeArray::Of(
      {Variant(SafeArray::Of({Variant("ENTITY_TYPE"), Variant("ORX.DOC.ENG.STD")})),
       Variant(SafeArray::Of({Variant("FILE_LINKNAME"), Variant(DefBasedFullName)}))}));
}

// The extension by the document's type, else the file's own.
std::string ExtensionOf(const ObjectRef& Document, const Variant& FileNameParts) {
  if (!Document) return FileNamePart(FileNameParts, 4);
  return GetExtensionByDocType(CLng(CallMethod(Document, "GetType")), false);
}

}  // namespace

// An unchanged file name comes back when nothing was to be registered, and also when an error
// stopped the work before the record was created. The result alone therefore does not prove a
// registration.
std::string RegisterLibraryPart(ObjectRef& Document, const Variant& FileNameParts,
                                const std::string& DefBasedFullName, Variant& ReturnORXKEY,
                                bool& OldFileLoadStatus, const ObjectRef& Component,
                                std::string& ComponentName, const std::string& ComponentConfigName,
                                bool SaveAsCopy, bool NewVersion) {
  ProcScope scope(kSaveAsModule, kProc);
  const std::string fileName = FileNamePart(FileNameParts, 0);
  std::string result = fileName;
  try {
    // Registration applies to main version 5 only; with any other the part's name is returned
    // without a message.
    if (NorvaneMainVersion() != 5) return result;
    if (SaveAsCopy) {
      // A library part is not registered as a copy. The user is told so, with text 494 for a new
      // version and 495 otherwise.
      ThisApp->MsgToUser(Variant(SaveAsText(NewVersion ? 494 : 495)), kSaveAsModule, kProc,
                         kExclamationOk);
      return result;
    }
    // Fills the caller's variable as well, and must come before ShortNameOf, which takes the name
    // as input.
    if (ComponentName.empty() && Component) ComponentName = CStr(GetProperty(Component, "Name2"));
    const std::string shortName = ShortNameOf(ComponentName, FileNameParts);
    const std::string fileType =
        NrvGetFileTypeByExtension(ExtensionOf(Document, FileNameParts), false, false, true);

    const std::int32_t mode = StdPartMode();
    // Any mode other than 1 or 2, such as 0, switches the registration off before anything is
    // sent.
    if (mode != kWithDialog && mode != kWithoutDialog) return result;

    SendPreRecordValues(Document, fileName, kObjectLibraryPart, NrvFolderStdPart,
                        OldFileLoadStatus);
    // The defaults go in as the starting fields, and what comes back is handed to the record
    // creation.
    Variant fields = DefinitionValues(Document, fileName, kObjectLibraryPart, kTargetField,
                                      DefaultRecordFields(DefBasedFullName), OldFileLoadStatus);
    // The short name is the proposed short description. The record key starts empty and is
    // expected from the creation call; the steps that follow depend on it.
    std::string shortDescription = shortName, longDescription, ident, recordKey;
    result = Seam(TheNrvRecordFuncs().NrvNewDocument, "NrvNewDocument")(
        mode == kWithDialog ? NrvModal : NrvNoDialog, fileName, fileType, fileType,
        shortDescription, longDescription, ident, recordKey, fields);
    Existing(gSldWorks4EDM).Front();
    // An empty name means no record was created, so the linked values, the import and the notice
    // are left out and the empty name is returned.
    if (result.empty()) return result;

    WriteLinkedPartValues(Document, result, kObjectLibraryPart, recordKey, NrvFolderStdPart,
                          OldFileLoadStatus);
    if (!recordKey.empty() && AutomaticConfigImport(recordKey))
      Existing(gSldWorks4EDM).DocConfigsAllNewToNorvane(Document, "");
    // The lookup works on a copy of the key. If the file is known, the key found replaces the one
    // from the creation, and Empty or Null becomes an empty string because CStr raises on Null.
    Variant key(recordKey);
    bool isLibraryPart = false;
    std::string noDefBasedName;
    if (ThisApp->EDM_IsKnown(Variant(result), key, Variant(ComponentConfigName), ReturnORXKEY,
                             isLibraryPart, Document, OldFileLoadStatus, noDefBasedName))
      recordKey = ReturnORXKEY.IsEmpty() || ReturnORXKEY.IsNull() ? "" : CStr(ReturnORXKEY);
    // The notice gets a copy, so the name returned below stays as it is whatever the notice does
    // with its argument.
    std::string noticeName = result;
    ThisApp->EDM_OnRegisterLibraryPart(Document, noticeName, "", recordKey, true, DefBasedFullName);
    return result;
  } catch (...) {
    scope.ReportError();
    return result;
  }
}

}  // namespace nrvsw

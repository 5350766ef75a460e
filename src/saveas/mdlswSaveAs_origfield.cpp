// The original-name field and SW_UpDateOrigFileField, which brings the field of one file's record
// from its older form to the form with the creation date number.
#include "saveas/mdlswSaveAs_origfield.h"

#include "app/clsApp.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace detail {

namespace {

constexpr const char* kOrigNameField = "FILE_ORIG_NAME";

// Field and SetField are called on the concrete class, so the shared pointer is cast first. The
// cast gives null when gNRV4CAD3D is null or holds another type, and Existing then receives that
// null.
NRV4CAD3D& Connection() {
  auto connection = std::dynamic_pointer_cast<NRV4CAD3D>(gNRV4CAD3D);
  return Existing(connection);
}

}  // namespace

// Tells whether the date number still has to be appended. "part.SLDPRT" has the extension SLDPRT
// and counts as older; "part.SLDPRT_123" has an underscore behind the dot and does not. An
// underscore in the base name, as in "my_part.SLDPRT", plays no part. This test keeps a second run
// of SW_UpDateOrigFileField from appending the number twice.
bool IsOlderOrigNameForm(const std::string& value) {
  if (value.empty()) return false;
  const std::string extension = GetFileExtension(value);
  return !extension.empty() && extension.find('_') == std::string::npos;
}

std::string ReadOrigNameField(const std::string& orxKey, const std::string& fullFileName) {
  std::string key = orxKey;
  return Connection().Field(kOrigNameField, key, NrvFolderEngDoc, fullFileName, "");
}

void WriteOrigNameField(const std::string& orxKey, const std::string& fullFileName,
                        const std::string& value) {
  Connection().SetField(kOrigNameField, orxKey, NrvFolderEngDoc, fullFileName, "", value);
}

std::string CompletedOrigName(const std::string& value, const std::string& createDateNumber) {
  // Nothing is built without a date number, since "part.SLDPRT_" would no longer pass as the older
  // form and could not be completed later. The empty result tells SW_UpDateOrigFileField not to
  // write.
  if (value.empty() || createDateNumber.empty()) return {};
  return value + "_" + createDateNumber;
}

bool IsKnownRecord(const std::string& fullFileName, std::string& orxKey, bool& isLibraryPart) {
  Variant key, configKey;
  platform::automation::ObjectRef noDocument;
  bool docWasOpen = false;
  std::string defBasedFullName;
  const bool known =
      Existing(ThisApp).EDM_IsKnown(Variant(fullFileName), key, Variant::Missing(), configKey,
                                    isLibraryPart, noDocument, docWasOpen, defBasedFullName);
  // The caller's key is overwritten also when the file is not known; an unset key becomes an empty
  // string.
  orxKey = RecordKeyText(key);
  return known;
}

std::string RecordKeyText(const Variant& key) {
  return key.IsEmpty() || key.IsNull() ? std::string() : CStr(key);
}

std::int32_t TransferCheckMode() {
  const Variant value =
      Existing(gNRV4CAD3D)
          .ConfigValue("TransferCheckAction", NrvDocument, "SOLIDWORKS_COMMON", "", false);
  // Empty, Null and empty text are sorted out before CLng converts the value. A setting of 2 also
  // ends as 0, so the rejecting mode 2 of IsSaveAsOrigFile cannot be reached through this
  // function.
  if (value.IsEmpty() || value.IsNull() || CStr(value).empty()) return 0;
  return platform::automation::CLng(value) == 1 ? 1 : 0;
}

bool RunsElsewhere(const std::string& fnName) { return RunsInOtherLibrary(fnName); }

std::int32_t CallElsewhere(const std::string& fnName, Variant fnArgs, std::int32_t returnType) {
  return Existing(gSldWorks4EDM)
      .CallFunc(fnName, fnArgs, nullptr, NrvEngDoc, false, "", "", returnType);
}

}  // namespace detail

using namespace detail;

// True means that a value was written here or that the other library answered 0. A file without a
// record, a field already in the newer form and a missing creation date all give false.
Variant SW_UpDateOrigFileField(const std::string& FullFileName) {
  ProcScope scope(kSaveAsModule, "SW_UpDateOrigFileField", {{"FullFileName", FullFileName}});
  bool UpdateSuccess = false;
  bool OpenSuccess = false;
  std::string oldOrigName, newOrigName, fileCreateDate;
  // Declared before the try, so that the document can be closed and the values logged after an
  // error as well.
  DocMgrRef docMgr;
  DmDocumentRef document;
  try {
    if (!FullFileName.empty()) {
      if (RunsElsewhere("UpDateFILE_ORIG_NAME")) {
        UpdateSuccess = CallElsewhere("UpDateFILE_ORIG_NAME",
                                      Variant(SafeArray::Of({Variant(FullFileName)})), 0) == 0;
      } else {
        docMgr = SessionDocumentManager();
        if (docMgr) document = docMgr->GetDocument(FullFileName, true);
        OpenSuccess = document != nullptr;
        std::string key;
        bool isLibraryPart = false;
        // The order matters: the record is looked up only once the document is open, and the
        // lookup fills the key that reading and writing the field need.
        if (OpenSuccess && IsKnownRecord(FullFileName, key, isLibraryPart)) {
          oldOrigName = ReadOrigNameField(key, FullFileName);
          if (IsOlderOrigNameForm(oldOrigName)) {
            fileCreateDate = GetCreateDate(FullFileName, document, docMgr);
            newOrigName = CompletedOrigName(oldOrigName, fileCreateDate);
            if (!newOrigName.empty()) {
              WriteOrigNameField(key, FullFileName, newOrigName);
              UpdateSuccess = true;
            }
          }
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  if (docMgr && document) docMgr->CloseDoc(document);
  scope.Var("FullFileName", FullFileName);
  scope.Var("OldFileOrigName", oldOrigName);
  scope.Var("NewFileOrigName", newOrigName);
  scope.Var("FileCreateDate", fileCreateDate);
  scope.Var("UpdateSuccess", UpdateSuccess);
  scope.Var("OpenSuccess", OpenSuccess);
  return Variant(UpdateSuccess);
}

}  // namespace nrvsw

// SW_NewDoc and SW_NewDoc2: Norvane's record of the new document, its folder, the save under the
// record's file name, the RapidDraft reopen, Norvane's user and date, the property update and
// the activation.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_newdoc.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw::detail {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// SolidWorks' save options silent (1) and save referenced documents (4); the document error
// handlers read the silent bit as "log only".
constexpr std::int32_t kSaveOptions = 5;
constexpr std::int32_t kCurrentVersion = 0;
constexpr std::int32_t kRapidDraftOpenOptions = 8;

// Norvane makes a record in its dialog (empty name) or knows the one of the name.
void TakeNorvaneRecord(NewDocRun& r) {
  if (!r.FullFileName.empty()) {
    std::string fileName = r.FullFileName;
    r.ORXKEY = Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(fileName, false);
    return;
  }
  const std::string fileType =
      Seam(TheNrvRecordFuncs().NrvGetFileTypeByExtension, "NrvGetFileTypeByExtension")(
          GetExtensionByDocType(r.DocType, false), false, false, false);
  std::string shortDescription = r.DocTitle;
  std::string longDescription, ident;
  Variant noFields;
  r.FullFileName = Seam(TheNrvRecordFuncs().NrvNewDocument, "NrvNewDocument")(
      NrvModal, CStr(CallMethod(r.doc, "GetPathName")), fileType, fileType, shortDescription,
      longDescription, ident, r.ORXKEY, noFields);
  Existing(gSldWorks4EDM).Front();
}

void UseFolder(const NewDocRun& r) {
  const std::string folder = GetFilePath(r.FullFileName, false);
  if (folder.empty()) return;
  MkSuperDir(r.FullFileName, r.Proc());
  SetCurWorkDir(folder);
  // The process's current directory becomes the document's folder itself.
  SetCurWinDir(r.FullFileName, r.Proc());
  if (AddDocPathsToSearchRules()) {
    std::string previous;
    AddToSearchFolders(folder, Variant(), false, previous);
  }
}

// The save is only logged when it fails: the flow goes on.
void SaveUnderRecordName(const NewDocRun& r) {
  Args args{Variant(r.FullFileName), Variant(kCurrentVersion), Variant(kSaveOptions), Variant(0),
            Variant(0)};
  CallByName(r.doc, "SaveAs4", InvokeKind::Method, args);
  const std::int32_t errors = CLng(args[3]);
  const std::int32_t warnings = CLng(args[4]);
  if (warnings != 0)
    FileSaveWarningHandler(warnings, kSaveOptions, r.DocTitle, r.FullFileName, r.Proc());
  if (errors != 0) FileSaveErrorHandler(errors, kSaveOptions, r.DocTitle, r.FullFileName, r.Proc());
}

void ReopenAsRapidDraft(NewDocRun& r) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  session.CloseDoc(r.FullFileName, r.doc);
  bool wasOpenBefore = false, wasVisibleBefore = false;
  Variant noDependencies = Variant::Missing();
  Variant noReferences = Variant::Missing();
  r.doc = session.OpenDoc(r.FullFileName, "", kRapidDraftOpenOptions, true, true, false, false,
                          wasOpenBefore, wasVisibleBefore, false, false, false, false, true, false,
                          noDependencies, noReferences, false, false, false, false, true);
}

}  // namespace

bool RegisterAndSave(NewDocRun& r) {
  r.DocTitle = CStr(CallMethod(r.doc, "GetTitle"));
  TakeNorvaneRecord(r);
  if (r.FullFileName.empty()) return false;
  UseFolder(r);
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  session.SetCurrentSaveAsFile(r.FullFileName);
  SaveUnderRecordName(r);
  if (!r.isNewDoc2 && r.RapidDraft) ReopenAsRapidDraft(r);
  if (!r.doc) return false;

  INRV4CAD3D& nrv = Existing(gNRV4CAD3D);
  nrv.UpdateUserDateAndName(r.ORXKEY, r.FullFileName, "", false, "");
  if (nrv.AutomaticPropertyUpdate("", "", -1, r.ORXKEY) == 1) {
    session.UpDateDocInfos(r.doc, r.FullFileName, "", Variant::Missing(), false, false, false, true,
                           0, false);
  }
  std::int32_t saveError = 0, saveWarning = 0;
  session.SaveDoc(r.doc, 0, saveError, saveWarning);
  std::int32_t rebuildOptions = 0;
  r.doc = SW_ActivateDoc(r.FullFileName, true, true, rebuildOptions);
  return true;
}

}  // namespace nrvsw::detail

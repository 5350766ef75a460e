// The end of the save pass: externally referenced files, the retry of failed saves, the start
// document saved, closed and its references replaced, then reopened under its new name, and the
// closing steps.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/Existing.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_run.h"
#include "session/SessionApp.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

void ReopenStartDoc(SaveAsRun& run, bool mode20) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (!mode20 && !session.IsAddInSession()) {
    run.SuppressOpenDocsOnFuncInfoDialogShown = SuppressOpenDocsOnFuncInfoDialogShown(run.DocType);
    if (run.SuppressOpenDocsOnFuncInfoDialogShown) {
      session.SetCurrentSaveAsFile(run.SaveAsStartDocName);
      run.SaveAsStartDoc = nullptr;
      run.StartDocument = nullptr;
      return;
    }
  }
  bool wasOpen = false, wasVisible = false;
  Variant dependencies, extReferences;
  run.SaveAsStartDoc = session.OpenDoc(
      run.SaveAsStartDocName, "", 0, true, true, false, false, wasOpen, wasVisible, false, false,
      true, !mode20, false, false, dependencies, extReferences, false, false, false, false, true);
  run.StartDocument = run.SaveAsStartDoc;
  if (!mode20) run.StartDocName = run.SaveAsStartDocName;
}

// Saves the start document, closes it and points the references at the saved-as files. A start
// document that cannot be saved stays open with its changes and keeps its references.
bool ReplaceReferences(SaveAsRun& run, bool mode20) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (run.SaveAsStartDoc &&
      CStr(CallMethod(run.SaveAsStartDoc, "GetPathName")) == run.SaveAsStartDocName) {
    std::int32_t saveError = 0, saveWarning = 0;
    run.SaveSuccess = session.SaveDoc(run.SaveAsStartDoc, 0, saveError, saveWarning);
    run.StartDocSaveFailed = !run.SaveSuccess;
    if (run.StartDocSaveFailed) return false;
  }
  if (mode20) {
    session.CloseDoc(run.StartDocName, run.StartDocument);
  } else {
    run.StartDocument = nullptr;
    session.CloseDoc(run.StartDocName);
  }
  run.StartDocument = nullptr;
  const ObjectRef startDoc = run.SaveAsStartDoc;
  run.SaveAsStartDoc = nullptr;
  session.CloseDoc(run.SaveAsStartDocName, startDoc);
  session.CleanRefsAfterSaveAs(run.DoSaveAsCopy(), true);
  if (run.StartDocWasOpen) ReopenStartDoc(run, mode20);
  // A reference that could not be replaced stays for the next run; this one did not succeed.
  return !AnyReferenceLeftToReplace();
}

void TakeSavedStartDoc(SaveAsRun& run, bool mode20) {
  if (run.ReplaceRefsToSavedAsDocs) {
    if (!ReplaceReferences(run, mode20)) run.ParentSuccess = false;
  } else if (run.DoSaveAsCopy()) {
    run.SaveAsStartDoc =
        ObjectIn(CallMethod(gSwApp, "GetOpenDocumentByName", run.SaveAsStartDocName));
  } else {
    std::int32_t rebuildOptions = 0;
    run.SaveAsStartDoc = SW_ActivateDoc(run.SaveAsStartDocName, true, true, rebuildOptions);
  }
  if (mode20) SW_PrintSaveAsReport(run.DoSaveAsCopy(), false);
}

}  // namespace

void FinishSavePass(SaveAsRun& run, bool mode20) {
  if (run.HandleExtRefdFiles && !SaveAsExtRefdFiles(run.walk, run.StartDocName))
    run.ParentSuccess = false;
  ClearEnum("ExtRefsTempEnum", 0);
  ResumeFailedSaveAs(run.DoSaveAsCopy());
  // A file whose save failed again when resumed is not saved: the run did not do what was asked.
  if (EnumCount(run.DoSaveAsCopy() ? "SavedAsCopyFailedFiles" : "SavedAsFailedFiles", 0) > 0)
    run.ParentSuccess = false;
  if (run.DoSaveAsCopy()) ClearEnum("SavedAsCopyFailedFiles", 0);
  const bool anyNewFileName = run.walk.AnyDocSavedAs;
  const bool listFilled =
      EnumCount(run.DoSaveAsCopy() ? "SavedAsCopyFiles" : "SavedAsFiles", 0) > 0;
  if (anyNewFileName && listFilled) {
    TakeSavedStartDoc(run, mode20);
  } else if (anyNewFileName && !run.StartDocWasOpen) {
    const ObjectRef startDoc = run.SaveAsStartDoc;
    run.SaveAsStartDoc = nullptr;
    Existing(gSldWorks4EDM).CloseDoc(run.SaveAsStartDocName, startDoc);
  }
  if (anyNewFileName && run.SaveAsStartDoc && !run.StartDocSaveFailed) {
    run.ParentSuccess = Existing(gSldWorks4EDM)
                            .DoAfterSaveAsCleanRefs(
                                run.SaveAsStartDoc, run.SaveAsStartDocName, run.ActiveConfiguration,
                                run.StartDocWasOpen, run.DocIsLibraryPart,
                                run.DoTraverseDown || run.ComponentSelected, run.DoSaveAsCopy(),
                                run.UpdateComponentNames, run.UpDateFeatureNames) &&
                        run.ParentSuccess;
  }
  // A file that Norvane refused a record is not saved, as after a cancelled dialog; but it was
  // asked for, so the run did not succeed.
  if (CreationsRefusedByNorvane() != run.RefusedCreationsBefore) run.ParentSuccess = false;
  // A value Norvane could not answer was taken as an empty one (a key, a field, a setting): the
  // run did not do what was asked.
  if (run.FailedRequests.Any() || run.SettingsUnanswered) run.ParentSuccess = false;
  // A file whose save after its save-as failed lacks the values taken back into it.
  if (FinalSavesFailed() != run.FinalSavesFailedBefore) run.ParentSuccess = false;
  run.LoopEnds = true;
  EndSaveDialogs(run);
}

}  // namespace nrvsw::detail

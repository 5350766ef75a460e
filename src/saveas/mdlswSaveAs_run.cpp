// The save-as run into Norvane: entry, the three short paths (forwarding to the other library,
// no document, a document never saved) and the ending (message, folder-search preference, the
// start document of a run that opened it, the failure line).
#include "saveas/mdlswSaveAs_run.h"

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "docops/SingleDocumentSave.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_unnamedrecords.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace detail {

Variant RunConfigValue(const std::string& key) {
  return Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, "SOLIDWORKS_COMMON", "", false);
}

bool IsSilentRun(bool copyKnownDocs) {
  return IsTrueValue(RunConfigValue(copyKnownDocs ? "CopyDocumentSilent" : "ImportDocumentSilent"));
}

// The flag is cleared before the dialogs are switched back, so a second call does nothing. That
// lets EndRun call this on every run, whether or not a pass has already done it.
void EndSaveDialogs(SaveAsRun& run) {
  if (!run.SaveDialogsOn) return;
  run.SaveDialogsOn = false;
  DisableSaveAllKnobAndSaveAsDialogs(run.DoSaveAsCopy());
}

}  // namespace detail

namespace {

constexpr const char* kProc = "SW_SaveAsToNorvane";
const std::string kBr = kCrLf;

// The switches travel to the other library as texts, so the spelling "True" and "False" is part of
// that call.
std::string Bool(bool value) { return value ? "True" : "False"; }

// Hands the run to the other library; true when it succeeded there.
bool Forward(SaveAsRun& run) {
  // A document that was never saved has an empty path, so its window title is sent as the name
  // instead.
  std::string name = run.StartDocName;
  if (name.empty() && run.StartDocument) name = CStr(CallMethod(run.StartDocument, "GetTitle"));
  std::vector<Variant> args{Variant(name),
                            Variant(std::to_string(run.SelType)),
                            Variant(Bool(run.CopyKnownDocs)),
                            Variant(Bool(run.SaveAsAnyDocs)),
                            Variant(Bool(run.CheckKnownOnly)),
                            Variant(Bool(run.SuppressAllOKMsg)),
                            Variant(Bool(run.ReplaceRefsToSavedAsDocs)),
                            Variant(Bool(run.HandleExtRefdFiles))};
  // The stop level goes along only with an explicit boolean. The other library gets ten arguments
  // in that case and otherwise eight, which leaves the traversal to the mode's default.
  if (run.TraverseDown.Kind() == platform::automation::VarType::Boolean) {
    args.emplace_back(Bool(run.TraverseDown.AsBool()));
    args.emplace_back(std::to_string(run.TraverseStopLevel));
  }
  Variant funcArgs = Variant(SafeArray::Of(std::move(args)));
  return Existing(gSldWorks4EDM)
             .CallFunc("SaveAsToNorvane", funcArgs, run.StartDocument, NrvEngDoc, false, "", "",
                       0) == 0;
}

// There is no path to split, so the file name parts are passed as missing. StartDocName refers to
// the caller's variable, which thus receives the new name; an empty name means that the save
// failed.
bool SaveNeverSavedDocument(SaveAsRun& run) {
  std::string key;
  bool wasOpen = true, savedWasOpen = false;
  ObjectRef saved;
  Variant configKey;
  run.StartDocName = Seam(TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument")(
      run.StartDocument, Variant::Missing(), key, wasOpen, "", "", false, saved, savedWasOpen,
      false, false, "", configKey);
  return !run.StartDocName.empty();
}

// Copying gives text 205 with reference replacement and 202 without it. Replacement alone gives
// text 5, and with neither switch all three texts are joined by slashes.
std::string RunTitle(const SaveAsRun& run) {
  std::string title;
  if (run.CopyKnownDocs)
    title = SaveAsText(run.ReplaceRefsToSavedAsDocs ? 205 : 202);
  else if (run.ReplaceRefsToSavedAsDocs)
    title = SaveAsText(5);
  else
    title = SaveAsText(5) + " / " + SaveAsText(202) + " / " + SaveAsText(205);
  // The suffix names what the run works on, and the text in brackets depends on whether it goes
  // down the structure: 20 if so, 19 if not.
  if (!run.TitleSuffix.empty())
    title += " - " + run.TitleSuffix + " (" + SaveAsText(run.DoTraverseDown ? 20 : 19) + ") ";
  // Removes every ampersand from the finished title, including any that came with the suffix.
  std::erase(title, '&');
  return title;
}

// A silent run writes its message to the log, where it does not hold up the user; other runs show
// it in a dialog. Without a message nothing happens.
void ShowRunMessage(const SaveAsRun& run) {
  if (run.RunMessage.empty()) return;
  const std::string title = RunTitle(run);
  // A check-only run reads no silent key: what it found is always shown.
  if (!run.CheckKnownOnly && IsSilentRun(run.CopyKnownDocs))
    Existing(ThisApp).LogMsg(256, title + ":" + kBr + kBr + run.RunMessage, kSaveAsModule, kProc);
  else
    Existing(ThisApp).MsgToUser(Variant(run.RunMessage), kSaveAsModule, kProc, 48, Variant(title));
}

void CloseStartDocNotOpenBefore(SaveAsRun& run) {
  if (!run.SaveAsStartDoc || !gSldWorks4EDM) return;
  // The path is read while the document is still at hand, even if it stays open, because the
  // failure line in EndRun prints it.
  run.SaveAsStartDocName = CStr(CallMethod(run.SaveAsStartDoc, "GetPathName"));
  if (run.StartDocWasOpen) return;
  Existing(ThisApp).LogMsg(32,
                           "\"" + run.SaveAsStartDocName + "\" " + SaveAsText(659) + kBr +
                               SaveAsText(660) + kBr + SaveAsText(661),
                           kSaveAsModule, kProc);
  // The run's own reference is given up before the document is closed; from here on only the name
  // is used.
  run.SaveAsStartDoc = nullptr;
  Existing(gSldWorks4EDM).QuitDoc(run.SaveAsStartDocName);
}

// A failed run that did not reach the report of its closing steps (an error, or SolidWorks gone,
// ended it before) may have made records for files it could not save; they stand in the failed
// list of the mode, or among the files whose record Norvane did not name. The report names them,
// so that no record is left without its file unnamed.
void ReportFilesNotSaved(const SaveAsRun& run, std::int32_t reportsBefore) {
  // Nothing is done for a successful run or when the report count has changed, as that would
  // replace a report already written by this run.
  if (run.ParentSuccess || SaveAsReportsWritten() != reportsBefore) return;
  // Without a failed entry and without an unnamed record there is nothing to list, so no file is
  // written.
  if (EnumCount(run.DoSaveAsCopy() ? "SavedAsCopyFailedFiles" : "SavedAsFailedFiles", 0) == 0 &&
      FilesWithUnnamedRecord(run.DoSaveAsCopy()).empty())
    return;
  // Appending is off, so the report is started anew and describes this run alone.
  SW_PrintSaveAsReport(run.DoSaveAsCopy(), false);
}

}  // namespace

namespace detail {

// The order matters: the save dialogs are switched back before a message can wait for the user,
// and the failure line comes last because closing the start document fills in the name it prints.
// An error in one step skips those after it; the caller catches it.
void EndRun(SaveAsRun& run) {
  EndSaveDialogs(run);
  ShowRunMessage(run);
  // The preference is restored only when it was read. Otherwise the default false would overwrite
  // the user's setting.
  if (run.FolderSearchRulesRead)
    CallMethod(gSwApp, "SetUserPreferenceToggle", 0, run.FolderSearchRulesBefore);
  CloseStartDocNotOpenBefore(run);
  if (!run.ParentSuccess)
    Existing(ThisApp).LogMsg(256,
                             SaveAsText(116) + run.MessageTitle + ":" + kBr + kBr +
                                 SaveAsText(113) + kBr + SaveAsText(114) + kBr + "\"" +
                                 run.SaveAsStartDocName + "\"" + kBr + SaveAsText(115),
                             kSaveAsModule, kProc);
}

}  // namespace detail

// Works in three separately guarded stages: the run itself, its ending and the report of files not
// saved. An error in one stage is reported and the next still runs.
bool SW_SaveAsToNorvane(ObjectRef& StartDocument, std::string& StartDocName, std::int32_t& SelType,
                        bool CopyKnownDocs, bool SaveAsAnyDocs, bool CheckKnownOnly,
                        bool SuppressAllOKMsg, bool ReplaceRefsToSavedAsDocs,
                        bool HandleExtRefdFiles, const Variant& TraverseDown,
                        std::int32_t& TraverseStopLevel) {
  ProcScope scope(kSaveAsModule, kProc,
                  {{"StartDocName", StartDocName},
                   {"SelType", SelType},
                   {"CopyKnownDocs", CopyKnownDocs},
                   {"SaveAsAnyDocs", SaveAsAnyDocs},
                   {"CheckKnownOnly", CheckKnownOnly},
                   {"SuppressAllOKMsg", SuppressAllOKMsg},
                   {"ReplaceRefsToSavedAsDocs", ReplaceRefsToSavedAsDocs},
                   {"HandleExtRefdFiles", HandleExtRefdFiles},
                   {"TraverseDown", TraverseDown.IsMissing() ? Variant("[Missing]") : TraverseDown},
                   {"TraverseStopLevel", TraverseStopLevel}});
  // The run holds references to these four parameters, so what its sections change reaches the
  // caller directly.
  SaveAsRun run(StartDocument, StartDocName, SelType, TraverseStopLevel);
  run.CopyKnownDocs = CopyKnownDocs;
  run.SaveAsAnyDocs = SaveAsAnyDocs;
  run.CheckKnownOnly = CheckKnownOnly;
  run.SuppressAllOKMsg = SuppressAllOKMsg;
  run.ReplaceRefsToSavedAsDocs = ReplaceRefsToSavedAsDocs;
  run.HandleExtRefdFiles = HandleExtRefdFiles;
  run.TraverseDown = TraverseDown;
  // Taken before any work starts, since ReportFilesNotSaved can recognise a report of this run
  // only by the difference.
  const std::int32_t reportsBefore = SaveAsReportsWritten();
  try {
    // With a document its own path replaces the name passed in, and run.StartDocName changes with
    // it. Without one the passed name stays and can still be forwarded.
    if (StartDocument) {
      StartDocName = CStr(CallMethod(StartDocument, "GetPathName"));
      run.DocType = platform::automation::CLng(CallMethod(StartDocument, "GetType"));
    }
    bool unsupported = false;
    clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
    // The run is forwarded when the function's place and the session differ: true against false
    // forwards, two equal values keep it here. This comes before the test for a document, so a run
    // with only a name can be forwarded too.
    if (session.IsAddInFunc("SaveAsToNorvane", unsupported) != session.IsAddInSession())
      run.ParentSuccess = Forward(run);
    else if (!StartDocument)
      run.ParentSuccess = false;
    else if (StartDocName.empty())
      run.ParentSuccess = SaveNeverSavedDocument(run);
    else
      PrepareRun(run);
  } catch (...) {
    scope.ReportError();
    // ParentSuccess starts as true, so an error has to clear it or the run would count as
    // successful.
    run.ParentSuccess = false;
  }
  // The ending has its own guard so that it also follows a failed run and puts back the dialogs
  // and the preference.
  try {
    EndRun(run);
  } catch (...) {
    scope.ReportError();
    // An error in the ending makes the whole run count as failed, even when the saves went
    // through.
    run.ParentSuccess = false;
  }
  // Comes after the ending because that may still turn the run into a failed one. An error here is
  // only reported and leaves the result as it is.
  try {
    ReportFilesNotSaved(run, reportsBefore);
  } catch (...) {
    scope.ReportError();
  }
  // The values are logged after all stages, so names and selection type appear as the caller gets
  // them back, not as they were passed in.
  scope.Var("StartDocName", StartDocName);
  scope.Var("SaveAsStartDocName", run.SaveAsStartDocName);
  scope.Var("ParentSuccess", run.ParentSuccess);
  scope.Var("SaveSuccess", run.SaveSuccess);
  scope.Var("SelType", SelType);
  scope.Var("DoSaveAsCopy", run.DoSaveAsCopy());
  scope.Var("DoSaveAsAll", run.DoSaveAsAll());
  scope.Var("DoSaveAsNone", run.DoSaveAsNone);
  scope.Var("SuppressAllOKMsg", SuppressAllOKMsg);
  scope.Var("ReplaceRefsToSavedAsDocs", ReplaceRefsToSavedAsDocs);
  scope.Var("HandleExtRefdFiles", HandleExtRefdFiles);
  scope.Var("DoTraverseDown", run.DoTraverseDown);
  scope.Var("TraverseStopLevel", TraverseStopLevel);
  scope.Var("TraverseOptions", run.walk.TraverseOptions);
  scope.Var("IdentifyByFileSaveDateMode", run.walk.IdentifyByFileSaveDateMode);
  scope.Var("SaveAsMode", run.walk.SaveAsMode);
  scope.Var("ComponentLoadMode", run.walk.ComponentLoadMode);
  scope.Var("AnyReferencedNotOpen", run.walk.AnyReferencedNotOpen);
  scope.Var("AnyLightweightCompFound", run.walk.AnyLightweightCompFound);
  scope.Var("AnySuppressedCompFound", run.walk.AnySuppressedCompFound);
  scope.Var("SuppressOpenDocsOnFuncInfoDialogShown", run.SuppressOpenDocsOnFuncInfoDialogShown);
  return run.ParentSuccess;
}

}  // namespace nrvsw

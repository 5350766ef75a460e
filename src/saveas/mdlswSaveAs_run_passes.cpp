// The preparation of a save-as run and the pass loop of the start document (mode 0): Norvane's
// values and the CAD system's folder-search preference, the pass settings, and each pass handed
// to the traversal in its save-as purpose.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_run.h"
#include "saveas/mdlswSaveAs_unnamedrecords.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

// Prepares a save-as run and drives its passes over the start document. PrepareRun collects the
// document's data, switches the folder search preference on, reads the settings and then picks
// RunMode0 or RunMode20. Both loops call StartPass before each walk, to reset the results and
// build SaveAsMode, and EvaluatePass after it. What PrepareRun reads holds for the whole run,
// while the results and counters set in StartPass belong to the latest pass.
constexpr std::int32_t kPart = 1, kAssembly = 2, kDrawing = 3;
constexpr std::int32_t kUseFolderSearchRules = 0;
constexpr std::int32_t kSelectComponents = 20;
constexpr std::int32_t kLargestLong = 2147483647;

// Library part, configurations and the Norvane file type decide whether saved components take
// the names of their new records.
void PrepareComponentNaming(SaveAsRun& run, const std::string& extension) {
  clsApp& app = Existing(ThisApp);
  bool wasOpen = true;
  std::string defBasedName;
  std::int32_t defIndex = 0;
  run.DocIsLibraryPart = app.IsLibraryPart(Variant(run.SaveAsStartDocName), run.SaveAsStartDoc,
                                           wasOpen, defBasedName, defIndex);
  const std::int32_t handling = app.EDM_ConfigurationHandling(run.DocType, "");
  // Derived configurations count only when bit 2 or 4 is set: a handling of 1 ignores them, 2 or 5
  // includes them. This can decide whether the file type is looked up for several configurations.
  const bool ignoreDerived = (handling & 6) == 0;
  Variant names, derived, derivedParents;
  const bool severalConfigs = Existing(gSldWorks4EDM)
                                  .GetConfigurationCount(run.StartDocument, ignoreDerived, names,
                                                         derived, derivedParents) > 1;
  const std::string fileType =
      NrvGetFileTypeByExtension(extension, false, severalConfigs, run.DocIsLibraryPart);
  // Result 1 sets all three naming flags through the fallthrough, result 2 only the last two;
  // other results change nothing.
  switch (Existing(gNRV4CAD3D).AutomaticBrowserNameUpdate(fileType, "", -1, "")) {
    case 1: run.UpdateComponentNames = true; [[fallthrough]];
    case 2:
      run.walk.AutoCompNameUpDate = true;
      run.RenameComponent = true;
      break;
    default: break;
  }
}

void SwitchFolderSearchRulesOn(SaveAsRun& run) {
  run.FolderSearchRulesBefore =
      CBool(CallMethod(gSwApp, "GetUserPreferenceToggle", kUseFolderSearchRules));
  // Set only after the read has returned, so that a stored false can be told from a preference
  // that was never read.
  run.FolderSearchRulesRead = true;
  if (!run.FolderSearchRulesBefore)
    CallMethod(gSwApp, "SetUserPreferenceToggle", kUseFolderSearchRules, true);
}

void ReadPassSettings(SaveAsRun& run) {
  // Created before the settings are read, so that Any() at the end covers those requests. The
  // answer gets a field of its own because StartPass replaces FailedRequests; FinishSavePass
  // checks both.
  const FailedNorvaneRequests failed;
  // Zero stands for no limit and becomes the largest 32-bit value before the walk gets it.
  if (run.TraverseStopLevel == 0) run.TraverseStopLevel = kLargestLong;
  run.walk.TraverseStopLevel = run.TraverseStopLevel;
  run.walk.TraversePurpose = kTraverseSaveAs;
  // The starting value for the run; answers to the questions in EvaluateCheckPass and
  // AnswerCheckPass add bits 32 and 1.
  run.walk.ComponentLoadMode = 8;
  // A silent run starts with the save pass unless it only checks; other runs start with a check
  // pass.
  run.DoSaveAsNone = run.CheckKnownOnly || !IsSilentRun(run.CopyKnownDocs);
  run.walk.IdentifyByFileSaveDateMode = CLng(RunConfigValue("TransferCheckAction")) == 1 ? 1 : 0;
  run.walk.TraverseOptions = IsTrueValue(RunConfigValue("AutomaticDrawingImport")) ? 1 : 0;
  run.MessageTitle = SaveAsText(run.CopyKnownDocs ? 202 : 5);
  run.SettingsUnanswered = failed.Any();
}

bool TraverseStartDocument(SaveAsRun& run) {
  Variant key;
  TraverseLevel step{1, run.DoTraverseDown, run.StartDocWasOpen, ""};
  // Remains false for a type other than part, drawing or assembly, so RunMode0 counts the pass as
  // failed.
  bool result = false;
  if (run.DocType == kPart || run.DocType == kDrawing) {
    run.walk.TopDocName.clear();
    result = TraverseDocument(run.SaveAsStartDoc, run.FileNameParts, key, Variant::Missing(),
                              run.DocIsLibraryPart, "", step, run.walk, "");
    // The walk can change the parts, so the name is taken back for later steps such as closing the
    // document.
    run.SaveAsStartDocName = PartOf(run.FileNameParts, 0);
  } else if (run.DocType == kAssembly) {
    run.walk.TopDocName.clear();
    std::string config;
    result =
        TraverseAssembly(run.SaveAsStartDoc, run.SaveAsStartDocName, key, Variant::Missing(),
                         run.DocIsLibraryPart, run.ActiveConfiguration, config, step, run.walk);
  }
  // Once true, the value stays true whatever the walk reports.
  run.StartDocWasOpen = step.DocWasOpen || run.StartDocWasOpen;
  return result;
}

}  // namespace

// A missing argument, or a value of another type such as a number, gives the mode's default.
bool TraverseDownOr(const SaveAsRun& run, bool modeDefault) {
  return run.TraverseDown.Kind() == VarType::Boolean ? run.TraverseDown.AsBool() : modeDefault;
}

void StartPass(SaveAsRun& run, bool resetFlags) {
  // Holds unless the walk finds otherwise. If it stays true, a run that is neither a copy run nor
  // DoSaveAsAll has nothing to do.
  run.walk.AllDocsKnown = Variant(true);
  run.walk.UnknownDocs.clear();
  run.walk.CompInfos.clear();
  run.walk.AnyDocSavedAs = false;
  run.ParentSuccess = true;
  // The refused creations and failed final saves are noted as they stand now. FinishSavePass
  // compares them with the later counts, so failures of earlier passes are not charged to this
  // one.
  run.RefusedCreationsBefore = CreationsRefusedByNorvane();
  run.FailedRequests = FailedNorvaneRequests();
  run.FinalSavesFailedBefore = FinalSavesFailed();
  if (resetFlags) {
    run.walk.AnyLightweightCompFound = false;
    run.walk.AnySuppressedCompFound = false;
    run.walk.AnyReferencedNotOpen = false;
  }
  if (!run.DoSaveAsNone) {
    run.SaveDialogsOn = true;
    EnableSaveAllKnobAndSaveAsDialogs(run.DoSaveAsCopy());
  }
  // FinishSavePass decides by the number of entries in such lists; leftovers would pass for files
  // of this pass.
  for (const char* list :
       {"SavedAsFiles", "SavedAsCopyFiles", "ExtRefsTempEnum", "SavedAsCopyFailedFiles"})
    ClearEnum(list, 0);
  ForgetFilesWithUnnamedRecord();
  // The check pass of a copy run, for example, gets kSaveAsIdentifyOnly and kSaveAsCopyKnown;
  // DoSaveAsAll adds kSaveAsImportUnknown to that.
  std::int32_t mode = run.DoSaveAsNone ? kSaveAsIdentifyOnly : 0;
  mode |= run.DoSaveAsCopy() ? kSaveAsCopyKnown : kSaveAsImportUnknown;
  if (run.DoSaveAsAll()) mode |= kSaveAsCopyKnown | kSaveAsImportUnknown;
  run.walk.SaveAsMode = mode;
}

void PrepareRun(SaveAsRun& run) {
  run.SaveAsStartDoc = run.StartDocument;
  run.StartDocWasOpen = true;
  run.SaveAsStartDocName = run.StartDocName;
  run.FileNameParts = AllFileNameParts(run.StartDocName);
  const std::string extension = GetExtensionByDocType(run.DocType, false);
  run.ActiveConfiguration =
      platform::automation::ObjectIn(CallMethod(run.StartDocument, "GetActiveConfiguration"));
  // Needs SaveAsStartDoc and its name, so it must follow their assignment above. For other main
  // versions the naming flags keep the values they came with.
  if (Existing(ThisApp).EDM_MainVersion() == 5) PrepareComponentNaming(run, extension);
  SwitchFolderSearchRulesOn(run);
  ReadPassSettings(run);
  // SelType is read here before the visits of RunMode20 overwrite it with the type of each
  // selected object.
  if (run.SelType == 0) {
    RunMode0(run);
  } else if (run.SelType == kSelectComponents) {
    RunMode20(run);
  } else {
    run.RunMessage = SaveAsText(112);
  }
}

void RunMode0(SaveAsRun& run) {
  run.DoTraverseDown = TraverseDownOr(run, true);
  while (!run.LoopEnds) {
    StartPass(run, true);
    if (!run.DoSaveAsNone || run.CheckKnownOnly) run.LoopEnds = true;
    // Replaces the true set by StartPass, so it must come after that call and before EvaluatePass,
    // which reads it.
    run.ParentSuccess = TraverseStartDocument(run);
    EvaluatePass(run, false);
  }
  if (!run.RunMessage.empty()) run.TitleSuffix = SaveAsText(16);
}

}  // namespace nrvsw::detail

// The pass loop over the components selected in the start assembly: each selected component's
// file is walked on its own; a component whose model the walk had to load is closed again and
// gets its former suppression state back.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs.h"
#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_run.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswSession.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// Runs the passes over the objects selected in the start assembly. RunMode20 accepts assemblies
// only; RunSelectedPasses then repeats StartPass, VisitAll and EvaluatePass until LoopEnds is set
// or a visit stops the run. VisitSelected finds the file of one selected component and hands it to
// the traversal for its type, or walks the whole start assembly when the selected object yields no
// component. The visits of a pass share run.walk, but each visit clears the three flags for
// references not open, lightweight and suppressed components.
constexpr const char* kProc = "SW_SaveAsToNorvane";
constexpr std::int32_t kPart = 1, kAssembly = 2;
constexpr std::int32_t kSelectComponents = 20;
constexpr std::int32_t kAllMarks = -1;
constexpr std::int32_t kExclamation = 48;
const std::string kBr = kCrLf;

// The start assembly's selection, through the calls of the CAD revision.
struct Selection {
  ObjectRef manager;
  // True from revision 14.0 on, where the calls take a mark argument. Indexes run from 1 to
  // Count() either way.
  bool withMarks = false;

  std::int32_t Count() const {
    return CLng(withMarks ? CallMethod(manager, "GetSelectedObjectCount2", kAllMarks)
                          : CallMethod(manager, "GetSelectedObjectCount"));
  }
  std::int32_t Type(std::int32_t i) const {
    return CLng(withMarks ? CallMethod(manager, "GetSelectedObjectType3", i, kAllMarks)
                          : CallMethod(manager, "GetSelectedObjectType2", i));
  }
  ObjectRef Component(std::int32_t i) const {
    return ObjectIn(withMarks ? CallMethod(manager, "GetSelectedObjectsComponent3", i, kAllMarks)
                              : CallMethod(manager, "GetSelectedObjectsComponent2", i));
  }
};

// Failed lowers ParentSuccess but lets the remaining objects be visited. StopRun leaves the pass
// at once, and EvaluatePass is not reached.
enum class Visit { Done, Failed, StopRun };

// Suppression states 0, 1 and 4 count as unloaded. VisitSelected stops the run for a component
// that is in one of them and has no model.
bool IsUnloadedState(std::int32_t state) { return state == 0 || state == 1 || state == 4; }

void Tell(const std::string& message) {
  Existing(ThisApp).MsgToUser(Variant(message), kSaveAsModule, kProc, kExclamation);
}

bool TraverseStartAssembly(SaveAsRun& run) {
  Variant key;
  std::string config;
  TraverseLevel step{1, run.DoTraverseDown, run.StartDocWasOpen, ""};
  // The start assembly is the top document itself, so a name set by an earlier selected component
  // must not remain.
  run.walk.TopDocName.clear();
  return TraverseAssembly(run.SaveAsStartDoc, run.SaveAsStartDocName, key, Variant::Missing(),
                          run.DocIsLibraryPart, run.ActiveConfiguration, config, step, run.walk);
}

// Walks the component's file, from the model when it is loaded.
bool TraverseSelected(SaveAsRun& run, const ObjectRef& component, ObjectRef& model, bool loaded,
                      std::string& fileName, std::int32_t docType, const std::string& fullName) {
  Variant key;
  TraverseLevel step{1, run.DoTraverseDown, loaded, ""};
  // A loaded component is walked through its model and the active configuration's name. Otherwise
  // model is still null here, and the file is walked by its name.
  if (loaded) {
    Variant parts = Variant::Missing();
    const std::string activeConfig =
        run.ActiveConfiguration ? CStr(GetProperty(run.ActiveConfiguration, "Name")) : "";
    const bool result =
        TraverseComponent(component, model, parts, key, Variant::Missing(), run.DocIsLibraryPart,
                          "", step, run.walk, run.SaveAsStartDoc, activeConfig);
    if (model) run.SaveAsStartDoc = model;
    return result;
  }
  if (docType == kPart) {
    Variant parts = AllFileNameParts(fileName);
    const bool result = TraverseDocument(model, parts, key, Variant::Missing(),
                                         run.DocIsLibraryPart, "", step, run.walk, fullName);
    fileName = PartOf(parts, 0);
    return result;
  }
  if (docType == kAssembly) {
    ObjectRef noConfig;
    std::string config;
    return TraverseAssembly(model, fileName, key, Variant::Missing(), run.DocIsLibraryPart,
                            noConfig, config, step, run.walk);
  }
  // Other document types are not walked and count as success.
  return true;
}

Visit VisitSelected(SaveAsRun& run, const Selection& selection, std::int32_t i) {
  // Cleared for each object, which is why StartPass is called with resetFlags false. After a pass
  // the flags describe the last object visited.
  run.walk.AnyReferencedNotOpen = false;
  run.walk.AnyLightweightCompFound = false;
  run.walk.AnySuppressedCompFound = false;
  run.SelType = selection.Type(i);
  if (run.SelType != kSelectComponents) {
    Tell(SaveAsText(413));
    return Visit::Failed;
  }
  const ObjectRef component = selection.Component(i);
  if (!component) return TraverseStartAssembly(run) ? Visit::Done : Visit::Failed;
  run.ComponentSelected = true;
  ObjectRef model = ObjectIn(CallMethod(component, "GetModelDoc2"));
  // Must be noted before the walk, which can fill model. A model that is set afterwards while
  // loaded is false was opened by the walk and has to be closed again.
  const bool loaded = model != nullptr;
  const std::int32_t stateBefore = GetComponentInfo(component, "", true, false).Suppression;
  if (!loaded && IsUnloadedState(stateBefore)) {
    Tell(SaveAsText(654) + kBr + kBr + SaveAsText(655) + kBr + kBr + SaveAsText(656) + kBr +
         SaveAsText(657) + kBr + SaveAsText(658));
    return Visit::StopRun;
  }
  swComponentInfo record = GetComponentInfo(component, run.SaveAsStartDocName, false, true);
  std::string fileName = record.FullFileName;
  std::int32_t docType = GetDocTypeByFileName(fileName);
  // A loaded model without a file name goes by its title. Its type is asked of the model, because
  // an empty name has no extension to derive it from.
  if (fileName.empty() && loaded) {
    fileName = PartOf(AllFileNameParts(Trim(CStr(CallMethod(model, "GetTitle")))), 0);
    docType = CLng(CallMethod(model, "GetType"));
  }
  const ObjectRef parent = ObjectIn(CallMethod(component, "GetParent"));
  // A component at the top level has no parent, so the start document is its top document.
  run.walk.TopDocName = parent ? CStr(CallMethod(parent, "GetPathName")) : run.StartDocName;
  if (fileName.empty()) return Visit::Failed;
  const bool ok =
      TraverseSelected(run, component, model, loaded, fileName, docType, record.FullName);
  if (model && !loaded) {
    // Read again because the walk may have saved the file under a new name; QuitDoc needs the path
    // the component has now.
    record = GetComponentInfo(component, run.SaveAsStartDocName, false, true);
    model = nullptr;
    Existing(gSldWorks4EDM).QuitDoc(record.FullFileName);
    const std::int32_t stateAfter = GetComponentInfo(component, "", true, false).Suppression;
    if (stateAfter != stateBefore && IsUnloadedState(stateBefore))
      SetComponentSuppression(component, stateBefore);
  }
  return ok ? Visit::Done : Visit::Failed;
}

// Mirrors the first two branches of EvaluateCheckPass and must change together with them. With
// load mode 8 a lightweight or a suppressed component stops the visits; with 40 only a lightweight
// one does.
bool LoadRulesStopObjects(const SaveAsRun& run) {
  const std::int32_t load = run.walk.ComponentLoadMode;
  return (load & 8) &&
         (run.walk.AnyLightweightCompFound || (run.walk.AnySuppressedCompFound && !(load & 32)));
}

// One pass over the selected objects; false when the run is to stop.
bool VisitAll(SaveAsRun& run, const Selection& selection, std::int32_t count) {
  for (std::int32_t i = 1; i <= count; ++i) {
    const Visit visit = VisitSelected(run, selection, i);
    if (visit == Visit::StopRun) {
      run.ParentSuccess = false;
      return false;
    }
    // Leaves the flags as this object set them. Another visit would clear them before
    // EvaluateCheckPass could give its message or question. The test stands before the failure
    // test, so such a stop does not lower ParentSuccess.
    if (LoadRulesStopObjects(run)) break;
    if (visit == Visit::Failed) run.ParentSuccess = false;
  }
  return true;
}

// The passes over the selection; returns early when there is nothing to walk or the run stops.
void RunSelectedPasses(SaveAsRun& run) {
  // Taken once for all passes. It has to come before the walks, since TraverseSelected can point
  // SaveAsStartDoc at a component's model, whose selection would be a different one.
  Selection selection{ObjectIn(GetProperty(run.SaveAsStartDoc, "SelectionManager")),
                      SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()) >= 14.0};
  const std::int32_t count = selection.Count();
  if (count == 0) {
    run.RunMessage = SaveAsText(111);
    return;
  }
  // PrepareComponentNaming may have set all three naming flags. Two or more objects switch off
  // RenameComponent and AutoCompNameUpDate, a single object only UpdateComponentNames.
  if (count > 1) {
    run.RenameComponent = false;
    run.walk.AutoCompNameUpDate = false;
  } else {
    run.UpdateComponentNames = false;
  }
  while (!run.LoopEnds) {
    StartPass(run, false);
    // A save pass and a run that only checks get a single turn. After any other check pass the
    // loop stays open, so that a Yes in EvaluatePass can bring the save pass.
    if (!run.DoSaveAsNone || run.CheckKnownOnly) run.LoopEnds = true;
    if (!VisitAll(run, selection, count)) return;
    EvaluatePass(run, true);
  }
}

}  // namespace

void RunMode20(SaveAsRun& run) {
  if (run.DocType != kAssembly) return;
  // Unless the caller passed a Boolean, the walk does not go down from the selected components;
  // RunMode0 uses true as its default.
  run.DoTraverseDown = TraverseDownOr(run, false);
  RunSelectedPasses(run);
  if (!run.RunMessage.empty()) run.TitleSuffix = SaveAsText(15);
}

}  // namespace nrvsw::detail

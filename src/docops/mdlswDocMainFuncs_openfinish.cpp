// SW_OpenDoc finishing: redraw, drawing rebuild, visibility and activation, and the dependency
// and external-reference lists that the caller asked for.
#include <memory>

#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_opening.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/swExternalFileReferences.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw::detail {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kDrawing = 3;

bool Asked(const Variant* list) { return list && !list->IsMissing(); }

// A document that was open before can be shown here but is not hidden. One that this call opened
// follows flags.Visible both ways: opened visible with the flag false, it is hidden.
void ShowAndActivate(DocOpening& o) {
  const bool visible = CBool(platform::automation::GetProperty(o.doc, "Visible"));
  if (o.WasOpenBefore) {
    if (o.flags.Visible && !o.WasVisibleBefore && !visible)
      platform::automation::SetProperty(o.doc, "Visible", true);
  } else if (visible != o.flags.Visible) {
    platform::automation::SetProperty(o.doc, "Visible", o.flags.Visible);
  }
  // Activation goes by name, so a document without a path is skipped, and so is one that is still
  // hidden after the step above.
  if (o.flags.Activate && !o.CalledByEvent && !o.FullFileName.empty() &&
      CBool(platform::automation::GetProperty(o.doc, "Visible"))) {
    std::int32_t rebuildOptions = 0;
    // The activation's result replaces o.doc and can be null, so code after it must test the
    // reference again.
    o.doc = SW_ActivateDoc(o.FullFileName, false, true, rebuildOptions);
  }
}

// With read-only information the list is asked from the application by file name, otherwise from
// the document itself. searchRulesInOpen starts as false and stays so for a document that was
// already open, since that one skips the open.
Variant Dependencies(const DocOpening& o) {
  if (o.GetReadOnlyInfo) {
    return CallMethod(CadApplication(), "GetDocumentDependencies2", o.FullFileName,
                      o.TraverseDependencies, o.searchRulesInOpen, true);
  }
  return CallMethod(o.doc, "GetDependencies2", o.TraverseDependencies, o.searchRulesInOpen, false);
}

void ListDependencies(DocOpening& o) {
  if (!Asked(o.DocDependencies) && !o.AddDocPathsToSearchRules) return;
  Variant dependencies = Dependencies(o);
  // The search folders alone can be the reason for fetching the list, so the caller's pointer may
  // be null here.
  if (o.DocDependencies) *o.DocDependencies = dependencies;
  if (o.AddDocPathsToSearchRules) {
    std::string previous;
    // AddToSearchFolders is told whether the list was requested with read-only information.
    AddToSearchFolders(o.Folder, dependencies, o.GetReadOnlyInfo, previous);
  }
}

void ListExternalReferences(DocOpening& o) {
  if (!Asked(o.ExtReferences)) return;
  *o.ExtReferences = Variant();
  auto record = std::make_shared<swExternalFileReferences>();
  record->ExternalReferenceName = CallMethod(o.doc, "GetExternalReferenceName");
  // With a count of 0 the record still goes back to the caller, with just the reference name
  // filled in.
  if (CLng(CallMethod(o.doc, "ListExternalFileReferencesCount")) != 0) {
    // Seven output slots that SolidWorks fills; the order of the assignments below must match the
    // order of the method's parameters.
    Args lists(7);
    CallByName(o.doc, "ListExternalFileReferences", InvokeKind::Method, lists);
    record->Model = lists[0];
    record->Component = lists[1];
    record->Feature = lists[2];
    record->DataType = lists[3];
    record->Status = lists[4];
    record->Entity = lists[5];
    record->FeatComp = lists[6];
  }
  *o.ExtReferences = Variant(ObjectRef(record));
}

}  // namespace

// Runs after UpdateFromNorvane, which supplies the ContextORXKEY that selects the rebuild settings
// and the AnyInfoUpDated that suppresses the rebuild. Inside an event neither redraw nor rebuild
// happens.
void FinishOpening(DocOpening& o) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (o.GraphicsRedraw && !o.CalledByEvent)
    session.GraphicsRedraw(o.doc, o.FullFileName, o.ContextORXKEY);
  if (o.RebuildDoc && !o.CalledByEvent && !o.AnyInfoUpDated && o.DocType == kDrawing)
    session.RebuildDoc(o.doc, o.FullFileName, o.ContextORXKEY);
  ShowAndActivate(o);
  // ShowAndActivate may have replaced the document with nothing, and both lists below call its
  // methods.
  if (!o.doc) return;
  ListDependencies(o);
  ListExternalReferences(o);
}

}  // namespace nrvsw::detail

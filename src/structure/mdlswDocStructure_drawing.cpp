// The models shown in the views of all sheets of a drawing.
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "structure/mdlswDocStructure_children.h"
#include "structure/mdlswDocStructure_features.h"

namespace nrvsw {

using detail::kDocStructureModule;
using detail::ObjectIn;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The current sheet's name; empty when there is none.
std::string CurrentSheetName(const ObjectRef& drawing) {
  const ObjectRef sheet = ObjectIn(CallMethod(drawing, "GetCurrentSheet"));
  return sheet ? CStr(CallMethod(sheet, "GetName")) : std::string();
}

// Activates the next sheet until the name no longer changes (the last sheet stays current).
void GoToLastSheet(const ObjectRef& drawing) {
  std::string name = CurrentSheetName(drawing);
  std::string previous;
  do {
    previous = name;
    CallMethod(drawing, "SheetNext");
    name = CurrentSheetName(drawing);
  } while (!name.empty() && name != previous);
}

// A row for each view after the sheet's own first view that shows a model.
void AddViewRows(const ObjectRef& firstView, Variant& rows) {
  for (ObjectRef view = ObjectIn(CallMethod(firstView, "GetNextView")); view;
       view = ObjectIn(CallMethod(view, "GetNextView"))) {
    const std::string model = CStr(CallMethod(view, "GetReferencedModelName"));
    const std::string configuration = CStr(GetProperty(view, "ReferencedConfiguration"));
    const std::string name = CStr(CallMethod(view, "GetName2"));
    if (!model.empty())
      AddItemToArray(
          rows, Variant(SafeArray::Of({Variant(name), Variant(model), Variant(configuration)})));
  }
}

}  // namespace

Variant SW_GetDrawingChildDocuments(const ObjectRef& DrawingDoc) {
  ProcScope scope(kDocStructureModule, "SW_GetDrawingChildDocuments", {}, ScopeLines::None);
  Variant rows;
  if (!DrawingDoc) return rows;
  std::string startSheet;
  // The user's sheet is active again afterwards, also after an error on the way.
  auto restoreSheet = [&] { CallMethod(DrawingDoc, "ActivateSheet", startSheet); };
  try {
    startSheet = CurrentSheetName(DrawingDoc);
    GoToLastSheet(DrawingDoc);
    // Each previous sheet until the first one stays current: its first view is seen again.
    std::string visited;
    for (;;) {
      const ObjectRef firstView = ObjectIn(CallMethod(DrawingDoc, "GetFirstView"));
      if (!firstView) break;
      const std::string firstName = CStr(CallMethod(firstView, "GetName2"));
      if (firstName == visited) break;
      AddViewRows(firstView, rows);
      visited = firstName;
      CallMethod(DrawingDoc, "SheetPrevious");
    }
    restoreSheet();
  } catch (...) {
    scope.ReportError();
    ResumeNext(restoreSheet);
  }
  return rows;
}

}  // namespace nrvsw

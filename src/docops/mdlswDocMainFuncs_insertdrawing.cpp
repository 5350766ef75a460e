// The drawing helpers of inserting documents: the choice of a model's named view, the projection
// of the current sheet and the views that an insertion placed on it.
#include "app/clsApp.h"
#include "dialogs/frmSwModelViews.h"
#include "dialogs/mdlDialogs.h"
#include "docops/mdlswDocMainFuncs_inserting.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kExclamation = 48;
// Values of a view's Type that IsInsertedView accepts: 4 or 6 after standard views were created, 7
// after a named view was.
constexpr std::int32_t kProjectedView = 4;
constexpr std::int32_t kStandardView = 6;
constexpr std::int32_t kNamedView = 7;

// Does no range check of its own; callers test LastIndexOf first.
double ValueAt(const Variant& values, std::int32_t index) {
  return CDbl(values.AsArray().At(index));
}

// A named view of the model placed at the point: the view's position x, y is the point's.
bool PlacedAt(const Variant& position, const Variant& point) {
  // Both lists are tested before any element is read, so a missing position or point counts as no
  // match instead of raising an error.
  if (IsEmptyOrUnDim(position) || IsEmptyOrUnDim(point)) return false;
  // The position must hold exactly two values, while the point may carry more: its z is not
  // compared.
  if (LastIndexOf(position) != 1 || LastIndexOf(point) < 1) return false;
  // The comparison is exact, without tolerance: point (0.1, 0.2, 0) matches position (0.1, 0.2)
  // but not (0.1, 0.21).
  return ValueAt(point, 0) == ValueAt(position, 0) && ValueAt(point, 1) == ValueAt(position, 1);
}

bool IsInsertedView(const ObjectRef& view, const std::string& ModelFullName,
                    const Variant& InsertionPoint, bool NamedView) {
  const std::string model = CStr(CallMethod(view, "GetReferencedModelName"));
  // A view without a model never matches, even when ModelFullName is empty too.
  if (model.empty() || model != ModelFullName) return false;
  const std::int32_t type = CLng(GetProperty(view, "Type"));
  const Variant position = GetProperty(view, "Position");
  // Standard and projected views are told by type alone, because their creation call is given no
  // insertion point to compare with.
  if (!NamedView) return type == kProjectedView || type == kStandardView;
  return type == kNamedView && PlacedAt(position, InsertionPoint);
}

}  // namespace

bool SelectNamedView(const ObjectRef& ModelDoc, std::string& ViewName) {
  constexpr auto kProc = "SelectNamedView";
  ProcScope scope(kDocMainFuncsModule, kProc, {}, ScopeLines::None);
  try {
    clsApp& app = Existing(ThisApp);
    const Variant names = CallMethod(ModelDoc, "GetModelViewNames");
    if (IsEmptyOrUnDim(names)) {
      // Without named views there is nothing to choose: the user is told, and the false result
      // makes IntoDrawing end the run.
      app.MsgToUser(Variant(app.Text(370)), kDocMainFuncsModule, kProc, kExclamation,
                    Variant(app.Text(361)));
      return false;
    }
    frmSwModelViews& dialog = SwModelViewsForm();
    // ViewName is overwritten before the cancel state is read, so callers must go by the return
    // value and not by a filled name.
    ViewName = dialog.SetForm(names);
    Existing(gSldWorks4EDM).Front();
    return !dialog.Canceled();
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

bool IsFirstAngleProjection(const ObjectRef& Drawing) {
  constexpr auto kProc = "IsFirstAngleProjection";
  ProcScope scope(kDocMainFuncsModule, kProc, {}, ScopeLines::None);
  try {
    const ObjectRef sheet = CallMethod(Drawing, "GetCurrentSheet").AsObject();
    const Variant properties = CallMethod(sheet, "GetProperties");
    // The projection flag is the fifth value, hence the last index of at least 4; any nonzero
    // value means first angle.
    if (!IsEmptyOrUnDim(properties) && LastIndexOf(properties) >= 4)
      return ValueAt(properties, 4) != 0;
    clsApp& app = Existing(ThisApp);
    app.MsgToUser(Variant(app.Text(377) + "\r\n" + app.Text(378)), kDocMainFuncsModule, kProc,
                  kExclamation, Variant(app.Text(376)));
    // The caller can't tell this false from a third-angle sheet: IntoDrawing goes on with
    // Create3rdAngleViews2 in both cases.
    return false;
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

ObjectRef GetInsertedModelViewFromCurrentDrawingSheet(const ObjectRef& Drawing,
                                                      const std::string& ModelFullName,
                                                      const Variant& InsertionPoint,
                                                      const ObjectRef& PreviousView,
                                                      bool NamedView) {
  ProcScope scope(kDocMainFuncsModule, "GetInsertedModelViewFromCurrentDrawingSheet", {},
                  ScopeLines::None);
  ObjectRef view;
  try {
    if (!Drawing) return nullptr;
    // Passing the last result back as PreviousView continues the walk behind it, which is how
    // IntoDrawing visits the matching views one after another.
    view = PreviousView ? CallMethod(PreviousView, "GetNextView").AsObject()
                        : CallMethod(Drawing, "GetFirstView").AsObject();
    while (view) {
      if (IsInsertedView(view, ModelFullName, InsertionPoint, NamedView)) return view;
      view = CallMethod(view, "GetNextView").AsObject();
    }
  } catch (...) {
    scope.ReportError();
  }
  // A walk that runs out of views leaves Nothing here, and that ends the caller's loop.
  return view;
}

}  // namespace nrvsw::detail

// The display mode of a drawing's views, set before the drawing is printed (and not restored).
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"

namespace nrvsw {

using detail::IsSomething;
using detail::kDocMainFuncsModule;
using platform::automation::CallMethod;
using platform::automation::Variant;

// Walks the chain that starts at GetFirstView and ends when GetNextView yields nothing, setting
// the mode on one view after another. The Success it records is the result of the last view
// visited and stays false when the drawing is missing or has no views.
void SetDrwViewsDisplayMode(const Variant& DrawingDoc, const std::string& DrawingFullName,
                            std::int32_t DrwViewDisplayMode) {
  ProcScope scope(
      kDocMainFuncsModule, "SetDrwViewsDisplayMode",
      {{"DrawingFullName", DrawingFullName}, {"DrwViewDisplayMode", DrwViewDisplayMode}});
  bool success = false;
  try {
    if (IsSomething(DrawingDoc)) {
      Variant view = CallMethod(DrawingDoc.AsObject(), "GetFirstView");
      while (IsSomething(view)) {
        std::string viewName = platform::automation::CStr(CallMethod(view.AsObject(), "GetName2"));
        // A view that refuses the mode does not stop the others.
        success = SetDrwViewDisplayMode(view, viewName, DrwViewDisplayMode);
        // The next view can only be asked of the current one, so this comes after the work on it.
        // SetDrwViewDisplayMode catches its own errors; an error from GetName2 or GetNextView ends
        // the walk.
        view = CallMethod(view.AsObject(), "GetNextView");
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Success", success);
}

// True when the view is already in the wanted mode or accepts it; a missing view or a caught error
// gives false.
bool SetDrwViewDisplayMode(const Variant& DrwView, const std::string& DrwViewName,
                           std::int32_t DrwViewDisplayMode) {
  ProcScope scope(kDocMainFuncsModule, "SetDrwViewDisplayMode",
                  {{"DrwViewName", DrwViewName}, {"DrwViewDisplayMode", DrwViewDisplayMode}});
  bool success = false;
  // Declared outside the try so that the closing report can show the previous mode, or an empty
  // value when it was never read.
  Variant oldMode;
  try {
    if (IsSomething(DrwView)) {
      oldMode = CallMethod(DrwView.AsObject(), "GetDisplayMode2");
      if (platform::automation::CLng(oldMode) == DrwViewDisplayMode) {
        success = true;
      } else {
        // The mode of the view itself (not its parent's), the other two options off.
        success = platform::automation::CBool(CallMethod(DrwView.AsObject(), "SetDisplayMode3",
                                                         false, DrwViewDisplayMode, false, false));
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("DrwViewName", DrwViewName);
  scope.Var("DrwViewDisplayMode", DrwViewDisplayMode);
  scope.Var("DrwViewOldDisplayMode", oldMode);
  scope.Var("Success", success);
  return success;
}

}  // namespace nrvsw

// A component's suppression state changed, a refusal shown to the user.
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswDocErrors.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using detail::ReportedStep;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;

namespace {
// The suppression call's answer for a change made.
constexpr std::int32_t kChangeOk = 2;
}  // namespace

// Answers the state read back from the component, not the one asked for, so a caller learns of a
// refused change by comparing the two. Without a component the answer is 0, which is also the
// state of a suppressed one.
std::int32_t SetComponentSuppression(const ObjectRef& Component, std::int32_t SetSuppression) {
  constexpr auto kProc = "SetComponentSuppression";
  ProcScope scope(kCompFuncsModule, kProc, {{"SetSuppression", SetSuppression}});
  std::int32_t OldSuppression = 0;
  std::int32_t NewSuppression = 0;
  if (Component) {
    ReportedStep(scope, [&] { OldSuppression = CLng(CallMethod(Component, "GetSuppression")); });
    // A component already in the wanted state is not touched.
    if (OldSuppression == SetSuppression) {
      NewSuppression = OldSuppression;
    } else {
      ReportedStep(scope, [&] {
        const std::int32_t answer = CLng(CallMethod(Component, "SetSuppression2", SetSuppression));
        // Only answers from 0 upwards other than 2 go to the error handler; 1, for example, is
        // shown to the user with the component's name and path, while a negative answer passes
        // without a message.
        if (answer >= 0 && answer != kChangeOk)
          SuppressionErrorHandler(answer, CStr(GetProperty(Component, "Name2")),
                                  CStr(CallMethod(Component, "GetPathName")), kProc);
      });
      // Read again because the call may have left the component in its former state.
      ReportedStep(scope, [&] { NewSuppression = CLng(CallMethod(Component, "GetSuppression")); });
    }
  }
  scope.Var("SetSuppression", SetSuppression);
  scope.Var("OldSuppression", OldSuppression);
  scope.Var("NewSuppression", NewSuppression);
  return NewSuppression;
}

}  // namespace nrvsw

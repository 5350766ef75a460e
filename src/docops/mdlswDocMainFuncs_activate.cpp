// Making an open document the active one.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswDocErrors.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CLng;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

ObjectRef SW_ActivateDoc(const std::string& swDocFullName, bool Silent,
                         bool EditRebuildOnDocNeedsRebuildWarning, std::int32_t& RebuildOptions) {
  constexpr auto kProc = "SW_ActivateDoc";
  ProcScope scope(detail::kDocMainFuncsModule, kProc,
                  {{"swDocFullName", swDocFullName},
                   {"Silent", Silent},
                   {"EditRebuildOnDocNeedsRebuildWarning", EditRebuildOnDocNeedsRebuildWarning},
                   {"RebuildOptions", RebuildOptions}});
  // Declared outside the try block, so that a document obtained before an error is still returned
  // after it.
  ObjectRef doc;
  bool success = false;
  std::int32_t errors = 0;
  try {
    const ObjectRef app = detail::CadApplication();
    if (app && !swDocFullName.empty()) {
      // The call writes its error value into the third argument, not into the local variable; it
      // has to be read back from args[2] afterwards.
      Args args{Variant(swDocFullName), Variant(Silent), Variant(errors)};
      const Variant answer = CallByName(app, "ActivateDoc2", InvokeKind::Method, args);
      if (answer.IsObject()) doc = answer.AsObject();
      errors = CLng(args[2]);
      if (errors != 0) {
        // The handler needs a document type even when no document came back; 0 stands in for it
        // then.
        std::int32_t docType = doc ? CLng(platform::automation::CallMethod(doc, "GetType")) : 0;
        FileActivateErrorHandler(errors, doc, swDocFullName, docType,
                                 EditRebuildOnDocNeedsRebuildWarning, RebuildOptions, kProc);
      } else {
        // Success is for the exit log alone and needs both no error value and a document. After a
        // reported error it stays false, although doc may still be returned.
        success = doc != nullptr;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("Success", success);
  scope.Var("FileActivateErrors", errors);
  return doc;
}

}  // namespace nrvsw

// Loading a file of another format through the CAD application's load calls.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswDocErrors.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
// The import data object: none, so that the CAD system takes its own import settings.
Variant NoImportData() { return Variant(ObjectRef()); }
}  // namespace

bool SW_LoadFile3(const std::string& fileName, const std::string& ArgString) {
  ProcScope scope(detail::kDocMainFuncsModule, "SW_LoadFile3", {}, ScopeLines::None);
  try {
    return CBool(platform::automation::CallMethod(detail::CadApplication(), "LoadFile3", fileName,
                                                  ArgString, NoImportData()));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

ObjectRef SW_LoadFile4(const std::string& fileName, const std::string& ArgString) {
  constexpr auto kProc = "SW_LoadFile4";
  ProcScope scope(detail::kDocMainFuncsModule, kProc, {}, ScopeLines::None);
  ObjectRef doc;
  try {
    Args args{Variant(fileName), Variant(ArgString), NoImportData(), Variant(std::int32_t{0})};
    const Variant answer =
        CallByName(detail::CadApplication(), "LoadFile4", InvokeKind::Method, args);
    if (answer.IsObject()) doc = answer.AsObject();
    const std::int32_t errors = CLng(args[3]);
    // Open options 0: the handler shows its message.
    if (errors != 0) FileOpenErrorHandler(errors, 0, nullptr, fileName, kProc);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return doc;
}

}  // namespace nrvsw

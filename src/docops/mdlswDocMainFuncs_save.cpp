// Saving a document in place.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswDocErrors.h"

namespace nrvsw {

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
}  // namespace

// FileSaveError and FileSaveWarning go both ways: their incoming values are passed to Save3 and
// they are overwritten once it has returned. They keep the caller's values when no CAD session is
// attached or swDoc is empty, so a false result can come with both codes unchanged.
bool SW_SaveDoc(ObjectRef& swDoc, std::int32_t FileSaveOptions, std::int32_t& FileSaveError,
                std::int32_t& FileSaveWarning) {
  constexpr auto kProc = "SW_SaveDoc";
  ProcScope scope(detail::kDocMainFuncsModule, kProc, {{"FileSaveOptions", FileSaveOptions}});
  bool saved = false;
  std::string fullName;
  try {
    if (!detail::CadApplication()) {
      // swDoc is the caller's own reference, so this also empties the caller's variable.
      swDoc = nullptr;
    } else if (swDoc) {
      // Read before the save, so that both handlers and the exit line have the name even if a
      // later call fails.
      fullName = CStr(CallMethod(swDoc, "GetPathName"));
      // The CAD system saves a hidden drawing only once it is shown.
      if (CLng(CallMethod(swDoc, "GetType")) == kDrawing &&
          !CBool(platform::automation::GetProperty(swDoc, "Visible"))) {
        platform::automation::SetProperty(swDoc, "Visible", true);
      }
      // Save3 hands its two codes back through this array, at positions 1 and 2; the order must
      // match the reads below.
      Args args{Variant(FileSaveOptions), Variant(FileSaveError), Variant(FileSaveWarning)};
      saved = CBool(CallByName(swDoc, "Save3", InvokeKind::Method, args));
      FileSaveError = CLng(args[1]);
      FileSaveWarning = CLng(args[2]);
      if (FileSaveWarning != 0) {
        FileSaveWarningHandler(FileSaveWarning, FileSaveOptions, fullName, "", kProc);
      }
      // Tested apart from the warning: one save can call both handlers, and neither changes the
      // result.
      if (FileSaveError != 0) {
        FileSaveErrorHandler(FileSaveError, FileSaveOptions, fullName, "", kProc);
      }
    }
  } catch (...) {
    // An error raised after Save3 has answered, for instance in a handler, leaves saved as Save3
    // set it.
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("SaveSuccess", saved);
  scope.Var("swDocFullName", fullName);
  return saved;
}

}  // namespace nrvsw

// The results of a component's suppression change and of a component replacement.
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "session/SessionApp.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswDocErrors_state.h"

namespace nrvsw {

using detail::DocText;
using detail::kDocErrorsModule;

namespace {
// The CAD system's success codes of the two calls.
constexpr std::int32_t kSuppressionDone = 2;
constexpr std::int32_t kReplaceDone = 1;
}  // namespace

void SuppressionErrorHandler(std::int32_t ResultCode, const std::string& CompName,
                             const std::string& CompFile, const std::string& Heading) {
  constexpr auto kProc = "SuppressionErrorHandler";
  ProcScope scope(kDocErrorsModule, kProc, {}, ScopeLines::None);
  try {
    if (ResultCode == kSuppressionDone) return;
    const std::string heading =
        Heading + ": " + DocText(403) + " " + CompName + " [" + detail::ShownName(CompFile) + "]";
    std::string msg;
    switch (ResultCode) {
      case 0: msg = DocText(404); break;
      case 1: msg = DocText(405); break;
      case 3: msg = DocText(406); break;
      default: break;
    }
    detail::ShowDocMessage(heading, msg, kProc, vbCritical);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

void ReplaceComponentErrorHandler(std::int32_t ResultCode, const std::string& CurrentFile,
                                  const std::string& NewFile, const std::string& Heading) {
  constexpr auto kProc = "ReplaceComponentErrorHandler";
  ProcScope scope(kDocErrorsModule, kProc, {}, ScopeLines::None);
  try {
    if (ResultCode == kReplaceDone) return;
    const std::string heading = Heading + ": " + DocText(396) + " " +
                                detail::ShownName(CurrentFile) + " -> " + GetFileName(NewFile);
    // Codes 0 and 2 to 7 have texts 397 to 403 in order.
    const std::string msg = ResultCode == 0                      ? DocText(397)
                            : ResultCode >= 2 && ResultCode <= 7 ? DocText(396 + ResultCode)
                                                                 : std::string();
    detail::ShowDocMessage(heading, msg, kProc, vbCritical);
    // The message box logs its text itself only where messages to the user are logged.
    if (!platform::automation::CBool(SessionApp().NeedLog(NrvLogMsgToUser))) {
      detail::LogDocMessage(heading, msg, kProc);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

}  // namespace nrvsw

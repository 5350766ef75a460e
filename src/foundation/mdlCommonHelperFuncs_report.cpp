/*
 * Forwards caught errors and user messages to the application-wide handlers under the single
 * module name kHelperModule, so that helpers spread over several sources report as one module,
 * told apart by their procedure names.
 */
#include "foundation/mdlCommonHelperFuncs_report.h"

#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"

namespace nrvsw::detail {

using platform::automation::Variant;

void ReportHelperError(const std::string& procName) { ReportCaughtError(kHelperModule, procName); }

std::string WithCallerName(const std::string& procName, const std::string& callerName) {
  return procName + " ( <- " + callerName + ")";
}

std::int32_t HelperMsgToUser(const std::string& msg, const std::string& procName,
                             std::int32_t buttons, const Variant& title) {
  return App_MsgToUser(Variant(msg), kHelperModule, procName, buttons, title);
}

}  // namespace nrvsw::detail

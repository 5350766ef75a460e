/*
 * Small helpers for the record-key lookups: the main version from the shared connection state, the
 * test for a "no record" answer, and the trace for an unsuited version.
 */
#include "nrvrecords/mdlNrvUseFuncs_detail.h"

#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

std::int32_t CurrentNrvMainVersion() { return NrvState().globals.NrvMainVersion; }

bool IsNoRecordKey(const std::string& key) {
  const std::string upper = platform::automation::UCase(key);
  // "False" matches after upper-casing, but the whole text must match.
  return upper.empty() || upper == "FALSE";
}

void TraceKeyNeedsMainVersion5(const char* procName) {
  const std::string text = ConnText(54);
  if (!text.empty()) NRV_LogMsg(NrvLogMsgToUser, text, kNrvUseFuncsModule, procName);
}

}  // namespace nrvsw::detail

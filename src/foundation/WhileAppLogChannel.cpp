/*
 * Pairs a log function that drops its line when the application object is absent with the central
 * error handler, which is called without that check.
 */
#include "foundation/WhileAppLogChannel.h"

#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"

namespace nrvsw {

namespace {
void LogWhileAppExists(std::int32_t condition, const LogText& msg, const std::string& module,
                       const std::string& proc) {
  if (AppExists()) App_LogMsg(condition, msg, module, proc);
}
}  // namespace

const LogChannel& WhileAppLogChannel() {
  // Built on the first call; later callers share the same channel.
  static const LogChannel channel{&LogWhileAppExists, &CentralErrorHandler};
  return channel;
}

}  // namespace nrvsw

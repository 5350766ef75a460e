/*
 * Keeps the log handler's mode and its one state object, made on first use and never destroyed,
 * and resets both together.
 */
#include "foundation/mdlAppLogHandler_state.h"

#include "foundation/mdlAppLogHandler.h"

namespace nrvsw::detail {

constinit std::int32_t appLogMode = 0;

LogHandlerState& LogHandler() {
  static auto* state = new LogHandlerState();
  return *state;
}

void ResetLogHandler() {
  LogHandler() = LogHandlerState();
  appLogMode = 0;
}

}  // namespace nrvsw::detail

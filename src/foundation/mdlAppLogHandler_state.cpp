#include "foundation/mdlAppLogHandler_state.h"

namespace nrvsw::detail {

LogHandlerState& LogHandler() {
  static auto* state = new LogHandlerState();
  return *state;
}

}  // namespace nrvsw::detail

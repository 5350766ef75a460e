#include "foundation/mdlAppLogHandler_state.h"

#include "foundation/mdlAppLogHandler.h"

namespace nrvsw::detail {

namespace {
constexpr std::int32_t kFreshMode = 0;
}  // namespace

constinit const std::int32_t* appLogMode = &kFreshMode;

LogHandlerState& LogHandler() {
  static auto* state = [] {
    auto* made = new LogHandlerState();
    appLogMode = &made->logMode;
    return made;
  }();
  return *state;
}

}  // namespace nrvsw::detail

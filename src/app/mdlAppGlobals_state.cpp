#include "app/mdlAppGlobals_state.h"

#include "app/mdlAppGlobals.h"

namespace nrvsw {

bool gAppDebug = false;
std::int32_t EDM_DefaultConnectType = 0;

namespace detail {
AppGlobalsState& AppGlobals() {
  static auto* state = new AppGlobalsState();
  return *state;
}
}  // namespace detail

}  // namespace nrvsw

#include "nrv/mdlNrvConnect_state.h"

namespace nrvsw::detail {

NrvConnectState& NrvState() {
  // Never destroyed: the objects it may still hold must not run their clean-up at process exit.
  static auto* state = new NrvConnectState;
  return *state;
}

}  // namespace nrvsw::detail

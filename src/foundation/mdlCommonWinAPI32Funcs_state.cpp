/*
 * Creates the module's state on first use and never destroys it, so references stay valid.
 */
#include "foundation/mdlCommonWinAPI32Funcs_state.h"

namespace nrvsw::detail {

WinApi32FuncsState& WinApi32Funcs() {
  static auto* state = new WinApi32FuncsState();
  return *state;
}

}  // namespace nrvsw::detail

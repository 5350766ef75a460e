#include "dde/mdlDDE_state.h"

#include "dde/clsDDE.h"
#include "dde/frmDDETimer.h"

namespace nrvsw::detail {

DdeState& Dde() {
  static auto* state = new DdeState;  // lives as long as the library
  return *state;
}

void ResetDdeState() {
  auto current = std::move(Dde().current);
  current.reset();
  frmDDETimer::Unload();
  Dde() = DdeState{};
}

}  // namespace nrvsw::detail

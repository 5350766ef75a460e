/*
 * Creates the module's state on the heap and never deletes it, so it outlives static destruction,
 * and tests Norvane's connection.
 */
#include "app/mdlAppMainFuncs_state.h"

#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"

namespace nrvsw::detail {

AppMainFuncsState& AppMainFuncs() {
  static auto* state = new AppMainFuncsState();
  return *state;
}

bool NorvaneConnected() { return gNRV4CAD3D && gNRV4CAD3D->ConnectType() != NrvNoConnection; }

}  // namespace nrvsw::detail

// The connection module fills the call-layer slots through which the connection object reaches
// it. Slots that a test already filled with doubles stay as they are.
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_install.h"

namespace nrvsw {

void InstallNrvCallLayer() {
  auto& hooks = TheNrvCallLayer();
  if (!hooks.NrvConnect) hooks.NrvConnect = NrvConnect;
  if (!hooks.NrvDisConnect) hooks.NrvDisConnect = NrvDisConnect;
  if (!hooks.NrvPrep) hooks.NrvPrep = NrvPrep;
}

}  // namespace nrvsw

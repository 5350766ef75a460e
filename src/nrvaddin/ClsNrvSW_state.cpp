/*
 * Defines the two shared pointers, both empty at load; the reset drops the add-in before the
 * connection.
 */
#include "nrvaddin/ClsNrvSW_state.h"

#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/NrvAddIn.h"

namespace nrvsw {

std::shared_ptr<NrvAddIn> gNrvSwAddIn;
std::shared_ptr<NRV4CAD3D> gNrvSwConnection;

namespace detail {
void ResetClsNrvSW() {
  gNrvSwAddIn = nullptr;
  gNrvSwConnection = nullptr;
}
}  // namespace detail

}  // namespace nrvsw

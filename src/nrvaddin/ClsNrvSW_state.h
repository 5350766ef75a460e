#pragma once
// What all ClsNrvSW instances of the library share: the SolidWorks add-in object (its only strong
// reference, so dropping it ends the add-in and the application object it started) and the
// connection object that the add-in takes over as the library's.
#include <memory>

namespace nrvsw {

class NrvAddIn;
class NRV4CAD3D;

extern std::shared_ptr<NrvAddIn> gNrvSwAddIn;
extern std::shared_ptr<NRV4CAD3D> gNrvSwConnection;

namespace detail {
// Back to the library's load state; the owner has finished both objects before.
void ResetClsNrvSW();
}  // namespace detail

}  // namespace nrvsw

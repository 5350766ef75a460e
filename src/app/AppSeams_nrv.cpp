// The connection slots of the application core, filled with the connection layer's classes.
#include "app/AppSeams.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/clsNrvEventListener.h"

namespace nrvsw {

using platform::automation::ObjectRef;

void InstallNrvConnectionClasses() {
  auto& neighbours = TheAppSeams();
  neighbours.NewNRV4CAD3D = [] { return std::shared_ptr<INRV4CAD3D>(NRV4CAD3D::New()); };
  neighbours.NewNrvEventListener = [](const std::shared_ptr<INRV4CAD3D>& connection) -> ObjectRef {
    auto listener = clsNrvEventListener::New();
    listener->SetEvents(std::dynamic_pointer_cast<NRV4CAD3D>(connection));
    return listener;
  };
}

}  // namespace nrvsw

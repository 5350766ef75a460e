#include "nrv/INRV4CAD3D.h"

namespace nrvsw {

std::shared_ptr<INRV4CAD3D> gNRV4CAD3D;

}  // namespace nrvsw

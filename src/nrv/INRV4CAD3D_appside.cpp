// The connection members of the application core's start, stop and CAD side that a connection
// object may lack: each raises error 438.
#include "nrv/INRV4CAD3D.h"

#include "platform/automation/Error.h"

namespace nrvsw {

namespace {
[[noreturn]] void NotSupported(const char* member) {
  platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty,
                              "NRV4CAD3D",
                              std::string("Object doesn't support this property or method: ") + member);
}
}  // namespace

void INRV4CAD3D::SetAppDebug(bool) { NotSupported("AppDebug"); }
void INRV4CAD3D::Finish() { NotSupported("Finish"); }
std::string INRV4CAD3D::Icon() { NotSupported("Icon"); }
std::string INRV4CAD3D::Helpfile() { NotSupported("Helpfile"); }
bool INRV4CAD3D::ForceVisibleDocOnOpening(const std::string&, const std::string&) {
  NotSupported("ForceVisibleDocOnOpening");
}

}  // namespace nrvsw

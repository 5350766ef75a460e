// The members of the connection object (those the foundation, the definitions and the
// application core call) that a connection may lack: each raises error 438, so a
// caller never takes a missing member for an answer.
#include "nrv/INRV4CAD3D.h"

#include "platform/automation/Error.h"

namespace nrvsw {

namespace {
[[noreturn]] void NotSupported(const char* member) {
  platform::automation::RaiseNotSupported("NRV4CAD3D", member);
}
}  // namespace

bool INRV4CAD3D::GetConnection(std::int32_t&, bool&) { NotSupported("GetConnection"); }
std::string INRV4CAD3D::TransferDataFile(std::string&) { NotSupported("TransferDataFile"); }
std::string INRV4CAD3D::DefineGuiFile(std::string&) { NotSupported("DefineGuiFile"); }
std::string INRV4CAD3D::Prep(const std::string&, const std::string&, std::int32_t, bool,
                             const std::string&, const std::string&, std::int32_t,
                             const std::string&, const std::string&) {
  NotSupported("Prep");
}
bool INRV4CAD3D::IsOxaAddIn() { NotSupported("IsOxaAddIn"); }
std::string INRV4CAD3D::OxaAppProgID() { NotSupported("OxaAppProgID"); }
std::int32_t INRV4CAD3D::OxaCall(const std::string&, const std::string&,
                                 const platform::automation::Variant&, std::int32_t, bool,
                                 const std::string&, const std::string&, std::int32_t) {
  NotSupported("OxaCall");
}

void INRV4CAD3D::SetAppDebug(bool) { NotSupported("AppDebug"); }
void INRV4CAD3D::Finish() { NotSupported("Finish"); }
std::string INRV4CAD3D::Icon() { NotSupported("Icon"); }
std::string INRV4CAD3D::Helpfile() { NotSupported("Helpfile"); }
bool INRV4CAD3D::ForceVisibleDocOnOpening(const std::string&, const std::string&) {
  NotSupported("ForceVisibleDocOnOpening");
}

}  // namespace nrvsw

#pragma once
// Fills the empty call-layer slots of the connection object with the connection module's
// connect and call procedures.
namespace nrvsw {
void InstallNrvCallLayer();
}  // namespace nrvsw

#include "library_load.h"

#include "dialogs/mdlDialogs.h"
#include "nrv/NRV4CAD3D.h"
#include "session/SessionNeighbours.h"

namespace nrvsw {

void InstallSharedClasses() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  InstallNrvConnectionClasses();
  InstallSessionProcedures();
  InstallDialogs();
}

}  // namespace nrvsw

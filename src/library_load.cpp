#include "library_load.h"

#include "nrv/NRV4CAD3D.h"
#include "session/clsSldWorks4EDM.h"

namespace nrvsw {

void InstallSharedClasses() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  InstallNrvConnectionClasses();
  InstallSessionClasses();
}

}  // namespace nrvsw

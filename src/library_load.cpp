#include "library_load.h"

#include "nrv/NRV4CAD3D.h"
#include "session/SessionNeighbours.h"
#include "nrvrecords/mdlNrvRecords_install.h"

namespace nrvsw {

void InstallSharedClasses() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  InstallNrvConnectionClasses();
  InstallSessionProcedures();
  InstallNrvRecordFunctions();
}

}  // namespace nrvsw

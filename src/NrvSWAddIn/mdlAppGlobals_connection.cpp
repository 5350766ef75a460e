// The add-in library's own step of the first Norvane connection.
#include "app/mdlAppGlobals.h"

namespace nrvsw {

// The add-in keeps no job-server settings of its own.
void AppEDM_ReadJobServerSettings() {}

}  // namespace nrvsw

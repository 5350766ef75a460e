// The session reaches the template reload through its slot.
#include "docops/mdlswDocMainFuncs.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

void InstallDrawingsFromModels() {
  TheDocOperations().SW_ReloadDrawingTemplate = SW_ReloadDrawingTemplate;
}

}  // namespace nrvsw

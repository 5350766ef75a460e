#include "docmgr/DocMgrClasses.h"

#include "docmgr/clsSwDocMgr.h"
#include "session/SessionNeighbours.h"

namespace nrvsw {

void InstallDocMgrClasses() {
  auto& slot = TheSessionNeighbours().NewSwDocMgr;
  if (!slot) slot = [] { return platform::automation::ObjectRef(clsSwDocMgr::New()); };
}

}  // namespace nrvsw

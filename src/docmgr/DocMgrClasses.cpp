/*
 * Puts a factory into an empty session slot; clsSwDocMgr::New runs when the slot is called.
 */
#include "docmgr/DocMgrClasses.h"

#include "docmgr/clsSwDocMgr.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

void InstallDocMgrClasses() {
  auto& slot = TheSessionFunctionSeams().NewSwDocMgr;
  if (!slot) slot = [] { return platform::automation::ObjectRef(clsSwDocMgr::New()); };
}

}  // namespace nrvsw

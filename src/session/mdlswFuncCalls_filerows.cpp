/*
 * Registers the file rows group by group: documents first, then references, then Document Manager.
 */
#include "session/mdlswFuncCalls_filerows.h"

#include "session/mdlswFuncCalls_rows.h"

namespace nrvsw {

void InstallFileFuncRows() {
  detail::InstallDocumentFileRows();
  detail::InstallReferenceFileRows();
  detail::InstallDocMgrFileRows();
}

}  // namespace nrvsw

// The session reaches the new documents and the sheet-format choice through its slots.
#include "docops/mdlswDocMainFuncs.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

void InstallNewDocuments() {
  auto& slots = TheDocOperations();
  slots.SW_NewDoc2 = SW_NewDoc2;
  slots.SW_SelectSheetFormat = SW_SelectSheetFormat;
}

}  // namespace nrvsw

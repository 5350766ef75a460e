// The session reaches the document primitives through its slots.
#include "docops/mdlswDocMainFuncs.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

void InstallDocumentPrimitives() {
  auto& slots = TheDocOperations();
  slots.SW_ActivateDoc = SW_ActivateDoc;
  slots.SW_SaveDoc = SW_SaveDoc;
  slots.SW_CloseDoc = SW_CloseDoc;
  slots.SW_QuitDoc = SW_QuitDoc;
  slots.SW_OpenDoc = SW_OpenDoc;
  slots.SW_GetOpenDocumentByName = SW_GetOpenDocumentByName;
}

}  // namespace nrvsw

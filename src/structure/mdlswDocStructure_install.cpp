#include "session/SessionFunctionSeams.h"
#include "structure/mdlswDocStructure_children.h"

namespace nrvsw {

void InstallDocStructureChildren() {
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  slots.SW_GetPartDependencies = SW_GetPartDependencies;
  slots.SW_GetDrawingChildDocuments = SW_GetDrawingChildDocuments;
  slots.SW_UpDateFeatureNames = SW_UpDateFeatureNames;
}

}  // namespace nrvsw

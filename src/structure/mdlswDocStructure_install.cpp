#include "session/SessionNeighbours.h"
#include "structure/mdlswDocStructure_children.h"

namespace nrvsw {

void InstallDocStructureChildren() {
  SessionNeighbours& slots = TheSessionNeighbours();
  slots.SW_GetPartDependencies = SW_GetPartDependencies;
  slots.SW_GetDrawingChildDocuments = SW_GetDrawingChildDocuments;
  slots.SW_UpDateFeatureNames = SW_UpDateFeatureNames;
}

}  // namespace nrvsw

/*
 * Puts the routine for a drawing's child documents into its slot of the session.
 */
#include "session/SessionFunctionSeams.h"
#include "structure/mdlswDocStructure_children.h"

namespace nrvsw {

void InstallDocStructureChildren() {
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  slots.SW_GetDrawingChildDocuments = SW_GetDrawingChildDocuments;
}

}  // namespace nrvsw

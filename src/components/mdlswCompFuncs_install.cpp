/*
 * Fills three slots of the shared seam table with this module's functions, so that code holding
 * the table can call them through it.
 */
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_replace.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

void InstallCompFuncs() {
  PropertyAndComponentSeams& slots = ThePropertyAndComponentSeams();
  slots.CutInstanceNumber = CutInstanceNumber;
  slots.GetComponentsPathNameFromAssembly = GetComponentsPathNameFromAssembly;
  slots.SW_SaveSelectedComponentAsNrvDocSec = SW_SaveSelectedComponentAsNrvDocSec;
}

}  // namespace nrvsw

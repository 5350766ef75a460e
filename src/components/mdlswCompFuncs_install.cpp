#include "components/mdlswCompFuncs.h"
#include "session/PropertyAndComponentSlots.h"

namespace nrvsw {

void InstallCompFuncs() {
  PropertyAndComponentSlots& slots = ThePropertyAndComponentSlots();
  slots.CutInstanceNumber = CutInstanceNumber;
  slots.GetComponentsPathNameFromAssembly = GetComponentsPathNameFromAssembly;
}

}  // namespace nrvsw

#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_replace.h"
#include "session/PropertyAndComponentSlots.h"

namespace nrvsw {

void InstallCompFuncs() {
  PropertyAndComponentSlots& slots = ThePropertyAndComponentSlots();
  slots.CutInstanceNumber = CutInstanceNumber;
  slots.GetComponentsPathNameFromAssembly = GetComponentsPathNameFromAssembly;
  detail::InstallReplaceSlots(slots);
}

}  // namespace nrvsw

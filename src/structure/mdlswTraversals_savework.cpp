// The save work of the component step, for a child and for the component's own document.
#include "platform/automation/Error.h"
#include "structure/mdlswTraversals_component.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

void ComponentStep::SaveChild(ChildState&) {
  platform::automation::RaiseNotSupported(kTraversalsModule, "SaveAsSingleComponent");
}

void ComponentStep::SaveOwnDocument() {
  platform::automation::RaiseNotSupported(kTraversalsModule, "SaveAsSingleComponent");
}

}  // namespace nrvsw::detail

#include "session/PropertyAndComponentSlots.h"

#include "platform/automation/Error.h"

namespace nrvsw {

PropertyAndComponentSlots& ThePropertyAndComponentSlots() {
  static auto* slots = new PropertyAndComponentSlots();
  return *slots;
}

namespace detail {

void RaiseEmptyPropertyOrComponentSlot(const char* procedure) {
  platform::automation::RaiseNotSupported("clsSldWorks4EDM", procedure);
}

}  // namespace detail
}  // namespace nrvsw

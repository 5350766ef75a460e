#include "session/PropertyAndComponentSeams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

PropertyAndComponentSeams& ThePropertyAndComponentSeams() {
  static auto* slots = new PropertyAndComponentSeams();
  return *slots;
}

namespace detail {

void RaiseEmptyPropertyOrComponentSlot(const char* procedure) {
  platform::automation::RaiseNotSupported("clsSldWorks4EDM", procedure);
}

}  // namespace detail
}  // namespace nrvsw

#include "session/DocOperationSlots.h"

#include "platform/automation/Error.h"

namespace nrvsw {

DocOperationSlots& TheDocOperations() {
  static auto* slots = new DocOperationSlots();
  return *slots;
}

namespace detail {

void RaiseEmptyDocOperation(const char* procedure) {
  platform::automation::RaiseNotSupported("clsSldWorks4EDM", procedure);
}

}  // namespace detail
}  // namespace nrvsw

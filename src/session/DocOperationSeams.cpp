#include "session/DocOperationSeams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

DocOperationSeams& TheDocOperations() {
  static auto* slots = new DocOperationSeams();
  return *slots;
}

namespace detail {

void RaiseEmptyDocOperation(const char* procedure) {
  platform::automation::RaiseNotSupported("clsSldWorks4EDM", procedure);
}

}  // namespace detail
}  // namespace nrvsw

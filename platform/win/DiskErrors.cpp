/*
 * Throws a RuntimeError that carries both the runtime's number and the Windows code for one
 * failure.
 */
#include "platform/win/DiskErrors.h"

#include "platform/automation/Error.h"

namespace platform::win::detail {

void RaiseDiskError(std::int32_t runtimeNumber, std::int32_t windowsCode) {
  automation::RuntimeError error(runtimeNumber);
  error.SetLastDllError(windowsCode);
  throw error;
}

}  // namespace platform::win::detail

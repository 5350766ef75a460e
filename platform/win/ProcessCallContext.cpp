// The machine's process context as the runtime's call context: installed when the platform
// library loads, so that events and proxies switch into the callee's process.
#include <memory>

#include "platform/automation/CallContext.h"
#include "platform/win/Processes.h"

namespace platform::win {

namespace {

std::shared_ptr<void> EnterProcess(std::int32_t process) {
  if (process == GetCurrentProcessId() || !IsProcessRunning(process)) return nullptr;
  return std::make_shared<ProcessContextScope>(process);
}

const bool kInstalled = [] {
  automation::InstallCallContext({GetCurrentProcessId, EnterProcess});
  return true;
}();

}  // namespace

}  // namespace platform::win

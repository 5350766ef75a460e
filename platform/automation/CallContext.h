#pragma once
// The simulated process that code runs in. The machine keeps it (platform/win); the runtime only
// remembers it where a call is handed on later, so that the call runs in the callee's process as
// a call into another process does: a connection point remembers each listener's process, a proxy
// its object's.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::automation {

struct CallContextHooks {
  // The running process; 0 for none.
  std::function<std::int32_t()> current;
  // Switches to `process` until the answer is dropped; null when no switch is needed or possible.
  std::function<std::shared_ptr<void>(std::int32_t process)> enter;
};

// The machine installs its hooks once, when it loads; without them every call runs where it is.
void InstallCallContext(CallContextHooks hooks);

std::int32_t CurrentCallContext();
// Runs the caller in `process` while the answer lives: nothing changes for 0, for the running
// process or for one that no longer runs.
std::shared_ptr<void> EnterCallContext(std::int32_t process);

}  // namespace platform::automation

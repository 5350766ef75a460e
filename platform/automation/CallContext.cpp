/*
 * Forwards to the hooks installed last; without them the current process is 0 and entering one
 * gives null.
 */
#include "platform/automation/CallContext.h"

#include <utility>

namespace platform::automation {

namespace {
CallContextHooks& Hooks() {
  // Never freed, so it outlives static destruction.
  static auto* hooks = new CallContextHooks();
  return *hooks;
}
}  // namespace

void InstallCallContext(CallContextHooks hooks) { Hooks() = std::move(hooks); }

std::int32_t CurrentCallContext() { return Hooks().current ? Hooks().current() : 0; }

std::shared_ptr<void> EnterCallContext(std::int32_t process) {
  if (process == 0 || !Hooks().enter) return nullptr;
  return Hooks().enter(process);
}

}  // namespace platform::automation

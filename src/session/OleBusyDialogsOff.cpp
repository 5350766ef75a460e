/*
 * Records each dialog's state before switching it off and restores from those two flags, so
 * SwitchOff comes before Restore on the same object.
 */
#include "session/OleBusyDialogsOff.h"

#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::ObjectRef;

namespace {
bool Enabled(const ObjectRef& handler, const char* property) {
  return platform::automation::CBool(platform::automation::GetProperty(handler, property));
}
}  // namespace

void OleBusyDialogsOff::SwitchOff(const ObjectRef& messageHandler) {
  handler_ = messageHandler;
  if (!handler_) return;
  // An error here goes to the caller. The handler and the flags read so far are already stored, so
  // Restore can still bring back the first dialog when the second one fails.
  serverBusyWasEnabled_ = Enabled(handler_, "ServerBusyDialogEnabled");
  if (serverBusyWasEnabled_) CallMethod(handler_, "DisableServerBusyDialog");
  notRespondingWasEnabled_ = Enabled(handler_, "NotRespondingDialogEnabled");
  if (notRespondingWasEnabled_) CallMethod(handler_, "DisableNotRespondingDialog");
}

void OleBusyDialogsOff::Restore() {
  if (!handler_) return;
  // Each dialog has its own ResumeNext, so an error on the first does not keep the second from
  // being restored.
  ResumeNext([this] {
    if (serverBusyWasEnabled_ && !Enabled(handler_, "ServerBusyDialogEnabled")) {
      CallMethod(handler_, "EnableServerBusyDialog");
    }
  });
  ResumeNext([this] {
    if (notRespondingWasEnabled_ && !Enabled(handler_, "NotRespondingDialogEnabled")) {
      CallMethod(handler_, "EnableNotRespondingDialog");
    }
  });
  // A second Restore now does nothing; the flags stay readable.
  handler_ = nullptr;
}

}  // namespace nrvsw

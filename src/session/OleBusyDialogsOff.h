#pragma once
// The host's two OLE busy dialogs (server busy, not responding) switched off around a piece of
// work through the session's OLE message handler, reached by member name. Each dialog's state is
// remembered and, where it was on, switched off; afterwards only what was on at entry and is off
// now comes back on, errors ignored. A caller nested inside another finds both off and changes
// nothing; the outermost one restores them.
#include "platform/automation/Variant.h"

namespace nrvsw {

class OleBusyDialogsOff {
 public:
  // No handler (Nothing): nothing is switched.
  void SwitchOff(const platform::automation::ObjectRef& messageHandler);
  void Restore();

  bool ServerBusyDialogWasEnabled() const { return serverBusyWasEnabled_; }
  bool NotRespondingDialogWasEnabled() const { return notRespondingWasEnabled_; }

 private:
  platform::automation::ObjectRef handler_;
  bool serverBusyWasEnabled_ = false;
  bool notRespondingWasEnabled_ = false;
};

}  // namespace nrvsw

#pragma once
// The object SolidWorks calls back for everything the add-in put into its user interface
// (MenuItem0 to MenuItem99 and the item state methods), and the door through which the
// Norvane-side library reaches into the CAD process (SetNrvCallback, CallAddInFunc). It raises
// AddInConnectedNotify once the add-in has connected, after a delay. One instance per process,
// held by the session object as its AddIn; make it with New(), whose deleter stops a pending
// delay.
#include <cstdint>
#include <memory>
#include <string>

#include "gui/AddInConnectedRequest.h"
#include "foundation/clsWinApiTimer.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "app/clsSwAddInCallbacksInterface.h"

namespace nrvsw {

class clsSwAddInCallbacks final : public platform::automation::AutomationObject,
                                  public _clsSwAddInCallbacks,
                                  public AddInConnectedRequest {
 public:
  static std::shared_ptr<clsSwAddInCallbacks> New();

  void SetNrvCallback(const std::string& AccessKey,
                      const platform::automation::ObjectRef& NrvCallback, std::int32_t hwnd,
                      std::int32_t ProcessID, std::int32_t ThreadID,
                      bool PassThrough = false) override;
  std::int32_t CallAddInFunc(const std::string& AccessKey, const std::string& FnName,
                             platform::automation::Variant& FnArgs) override;
  std::int32_t UncheckedAndDisabled() override { return 0; }
  std::int32_t UncheckedAndEnabled() override { return 1; }
  std::int32_t CheckedAndDisabled() override { return 2; }
  std::int32_t CheckedAndEnabled() override { return 3; }
  std::int32_t PDMenuEnableMethod98() override;
  void MenuItem(std::int32_t Number) override;

  void RaiseEventAddInConnected(std::int32_t Delay) override;

  std::string TypeName() const override { return "clsSwAddInCallbacks"; }
  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  clsSwAddInCallbacks() = default;
  void Class_Terminate();
  void DelayTimer_Timer();
  void DropDelayTimer();

  std::shared_ptr<clsWinApiTimer> DelayTimer;
  platform::automation::EventBinding delayTimerEvents_;
  platform::automation::ConnectionPoints events_{k__clsSwAddInCallbacksIid};
};

// Fills the application core's slot NewSwAddInCallbacks.
void InstallAddInCallbacks();

}  // namespace nrvsw

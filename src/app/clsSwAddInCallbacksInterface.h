#pragma once
// The published interface of the add-in's callback object (clsSwAddInCallbacks of NrvSWAddIn) and
// its event interface. Both libraries include this header: the Norvane-side library reaches the
// object inside the CAD process through QueryInterface with kIid (or, from another process, through
// its typed proxy below), never by a cast of the object.
// The member order is the published one.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/automation/Dispatch.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"
#include "platform/com/ProcessProxy.h"

namespace nrvsw {

class _clsSwAddInCallbacks {
 public:
  static constexpr platform::automation::Guid kIid =
      platform::automation::Guid::Literal("{6E1B4C2A-93D7-4F05-B8A1-2C7E5D90F314}");

  // Hands Norvane's callback object and the Norvane client's window, process and thread over (or
  // withdraws it with Nothing); acts only for the run's access key.
  virtual void SetNrvCallback(const std::string& AccessKey,
                              const platform::automation::ObjectRef& NrvCallback, std::int32_t hwnd,
                              std::int32_t ProcessID, std::int32_t ThreadID,
                              bool PassThrough = false) = 0;
  // Runs a named function (or "MenuItem" and a GUI function number) inside the CAD process; the
  // function's by-reference results come back in FnArgs.
  virtual std::int32_t CallAddInFunc(const std::string& AccessKey, const std::string& FnName,
                                     platform::automation::Variant& FnArgs) = 0;
  // The four item states of the CAD system's menu update callbacks: 0 to 3.
  virtual std::int32_t UncheckedAndDisabled() = 0;
  virtual std::int32_t UncheckedAndEnabled() = 0;
  virtual std::int32_t CheckedAndDisabled() = 0;
  virtual std::int32_t CheckedAndEnabled() = 0;
  // The display status of pull-down item 98 (the custom event switch).
  virtual std::int32_t PDMenuEnableMethod98() = 0;
  // MenuItem0 to MenuItem99, one family: runs GUI function `Number`.
  virtual void MenuItem(std::int32_t Number) = 0;

 protected:
  ~_clsSwAddInCallbacks() = default;
};

// The event interface of the callback object and its one event.
inline constexpr platform::automation::Guid k__clsSwAddInCallbacksIid =
    platform::automation::Guid::Literal("{A4D8E6F2-1C3B-4E97-8D25-7F0B9C3E6A18}");
inline constexpr std::int32_t kDispIdAddInConnectedNotify = 1;

// The interface as a caller in another process holds it (Norvane's process reaching the object in
// the CAD process): every call runs in the object's process.
class SwAddInCallbacksProxy final : public _clsSwAddInCallbacks {
 public:
  SwAddInCallbacksProxy(std::shared_ptr<_clsSwAddInCallbacks> target, std::int32_t ownerProcess)
      : target_(std::move(target)), owner_(ownerProcess) {}

  void SetNrvCallback(const std::string& AccessKey,
                      const platform::automation::ObjectRef& NrvCallback, std::int32_t hwnd,
                      std::int32_t ProcessID, std::int32_t ThreadID,
                      bool PassThrough = false) override {
    const auto inOwner = Enter();
    target_->SetNrvCallback(AccessKey, NrvCallback, hwnd, ProcessID, ThreadID, PassThrough);
  }
  std::int32_t CallAddInFunc(const std::string& AccessKey, const std::string& FnName,
                             platform::automation::Variant& FnArgs) override {
    const auto inOwner = Enter();
    return target_->CallAddInFunc(AccessKey, FnName, FnArgs);
  }
  std::int32_t UncheckedAndDisabled() override {
    return In(&_clsSwAddInCallbacks::UncheckedAndDisabled);
  }
  std::int32_t UncheckedAndEnabled() override {
    return In(&_clsSwAddInCallbacks::UncheckedAndEnabled);
  }
  std::int32_t CheckedAndDisabled() override {
    return In(&_clsSwAddInCallbacks::CheckedAndDisabled);
  }
  std::int32_t CheckedAndEnabled() override { return In(&_clsSwAddInCallbacks::CheckedAndEnabled); }
  std::int32_t PDMenuEnableMethod98() override {
    return In(&_clsSwAddInCallbacks::PDMenuEnableMethod98);
  }
  void MenuItem(std::int32_t Number) override {
    const auto inOwner = Enter();
    target_->MenuItem(Number);
  }

 private:
  std::shared_ptr<void> Enter() const { return platform::automation::EnterCallContext(owner_); }
  std::int32_t In(std::int32_t (_clsSwAddInCallbacks::*member)()) {
    const auto inOwner = Enter();
    return ((*target_).*member)();
  }

  std::shared_ptr<_clsSwAddInCallbacks> target_;
  std::int32_t owner_;
};

// The callback object's interface of an object, through its proxy when the object lives in
// another process; null when the object is Nothing or another one.
inline std::shared_ptr<_clsSwAddInCallbacks> AsSwAddInCallbacks(
    const platform::automation::ObjectRef& object) {
  return platform::com::QueryAcrossProcesses<_clsSwAddInCallbacks, SwAddInCallbacksProxy>(object);
}

}  // namespace nrvsw

#pragma once
// The Norvane-side door for callers that hold the access key: the library's connection object,
// and a CAD function run by name through the session object. Public but not creatable; the
// library makes no instance itself. Its two events stand in the published event interface.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Events.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"

namespace nrvsw {

inline constexpr char kClsNrvAddInCallbacksModule[] = "clsNrvAddInCallbacks";
inline constexpr platform::automation::Guid kIID_NrvAddInCallbacksEvents =
    platform::automation::Guid::Literal("{4A7D2C95-8E13-4B6F-9D02-B5E81C3F7A26}");
enum NrvAddInCallbacksEvent : std::int32_t {
  kDispId_NewNorvaneCallback = 1,
  kDispId_InvalidNorvaneCallback = 2,
};

class clsNrvAddInCallbacks : public platform::automation::AutomationObject {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;

  static std::shared_ptr<clsNrvAddInCallbacks> New();

  // The library's connection object for the held key; Nothing for any other key, or while no
  // key is held.
  ObjectRef NrvAPI(const std::string& AccessKey);
  // The function's result; -1 for a refused key, 0 for a refused "OXA_CALL..." name.
  std::int32_t CallAddInFunc(const std::string& AccessKey, const std::string& FnName,
                             Variant& FnArgs);
  // Raises the event of that name (exact); any other name raises nothing.
  void RaiseAddInEvent(std::string& EventName);

  platform::automation::ConnectionPoints& Events() { return events_; }
  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  clsNrvAddInCallbacks() = default;

  platform::automation::ConnectionPoints events_{kIID_NrvAddInCallbacksEvents};
};

}  // namespace nrvsw

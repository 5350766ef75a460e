#pragma once
// What the add-in class asks of its own callback object (clsSwAddInCallbacks) beyond the members
// SolidWorks and Norvane call: the connected notification after a delay. The callback object
// answers this interface by QueryInterface with kIid.
#include <cstdint>
#include <memory>

#include "platform/automation/Dispatch.h"
#include "platform/automation/Guid.h"

namespace nrvsw {

class AddInConnectedRequest {
 public:
  static constexpr platform::automation::Guid kIid =
      platform::automation::Guid::Literal("{3B9E1D47-5C2A-4F86-A0D3-7E41B8C92F05}");

  // Raises AddInConnectedNotify at once for a delay of 0 or less, else after Delay milliseconds.
  virtual void RaiseEventAddInConnected(std::int32_t Delay) = 0;

 protected:
  ~AddInConnectedRequest() = default;
};

inline std::shared_ptr<AddInConnectedRequest> AsAddInConnectedRequest(
    const platform::automation::ObjectRef& object) {
  return platform::automation::Query<AddInConnectedRequest>(object);
}

}  // namespace nrvsw

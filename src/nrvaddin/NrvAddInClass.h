#pragma once
// The creatable class NrvAddIn that the library publishes with the interface of the same name:
// its members do nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "nrvaddin/NrvAddIn.h"
#include "platform/automation/Members.h"

namespace nrvsw {

inline constexpr platform::automation::Guid kNrvAddInClass_CLSID =
    platform::automation::Guid::Literal("{E6D20B47-3F85-4A1C-9D7E-0B4F8C2A6E93}");

class NrvAddInClass : public platform::automation::AutomationObject, public NrvAddIn {
 public:
  bool ConnectToNRV(platform::automation::ObjectRef&) override { return false; }
  bool DisconnectFromNRV() override { return false; }
  std::int32_t CallBackAddIn(std::string&, platform::automation::Variant&) override { return 0; }

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;
};

}  // namespace nrvsw

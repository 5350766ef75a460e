#pragma once
// The SolidWorks add-in of Norvane's add-in interface: it carries the library's life (the first
// object starts the application object, and that object's end stops it), installs the connection
// object that Norvane hands over, and runs CAD functions by name through the session object.
#include <cstdint>
#include <memory>
#include <string>

#include "nrvaddin/NrvAddIn.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"

namespace nrvsw {

inline constexpr platform::automation::Guid kClsNrvSwOxaAddIn_CLSID =
    platform::automation::Guid::Literal("{2F7C9E14-6B3A-4D85-A1E2-93C04B5D7E61}");
inline constexpr const char* kClsNrvSwOxaAddIn_Name = "clsNrvSwOxaAddIn";

class clsNrvSwOxaAddIn : public platform::automation::AutomationObject, public NrvAddIn {
 public:
  // A new object; its end runs as an explicit step of a deleter that never throws.
  static std::shared_ptr<clsNrvSwOxaAddIn> New();

  bool ConnectToNRV(platform::automation::ObjectRef& ThisNRV) override;
  bool DisconnectFromNRV() override;
  std::int32_t CallBackAddIn(std::string& CallbackFn, platform::automation::Variant& Args) override;

  void* QueryInterface(const platform::automation::Guid& iid) override;
  // Its own default interface publishes no member.
  const platform::automation::MemberTable& Members() const override;

 private:
  clsNrvSwOxaAddIn() = default;
  void Initialize();
  void Terminate();

  bool startedApp_ = false;
};

}  // namespace nrvsw

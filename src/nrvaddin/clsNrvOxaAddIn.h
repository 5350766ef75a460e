#pragma once
// The add-in manager's entry for one loaded Norvane-side add-in: it holds the add-in object
// (reached through NrvAddIn) and a connection object of its own connected through Norvane's
// callback object, and turns the functions forwarded to the add-in into events of the
// application's connection object. Internal to the library.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"

namespace nrvsw {

class NRV4CAD3D;
class NrvAddIn;

inline constexpr char kClsNrvOxaAddInModule[] = "clsNrvOxaAddIn";

class clsNrvOxaAddIn : public platform::automation::AutomationObject {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;

  static constexpr platform::automation::Guid kIid =
      platform::automation::Guid::Literal("{C3A8E1F0-5D26-4B97-8F14-7E09B2D6A3C8}");

  static std::shared_ptr<clsNrvOxaAddIn> New();

  std::string ProgID() const { return progId_; }
  std::string TexName() const { return texName_; }
  std::string CAD_Initials() const { return cadInitials_; }
  bool Connected() const { return connected_; }

  // Connects a new or disconnected entry; a connected one stays as it is. Answers Connected.
  bool Connect(const std::string& ProgID, const std::string& TexName,
               const std::string& CAD_Initials, const ObjectRef& Callback);
  // Connects the connection object again with a newer callback object.
  bool RefreshNrvConnection(const ObjectRef& Callback);
  // The event's return value; 0 when no event is raised, -1 when the entry fails.
  std::int32_t CallBackAddIn(std::string& CallbackFn, Variant& Args);
  // The add-in's answer to DisconnectFromNRV, True when no add-in object was held.
  Variant DisConnect();
  void SetNrvNoneCbPrepVar(const std::string& value);

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  clsNrvOxaAddIn() = default;

  std::shared_ptr<NrvAddIn> addIn_;
  std::shared_ptr<NRV4CAD3D> connection_;
  std::string progId_;
  std::string texName_;
  std::string cadInitials_;
  bool connected_ = false;
};

}  // namespace nrvsw

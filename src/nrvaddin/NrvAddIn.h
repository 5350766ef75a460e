#pragma once
// The interface of a Norvane-side add-in, as the add-in manager reaches an add-in object that it
// created by ProgID: through QueryInterface with this interface id, never by a cast of the object.
// The member order is the published one.
#include <cstdint>
#include <string>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class NrvAddIn {
 public:
  static constexpr platform::automation::Guid kIid =
      platform::automation::Guid::Literal("{8D3F6A21-4C57-4E0B-9A13-6B2E7C5D0F41}");

  // Takes over the connection object that has just been connected; True when the add-in is ready.
  virtual bool ConnectToNRV(platform::automation::ObjectRef& ThisNRV) = 0;
  // Releases the add-in's connection.
  virtual bool DisconnectFromNRV() = 0;
  // Runs the named function with its argument array and returns its result.
  virtual std::int32_t CallBackAddIn(std::string& CallbackFn,
                                     platform::automation::Variant& Args) = 0;

 protected:
  ~NrvAddIn() = default;
};

}  // namespace nrvsw

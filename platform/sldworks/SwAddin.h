#pragma once
// SolidWorks' add-in interface, which every add-in class implements. SolidWorks creates the class
// through the class registry, reaches this interface by QueryInterface (never a dynamic_cast: the
// add-in lives in a library of its own) and calls ConnectToSW once and DisconnectFromSW when it
// unloads the add-in.
#include <cstdint>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace platform::sldworks {

class SwAddin {
 public:
  static constexpr automation::Guid kIid =
      automation::Guid::Literal("{CD2E89AB-1F5A-4667-8879-1BB758DEBA0A}");

  // `thisSW` is the application object; `cookie` names the add-in in its calls to SolidWorks.
  virtual bool ConnectToSW(const automation::ObjectRef& thisSW, std::int32_t cookie) = 0;
  virtual bool DisconnectFromSW() = 0;

 protected:
  ~SwAddin() = default;
};

}  // namespace platform::sldworks

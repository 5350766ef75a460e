#pragma once
// Norvane's call interface: the classes that Norvane runs by ProgID (the CAD add-in's call class,
// the add-in manager, the add-ins it loads) implement it, and Norvane reaches it through
// QueryInterface(kIid). Run names a function in the first element of Args and passes the others as
// its arguments; the callback object lets the class talk back to Norvane.
#include <string>

#include "platform/automation/Dispatch.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace platform::norvane {

class IOXA_Call {
 public:
  static constexpr automation::Guid kIid =
      automation::Guid::Literal("{6F2A9D10-4B7E-4C21-8E5A-0D3B7C9A1E02}");

  virtual std::string Documentation() = 0;
  virtual automation::Variant FuncNames() = 0;
  virtual std::string GetMenuText(const automation::ObjectRef& Callback,
                                  const std::string& FuncName) = 0;
  virtual automation::Variant Run(const automation::ObjectRef& Callback,
                                  const automation::Variant& Args) = 0;

 protected:
  ~IOXA_Call() = default;
};

}  // namespace platform::norvane

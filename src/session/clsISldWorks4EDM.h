#pragma once
// The session object of the library as far as the application core asks it. The CAD session
// subsystem implements it; until then gSldWorks4EDM stays null.
#include <memory>

#include "platform/automation/Variant.h"

namespace nrvsw {

class clsISldWorks4EDM {
 public:
  virtual ~clsISldWorks4EDM() = default;
  // The session's CAD application object; Nothing without one.
  virtual platform::automation::ObjectRef Session() = 0;
  // True when the library runs inside the CAD process as its add-in.
  virtual bool IsAddInSession() = 0;
};

extern std::shared_ptr<clsISldWorks4EDM> gSldWorks4EDM;

}  // namespace nrvsw

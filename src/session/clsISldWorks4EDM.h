#pragma once
// The session object of the library as far as the application core asks it. The CAD session
// subsystem implements it; until then gSldWorks4EDM stays null.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class clsISldWorks4EDM {
 public:
  virtual ~clsISldWorks4EDM() = default;
  // The session's CAD application object; Nothing without one.
  virtual platform::automation::ObjectRef Session() = 0;
  // True when the library runs inside the CAD process as its add-in.
  virtual bool IsAddInSession() = 0;
  // Calls a function of the CAD-side add-in through its callback object (loading the add-in when
  // needed); returns that call's result, 0 when the session does not act. A session that does not
  // offer it raises error 438.
  virtual std::int32_t CallBackAddIn(const std::string& AddInName,
                                     const std::string& CallbackFuncName,
                                     const std::string& CallbackArgs);
};

extern std::shared_ptr<clsISldWorks4EDM> gSldWorks4EDM;

}  // namespace nrvsw

// The members of the session object that a session may lack: each raises error 438.
#include "session/clsISldWorks4EDM.h"

#include "platform/automation/Error.h"

namespace nrvsw {

std::int32_t clsISldWorks4EDM::CallBackAddIn(const std::string&, const std::string&,
                                             const std::string&) {
  platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty,
                              "clsISldWorks4EDM",
                              "Object doesn't support this property or method: CallBackAddIn");
}

}  // namespace nrvsw

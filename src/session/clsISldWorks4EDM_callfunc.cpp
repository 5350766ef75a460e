// The function dispatch member of the session object, for a session that lacks it: error 438.
#include "platform/automation/Error.h"
#include "session/clsISldWorks4EDM.h"

namespace nrvsw {

std::int32_t clsISldWorks4EDM::CallFunc(const std::string&, const platform::automation::Variant&,
                                        const platform::automation::ObjectRef&, std::int32_t, bool,
                                        const std::string&, const std::string&, std::int32_t) {
  platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty,
                              "clsISldWorks4EDM",
                              "Object doesn't support this property or method: CallFunc");
}

}  // namespace nrvsw

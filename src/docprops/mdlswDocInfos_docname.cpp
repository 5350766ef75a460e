// The name a document goes by in the property procedures.
#include "docprops/mdlswDocInfos_props.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CStr;

std::string PathOrTitle(const platform::automation::ObjectRef& doc) {
  std::string name = CStr(CallMethod(doc, "GetPathName"));
  if (name.empty()) name = CStr(CallMethod(doc, "GetTitle"));
  return name;
}

}  // namespace nrvsw::detail

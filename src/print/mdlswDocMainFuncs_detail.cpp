/*
 * Answers small questions for the printing procedures: whether hidden messages are logged, whether
 * a list was given and which name a document goes by, and writes the hidden messages themselves.
 */
#include "print/mdlswDocMainFuncs_detail.h"

#include "app/clsApp.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

// The application object decides while it exists; without one the free function answers, so the
// question also works outside an application's lifetime.
bool NeedHiddenLog() {
  return ThisApp ? platform::automation::CBool(ThisApp->NeedLog(NrvLogHiddenMsg))
                 : App_NeedLog(NrvLogHiddenMsg);
}

// Writes without asking NeedHiddenLog itself.
void LogHidden(const std::string& message, const std::string& procName) {
  AppLogChannel().logMsg(NrvLogHiddenMsg, message, kDocMainFuncsModule, procName);
}

bool NoList(const platform::automation::Variant& list) {
  return list.IsNull() || IsEmptyOrUnDim(list);
}

std::string HandOverName(const platform::automation::ObjectRef& doc) {
  std::string name =
      platform::automation::CStr(platform::automation::CallMethod(doc, "GetPathName"));
  if (name.empty())
    name = platform::automation::CStr(platform::automation::CallMethod(doc, "GetTitle"));
  return name;
}

}  // namespace nrvsw::detail

/*
 * Gives the GUI builders their access to the CAD session, a frame for running single steps, and
 * their log lines. A builder passes each step to RunGuiStep and stops at the first false.
 * GuiCadApp answers null without a session object, whereas the revision and the cookie raise an
 * error.
 */
#include "gui/GuiBuildRun.h"

#include "foundation/Err.h"
#include "gui/GuiBuildErrors.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw::detail {

using platform::automation::ObjectRef;

ObjectRef GuiCadApp() { return gSldWorks4EDM ? gSldWorks4EDM->Session() : nullptr; }

namespace {
// The session object; 91 without one.
clsISldWorks4EDM& Session() {
  if (!gSldWorks4EDM) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return *gSldWorks4EDM;
}
}  // namespace

double GuiCadRevision() { return SW_RevisionOf(Session().RevisionNumber()); }

std::int32_t GuiCadCookie() { return Session().SessionCookie(); }

bool RunGuiStep(const std::string& module, const std::string& proc,
                const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    Err().SetFromCurrentException();
    // The number is kept before the central handler runs, because the decision below must not
    // depend on what the handler leaves in Err().
    const std::int32_t number = Err().Number();
    CentralErrorHandler(module, proc);
    return !EndsGuiBuild(number);
  }
}

void LogGuiFields(std::int32_t condition, const std::string& module, const std::string& proc,
                  const NameValues& fields) {
  // Tested first, so the line is not put together when the log would drop it.
  if (!App_NeedLog(condition)) return;
  std::string line;
  for (const auto& [name, value] : fields) line += RenderNameValue(name, value);
  App_LogMsg(condition, line, module, proc);
}

void LogGuiResult(bool success, const std::string& line, const std::string& module,
                  const std::string& proc) {
  // A failure is passed to the log without this test.
  if (success && !App_NeedLog(NrvLogHiddenMsg)) return;
  App_LogMsg(NrvLogRaiseEvent, line, module, proc);
}

const char* GuiResultWord(bool success) { return success ? "successful" : "unsuccessful"; }

}  // namespace nrvsw::detail

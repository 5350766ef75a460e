#pragma once
// What the builders of the menus, pop-up menus and toolbars share while they put their items into
// the CAD window: the CAD application and its revision, the errors that end a run, and the entry
// and exit lines of the CAD calls.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LogText.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The session's CAD application; null without a session object or CAD application.
platform::automation::ObjectRef GuiCadApp();
// The leading number of the session's revision text ("17.0.0" gives 17).
double GuiCadRevision();
std::int32_t GuiCadCookie();

// Runs one step of a build or removal run. An error is reported through the central error handler
// under the module and procedure; the answer is false when it ends the run (errors 91, 0x80010105
// and 0x80010108), true when the run goes on with its next step.
bool RunGuiStep(const std::string& module, const std::string& proc,
                const std::function<void()>& step);

// A line of fields that follow one another without separators ("DocType=1MenuName=\"x\""):
// texts in double quotes, other values as text. Written only when the log admits the condition.
void LogGuiFields(std::int32_t condition, const std::string& module, const std::string& proc,
                  const NameValues& fields);

// The run's report lines: written at level 256 when hidden messages are logged or on failure.
void LogGuiResult(bool success, const std::string& line, const std::string& module,
                  const std::string& proc);
// "successful" or "unsuccessful".
const char* GuiResultWord(bool success);

}  // namespace nrvsw::detail

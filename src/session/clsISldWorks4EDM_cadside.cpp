// The session members of the CAD side that a session object may lack: each raises error 438, so
// a caller never takes a missing member for an answer.
#include "session/clsISldWorks4EDM.h"

#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::ObjectRef;

namespace {
// Because this never returns, the members below that have a result type need no return statement.
// The member's name ends the error text: NotSupported("hwnd") gives "Object doesn't support this
// property or method: hwnd".
[[noreturn]] void NotSupported(const char* member) {
  platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty,
                              "clsISldWorks4EDM",
                              std::string("Object doesn't support this property or method: ") + member);
}
}  // namespace

// Setters report the property's name without the Set prefix, so SetAddIn and AddIn raise the same
// text and the error does not tell a write from a read.
void clsISldWorks4EDM::SetSession(const ObjectRef&) { NotSupported("Session"); }
bool clsISldWorks4EDM::IsValidSession() { NotSupported("IsValidSession"); }
bool clsISldWorks4EDM::UseOpenSession() { NotSupported("UseOpenSession"); }
std::int32_t clsISldWorks4EDM::ProcessID() { NotSupported("ProcessID"); }
std::int32_t clsISldWorks4EDM::hwnd() { NotSupported("hwnd"); }
ObjectRef clsISldWorks4EDM::AddIn() { NotSupported("AddIn"); }
void clsISldWorks4EDM::SetAddIn(const ObjectRef&) { NotSupported("AddIn"); }
std::shared_ptr<ISwEventSink> clsISldWorks4EDM::Events() { NotSupported("Events"); }
void clsISldWorks4EDM::SetEvents(const std::shared_ptr<ISwEventSink>&) { NotSupported("Events"); }
ObjectRef clsISldWorks4EDM::MessageHandler() { NotSupported("MessageHandler"); }
void clsISldWorks4EDM::SetMessageHandler(const ObjectRef&) { NotSupported("MessageHandler"); }
void clsISldWorks4EDM::SetCustomEventHandlingEnabled(bool) {
  NotSupported("CustomEventHandlingEnabled");
}
// The arguments are ignored and no range is checked here: a GUIType of 9 and one of 50 end in the
// same error.
void clsISldWorks4EDM::SetGUIDisplayStatus(std::int32_t, std::int32_t, std::int32_t) {
  NotSupported("GUIDisplayStatus");
}
void clsISldWorks4EDM::UnLoadAddIn(const std::string&) { NotSupported("UnLoadAddIn"); }
ObjectRef clsISldWorks4EDM::AddInObject() { NotSupported("AddInObject"); }
void clsISldWorks4EDM::SetAddInObject(const ObjectRef&) { NotSupported("AddInObject"); }
ObjectRef clsISldWorks4EDM::GetAddInObject(const std::string&) { NotSupported("GetAddInObject"); }
bool clsISldWorks4EDM::IsCOMAddInLoaded(const std::string&) { NotSupported("IsCOMAddInLoaded"); }
// The result codes are left to sessions that really load add-ins. A -1 from here would read as
// "not an add-in", which is a different answer from a missing member.
std::int32_t clsISldWorks4EDM::LoadAddIn2(const std::string&) { NotSupported("LoadAddIn2"); }
bool clsISldWorks4EDM::WakeUpAddIn(const std::string&) { NotSupported("WakeUpAddIn"); }
void clsISldWorks4EDM::SetActiveDoc() { NotSupported("SetActiveDoc"); }
void clsISldWorks4EDM::RefreshGUI() { NotSupported("RefreshGUI"); }
void clsISldWorks4EDM::ExecStoredFuncs() { NotSupported("ExecStoredFuncs"); }
// UnSupported is not written before the error is raised, so the caller's variable keeps its old
// value.
bool clsISldWorks4EDM::IsAddInFunc(const std::string&, bool&) { NotSupported("IsAddInFunc"); }

}  // namespace nrvsw

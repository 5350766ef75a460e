// The members of the session object that a session may lack (the interface's defaults): each
// raises error 438, so a caller never takes a missing member for an answer.
#include "session/clsISldWorks4EDM.h"

#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::ObjectRef;

namespace {
// RaiseNotSupported gets the class and the member separately, so callers pass the bare member
// name. The noreturn mark is what lets members with a result type end without a return statement.
[[noreturn]] void NotSupported(const char* member) {
  platform::automation::RaiseNotSupported("clsISldWorks4EDM", member);
}
}  // namespace

// Only the setter has a default here: the Session getter is pure virtual, so a concrete session
// object has to supply it.
void clsISldWorks4EDM::SetSession(const ObjectRef&) { NotSupported("Session"); }
// A plain false would read as a CAD application that is not set or does not answer.
bool clsISldWorks4EDM::IsValidSession() { NotSupported("IsValidSession"); }
bool clsISldWorks4EDM::UseOpenSession() { NotSupported("UseOpenSession"); }
std::int32_t clsISldWorks4EDM::ProcessID() { NotSupported("ProcessID"); }
// Zero is a regular answer, meaning no main window, so it cannot also stand for a missing member.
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
void clsISldWorks4EDM::SetGUIDisplayStatus(std::int32_t, std::int32_t, std::int32_t) {
  NotSupported("GUIDisplayStatus");
}
void clsISldWorks4EDM::UnLoadAddIn(const std::string&) { NotSupported("UnLoadAddIn"); }
ObjectRef clsISldWorks4EDM::AddInObject() { NotSupported("AddInObject"); }
void clsISldWorks4EDM::SetAddInObject(const ObjectRef&) { NotSupported("AddInObject"); }
ObjectRef clsISldWorks4EDM::GetAddInObject(const std::string&) { NotSupported("GetAddInObject"); }
bool clsISldWorks4EDM::IsCOMAddInLoaded(const std::string&) { NotSupported("IsCOMAddInLoaded"); }
std::int32_t clsISldWorks4EDM::LoadAddIn2(const std::string&) { NotSupported("LoadAddIn2"); }
bool clsISldWorks4EDM::WakeUpAddIn(const std::string&) { NotSupported("WakeUpAddIn"); }
void clsISldWorks4EDM::SetActiveDoc() { NotSupported("SetActiveDoc"); }
void clsISldWorks4EDM::RefreshGUI() { NotSupported("RefreshGUI"); }
void clsISldWorks4EDM::ExecStoredFuncs() { NotSupported("ExecStoredFuncs"); }
bool clsISldWorks4EDM::IsAddInFunc(const std::string&, bool&) { NotSupported("IsAddInFunc"); }

// Zero already means that the session did not act, so a session without this member has to raise
// instead of returning it.
std::int32_t clsISldWorks4EDM::CallBackAddIn(const std::string&, const std::string&,
                                             const std::string&) {
  NotSupported("CallBackAddIn");
}
// The same holds for the dispatch, where 0 means that the function failed. None of the arguments
// is looked at, so the function name does not appear in the error, only "CallFunc".
std::int32_t clsISldWorks4EDM::CallFunc(const std::string&, const platform::automation::Variant&,
                                        const platform::automation::ObjectRef&, std::int32_t, bool,
                                        const std::string&, const std::string&, std::int32_t) {
  NotSupported("CallFunc");
}
// An empty name would mean that no document is active in the CAD system.
std::string clsISldWorks4EDM::ActiveDocFullName() { NotSupported("ActiveDocFullName"); }

}  // namespace nrvsw

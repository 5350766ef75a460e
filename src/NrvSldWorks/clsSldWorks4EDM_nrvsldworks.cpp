// The Norvane-side library's own versions of the session object's members. It drives SolidWorks
// from outside: the CAD events, the GUI refresh and the GUI functions do nothing here (the event
// functions answer 0 or False), the GUI display states read 0, there is no custom event handling
// and no OLE message handler. Opening a session, the add-in object and the connected
// notification come with the Norvane-side session; until then they raise error 438.
#include "platform/automation/Error.h"
#include "session/clsSldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using ObjectRef = clsISldWorks4EDM::ObjectRef;
using Long = clsISldWorks4EDM::Long;
using Variant = clsISldWorks4EDM::Variant;

namespace {
[[noreturn]] void NotYet(const char* member) {
  platform::automation::RaiseNotSupported(kClsSldWorks4EDM_Module, member);
}
}  // namespace

bool clsSldWorks4EDM::OpenSession(bool, bool, bool) { NotYet("OpenSession"); }
bool clsSldWorks4EDM::UseOpenSession() { NotYet("UseOpenSession"); }
Long clsSldWorks4EDM::WakeUpAddIn(const std::string&) { NotYet("WakeUpAddIn"); }
ObjectRef clsSldWorks4EDM::GetAddInObject(const std::string&) { NotYet("GetAddInObject"); }
void clsSldWorks4EDM::AddInCallbacks_AddInConnectedNotify() {
  NotYet("AddInCallbacks_AddInConnectedNotify");
}
void clsSldWorks4EDM::Class_Terminate() { NotYet("Class_Terminate"); }

// Named functions go straight to the door: there is no busy form here.
Long clsSldWorks4EDM::CallFunc(const std::string& FnName, Variant& FnArgs,
                               const ObjectRef& swDoc, Long EDM_Context, bool EDM_IsInContext,
                               const std::string& EDM_ContextFile,
                               const std::string& EDM_ContextKEY, Long EDM_ReturnType) {
  return SW_CallFunc(FnName, FnArgs, swDoc, EDM_Context, EDM_IsInContext, EDM_ContextFile,
                     EDM_ContextKEY, EDM_ReturnType);
}

void clsSldWorks4EDM::RefreshGUI() {}
void clsSldWorks4EDM::SetMessageHandler(const ObjectRef&) {}
ObjectRef clsSldWorks4EDM::MessageHandler() { return nullptr; }

bool clsSldWorks4EDM::PreEvent(std::string&, Long&) { return false; }
void clsSldWorks4EDM::OnActiveModelDocChange() {}
void clsSldWorks4EDM::OnDocumentLoad(std::string&, std::string&, ObjectRef&, Long&) {}
void clsSldWorks4EDM::OnFileDropInAssyBegin(std::string&, ObjectRef&) {}
Long clsSldWorks4EDM::OnFileDropInAssy(std::string&, ObjectRef&) { return 0; }
void clsSldWorks4EDM::OnFileNew(ObjectRef&, Long&, std::string&) {}
void clsSldWorks4EDM::OnFileOpen(std::string&, ObjectRef&, Long&) {}
Long clsSldWorks4EDM::OnFileSave(std::string&, ObjectRef&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::PostFileSave(Long&, std::string&, ObjectRef&, ObjectRef&, Long&, bool&) {
  return 0;
}
Long clsSldWorks4EDM::OnFileSaveAs(std::string&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::OnConfigurationAdd(std::string&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::OnConfigurationRename(std::string&, std::string&, ObjectRef&, Long&) {
  return 0;
}
Long clsSldWorks4EDM::OnConfigurationDelete(std::string&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::OnDerivedConfigurationAdd(std::string&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::OnDerivedConfigurationRename(std::string&, std::string&, ObjectRef&, Long&) {
  return 0;
}
Long clsSldWorks4EDM::OnDerivedConfigurationDelete(std::string&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::OnComponentAdd(std::string&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::OnComponentRename(std::string&, std::string&, ObjectRef&, Long&) { return 0; }
Long clsSldWorks4EDM::OnComponentDelete(std::string&, ObjectRef&, Long&) { return 0; }
void clsSldWorks4EDM::OnAddCustomProperty(std::string&, std::string&, std::string&, Long&,
                                          ObjectRef&, Long&) {}
void clsSldWorks4EDM::OnChangeCustomProperty(std::string&, std::string&, std::string&, std::string&,
                                             Long&, ObjectRef&, Long&) {}
void clsSldWorks4EDM::OnPromptForFilename(Long&, std::string&, Long&, Long&) {}
Long clsSldWorks4EDM::OnReferenceNotFound(std::string&) { return 0; }
void clsSldWorks4EDM::OnDocDestroy(ObjectRef&, ObjectRef&, Long&) {}
void clsSldWorks4EDM::OnAppDestroy() {}

void clsSldWorks4EDM::OnGUICallback(Long&) {}
// Stored without the GUI's hook; nothing here reads it back.
void clsSldWorks4EDM::SetGUIDisplayStatus(Long GUIType, Long Number, Long& NewStatus) {
  if (Long* cell = GUIStatusCell(GUIType, Number)) *cell = NewStatus;
}
Long clsSldWorks4EDM::GUIDisplayStatus(Long, Long) { return 0; }
void clsSldWorks4EDM::SetCustomEventHandlingEnabled(bool) {}
bool clsSldWorks4EDM::CustomEventHandlingEnabled() { return false; }

}  // namespace nrvsw

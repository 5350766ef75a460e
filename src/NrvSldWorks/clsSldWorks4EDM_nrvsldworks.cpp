// The Norvane-side library's own versions of the session object's members. It drives SolidWorks
// from outside: opening a session finds or starts SolidWorks, the add-in inside it is reached
// through its callback object, whose connected notification arrives here, and the end withdraws
// Norvane's callback object from that add-in. The CAD events, the GUI refresh and the GUI
// functions do nothing here (the event functions answer 0 or False), the GUI display states read
// 0, there is no custom event handling and no OLE message handler.
#include "NrvSldWorks/mdlswSession_open.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/clsSldWorks4EDM.h"
#include "app/clsSwAddInCallbacksInterface.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using ObjectRef = clsISldWorks4EDM::ObjectRef;
using Long = clsISldWorks4EDM::Long;
using Variant = clsISldWorks4EDM::Variant;

bool clsSldWorks4EDM::OpenSession(bool AutomaticAppStart, bool DisableCreateObject,
                                  bool ShowProcessViewer) {
  return SW_OpenSession(AutomaticAppStart, DisableCreateObject, ShowProcessViewer);
}
bool clsSldWorks4EDM::UseOpenSession() { return SW_UseOpenSession(); }
Long clsSldWorks4EDM::WakeUpAddIn(const std::string& AddInDLL) { return SW_WakeUpAddIn(AddInDLL); }

// The add-in object goes through the property, so that its callback object's notification
// arrives here.
ObjectRef clsSldWorks4EDM::GetAddInObject(const std::string& CLSID) {
  SetAddInObject(SW_GetAddInObject(CLSID));
  return nullptr;
}

bool clsSldWorks4EDM::KeepsAddInObjectOnNothing() { return true; }

bool clsSldWorks4EDM::AddInConnectedAfterOwnStart() {
  return platform::automation::CBool(SW_GetSessionValue("SessionStartedByApp"));
}

// Norvane's callback object is withdrawn from the add-in before the references go.
void clsSldWorks4EDM::Class_Terminate() {
  ProcScope scope(kClsSldWorks4EDM_Module, "Class_Terminate", {},
                  ThisApp ? ScopeLines::EntryAndExit : ScopeLines::None);
  try {
    if (!IsAddInSession()) {
      if (addInCallbacks_) {
        if (const auto callbacks = AsSwAddInCallbacks(addInCallbacks_)) {
          callbacks->SetNrvCallback(gAccessKey, nullptr, 0, 0, 0, true);
        }
      } else if (addInObject_) {
        platform::automation::CallMethod(addInObject_, "SetNrvCallback", gAccessKey, ObjectRef(), 0,
                                         0, 0, true);
      }
    }
    RunEndSteps();
  } catch (...) {
    scope.ReportError();
  }
}

// Named functions go straight to the door: there is no busy form here.
Long clsSldWorks4EDM::CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef& swDoc,
                               Long EDM_Context, bool EDM_IsInContext,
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

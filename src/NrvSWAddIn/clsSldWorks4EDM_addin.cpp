// The add-in's own versions of the session object's members: no session of its own to open, named
// functions through the busy form when the definitions ask for it, the CAD events and GUI functions
// through their handlers, the GUI display states with the GUI's hooks, the OLE message handler, the
// connected notification and the end.
#include "app/clsApp.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "session/SessionFunctionSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using ObjectRef = clsISldWorks4EDM::ObjectRef;
using Variant = clsISldWorks4EDM::Variant;
using Long = clsISldWorks4EDM::Long;

namespace {
// The slots are process-wide and hold the functions behind most members below. A member either
// tests its slot and skips the call when it is empty, as RefreshGUI does, or passes the slot and
// its name to Seam and calls what comes back.
SessionFunctionSeams& Slots() { return TheSessionFunctionSeams(); }

// Fixed texts for the log lines of the handler accessors: the handler's real type is not looked
// up, only whether there is one.
constexpr const char* kHandlerTypeText = "[NrvSWAddIn.clsSwOleMessageHandler]";
constexpr const char* kNothingTypeText = "[NOTHING]";

// An accessor's lines, written only while the application object exists.
void AccessorLine(std::int32_t level, const std::string& message, const char* proc) {
  // The accessors can run while there is no application object, for example after the last add-in
  // object has set ThisApp to null; the line is then dropped and the accessor goes on.
  if (ThisApp) ThisApp->LogMsg(level, message, kClsSldWorks4EDM_Module, proc);
}

// The definitions info "ShowFuncInfoDlg" of the session without document; an empty answer is
// False.
bool ShowFuncInfoDlg() {
  // Needs ThisApp. The value is not kept here, so CallFunc and OnGUICallback ask for it anew on
  // each call.
  std::int32_t defsAction = 2;
  std::int32_t defsType = 0;
  const Variant info =
      ThisApp->GetInfo("ShowFuncInfoDlg", "", "", defsAction, defsType, 0, 0, true, "", "");
  // The empty test comes first, so CBool is reached only with a real value.
  return !info.IsEmpty() && platform::automation::CBool(info);
}
}  // namespace

// ---------------------------------------------------------------- session and add-ins

bool clsSldWorks4EDM::OpenSession(bool, bool, bool) { return false; }
// The session arrives from outside, through SetSession in ConnectToSW, so there is none to look
// for and the answer is a plain no.
bool clsSldWorks4EDM::UseOpenSession() { return false; }
// Ignores the name it is given and reports 0 without trying anything.
Long clsSldWorks4EDM::WakeUpAddIn(const std::string&) { return 0; }
void clsSldWorks4EDM::RefreshGUI() {
  // ConnectToSW calls this once Norvane is connected; with an empty slot the GUI stays as it is
  // and no error is raised.
  if (const auto& refresh = Slots().SW_RefreshGUI) refresh();
}
ObjectRef clsSldWorks4EDM::GetAddInObject(const std::string& CLSID) {
  return SW_GetAddInObject(CLSID);
}
bool clsSldWorks4EDM::KeepsAddInObjectOnNothing() { return false; }

// ---------------------------------------------------------------- named functions

Long clsSldWorks4EDM::CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef& swDoc,
                               Long EDM_Context, bool EDM_IsInContext,
                               const std::string& EDM_ContextFile,
                               const std::string& EDM_ContextKEY, Long EDM_ReturnType) {
  // Decides for this one call whether it runs through the busy form or directly. Both ways get the
  // same eight arguments in the same order, so a change to one call belongs in the other as well.
  if (ShowFuncInfoDlg()) {
    // The argument array goes back to the caller; the other values are the member's own.
    std::string fnName = FnName;
    // Const parameters cannot be handed on as changeable variables, hence the copies; what the
    // form writes into them ends with this call. EDM_Context, EDM_IsInContext and EDM_ReturnType
    // came in by value and need no copy.
    ObjectRef doc = swDoc;
    std::string contextFile = EDM_ContextFile;
    std::string contextKey = EDM_ContextKEY;
    return Seam(Slots().BusyForm_CallFunc, "frmSwFuncBusy.CallFunc")(
        fnName, FnArgs, doc, EDM_Context, EDM_IsInContext, contextFile, contextKey, EDM_ReturnType);
  }
  return SW_CallFunc(FnName, FnArgs, swDoc, EDM_Context, EDM_IsInContext, EDM_ContextFile,
                     EDM_ContextKEY, EDM_ReturnType);
}

// ---------------------------------------------------------------- the OLE message handler

void clsSldWorks4EDM::SetMessageHandler(const ObjectRef& SetHandler) {
  constexpr const char* kProc = "clsISldWorks4EDM_MessageHandler [-> Property Set]";
  AccessorLine(NrvLogProcEntry, "", kProc);
  // Replaces the handler held so far; passing nothing clears it, and the exit line then reads
  // [NOTHING].
  messageHandler_ = SetHandler;
  AccessorLine(NrvLogProcExit,
               std::string("SetHandler=") + (SetHandler ? kHandlerTypeText : kNothingTypeText),
               kProc);
}

ObjectRef clsSldWorks4EDM::MessageHandler() {
  constexpr const char* kProc = "clsISldWorks4EDM_MessageHandler [-> Property Get]";
  AccessorLine(NrvLogProcEntry, "", kProc);
  // One copy serves both the exit line and the return value, so the two agree even if the member
  // changes while the line is written.
  const ObjectRef held = messageHandler_;
  AccessorLine(NrvLogProcExit,
               std::string("MessageHandler=") + (held ? kHandlerTypeText : kNothingTypeText),
               kProc);
  return held;
}

// ---------------------------------------------------------------- the connected notification

// Inside SolidWorks the add-in's own connection never counts as a start by this library.
bool clsSldWorks4EDM::AddInConnectedAfterOwnStart() { return false; }

// ---------------------------------------------------------------- the end

void clsSldWorks4EDM::Class_Terminate() {
  // The session object may end after the application object has gone; entry and exit lines are
  // asked for only while ThisApp exists.
  ProcScope scope(kClsSldWorks4EDM_Module, "Class_Terminate", {},
                  ThisApp ? ScopeLines::EntryAndExit : ScopeLines::None);
  try {
    // Errors of the end steps are caught here and handed to the scope's report.
    RunEndSteps();
  } catch (...) {
    scope.ReportError();
  }
}

// ---------------------------------------------------------------- CAD events

bool clsSldWorks4EDM::PreEvent(std::string& OnEventFunc, Long& DocType) {
  // Event members like this one hold no logic: they hand the caller's own variables, not copies,
  // to the slot and return its answer unchanged. The quoted name must be kept in step with the
  // slot when one is renamed.
  return Seam(Slots().SW_PreEvent, "SW_PreEvent")(OnEventFunc, DocType);
}
void clsSldWorks4EDM::OnActiveModelDocChange() {
  Seam(Slots().SW_OnActiveModelDocChange, "SW_OnActiveModelDocChange")();
}
void clsSldWorks4EDM::OnDocumentLoad(std::string& DocTitle, std::string& DocPath,
                                     ObjectRef& Document, Long& DocType) {
  Seam(Slots().SW_OnDocumentLoad, "SW_OnDocumentLoad")(DocTitle, DocPath, Document, DocType);
}
void clsSldWorks4EDM::OnFileDropInAssyBegin(std::string& fileName, ObjectRef& Document) {
  // The begin event has no answer to give back; the OnFileDropInAssy event below returns one.
  Seam(Slots().SW_OnFileDropInAssyBegin, "SW_OnFileDropInAssyBegin")(fileName, Document);
}
Long clsSldWorks4EDM::OnFileDropInAssy(std::string& fileName, ObjectRef& Document) {
  return Seam(Slots().SW_OnFileDropInAssy, "SW_OnFileDropInAssy")(fileName, Document);
}
void clsSldWorks4EDM::OnFileNew(ObjectRef& NewDoc, Long& DocType, std::string& TemplateName) {
  Seam(Slots().SW_OnFileNew, "SW_OnFileNew")(NewDoc, DocType, TemplateName);
}
void clsSldWorks4EDM::OnFileOpen(std::string& fileName, ObjectRef& Document, Long& DocType) {
  Seam(Slots().SW_OnFileOpen, "SW_OnFileOpen")(fileName, Document, DocType);
}
Long clsSldWorks4EDM::OnFileSave(std::string& fileName, ObjectRef& Document, ObjectRef& Model,
                                 Long& DocType) {
  // Document and Model are both ObjectRef, so swapping them would still compile; keep the order
  // the slot declares.
  return Seam(Slots().SW_OnFileSave, "SW_OnFileSave")(fileName, Document, Model, DocType);
}
Long clsSldWorks4EDM::PostFileSave(Long& SaveType, std::string& fileName, ObjectRef& Document,
                                   ObjectRef& Model, Long& DocType, bool& IsStoredEventExecution) {
  // Takes two values more than OnFileSave, the save type in front and the stored-event flag at the
  // end, and goes to a slot of its own.
  return Seam(Slots().SW_PostFileSave, "SW_PostFileSave")(SaveType, fileName, Document, Model,
                                                          DocType, IsStoredEventExecution);
}
Long clsSldWorks4EDM::OnFileSaveAs(std::string& fileName, ObjectRef& Document, Long& DocType) {
  return Seam(Slots().SW_OnFileSaveAs, "SW_OnFileSaveAs")(fileName, Document, DocType);
}
Long clsSldWorks4EDM::OnConfigurationAdd(std::string& ConfigName, ObjectRef& Document,
                                         Long& DocType) {
  return Seam(Slots().SW_OnConfigurationAdd, "SW_OnConfigurationAdd")(ConfigName, Document,
                                                                      DocType);
}
Long clsSldWorks4EDM::OnConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                                            ObjectRef& Document, Long& DocType) {
  // Old name before new name: both are strings, so the compiler does not notice an exchange.
  return Seam(Slots().SW_OnConfigurationRename, "SW_OnConfigurationRename")(
      OldConfigName, NewConfigName, Document, DocType);
}
Long clsSldWorks4EDM::OnConfigurationDelete(std::string& ConfigName, ObjectRef& Document,
                                            Long& DocType) {
  return Seam(Slots().SW_OnConfigurationDelete, "SW_OnConfigurationDelete")(ConfigName, Document,
                                                                            DocType);
}
Long clsSldWorks4EDM::OnDerivedConfigurationAdd(std::string& ConfigName, ObjectRef& Document,
                                                Long& DocType) {
  // Derived configurations have their own three slots; the handler for plain configurations is not
  // called from here.
  return Seam(Slots().SW_OnDerivedConfigurationAdd, "SW_OnDerivedConfigurationAdd")(
      ConfigName, Document, DocType);
}
Long clsSldWorks4EDM::OnDerivedConfigurationRename(std::string& OldConfigName,
                                                   std::string& NewConfigName, ObjectRef& Document,
                                                   Long& DocType) {
  return Seam(Slots().SW_OnDerivedConfigurationRename, "SW_OnDerivedConfigurationRename")(
      OldConfigName, NewConfigName, Document, DocType);
}
Long clsSldWorks4EDM::OnDerivedConfigurationDelete(std::string& ConfigName, ObjectRef& Document,
                                                   Long& DocType) {
  return Seam(Slots().SW_OnDerivedConfigurationDelete, "SW_OnDerivedConfigurationDelete")(
      ConfigName, Document, DocType);
}
Long clsSldWorks4EDM::OnComponentAdd(std::string& CompName, ObjectRef& Document, Long& DocType) {
  return Seam(Slots().SW_OnComponentAdd, "SW_OnComponentAdd")(CompName, Document, DocType);
}
Long clsSldWorks4EDM::OnComponentRename(std::string& OldCompName, std::string& NewCompName,
                                        ObjectRef& Document, Long& DocType) {
  // The old component name comes first, as with the configuration renames.
  return Seam(Slots().SW_OnComponentRename, "SW_OnComponentRename")(OldCompName, NewCompName,
                                                                    Document, DocType);
}
Long clsSldWorks4EDM::OnComponentDelete(std::string& CompName, ObjectRef& Document, Long& DocType) {
  return Seam(Slots().SW_OnComponentDelete, "SW_OnComponentDelete")(CompName, Document, DocType);
}
void clsSldWorks4EDM::OnAddCustomProperty(std::string& propName, std::string& Config,
                                          std::string& Value, Long& ValueType, ObjectRef& Document,
                                          Long& DocType) {
  // Name, configuration and value are three strings in a row, so only their position tells them
  // apart.
  Seam(Slots().SW_OnAddCustomProperty, "SW_OnAddCustomProperty")(propName, Config, Value, ValueType,
                                                                 Document, DocType);
}
void clsSldWorks4EDM::OnChangeCustomProperty(std::string& propName, std::string& Config,
                                             std::string& OldValue, std::string& newValue,
                                             Long& ValueType, ObjectRef& Document, Long& DocType) {
  // Differs from the add event by the old value, which stands before the new one.
  Seam(Slots().SW_OnChangeCustomProperty, "SW_OnChangeCustomProperty")(
      propName, Config, OldValue, newValue, ValueType, Document, DocType);
}
void clsSldWorks4EDM::OnPromptForFilename(Long& OpenOrSave, std::string& SuggestedFileName,
                                          Long& DocType, Long& Cause) {
  // The one event with a document type but no document, because it concerns a file name still to
  // be chosen.
  Seam(Slots().SW_OnPromptForFilename, "SW_OnPromptForFilename")(OpenOrSave, SuggestedFileName,
                                                                 DocType, Cause);
}
Long clsSldWorks4EDM::OnReferenceNotFound(std::string& fileName) {
  return Seam(Slots().SW_OnReferenceNotFound, "SW_OnReferenceNotFound")(fileName);
}
void clsSldWorks4EDM::OnDocDestroy(ObjectRef& Document, ObjectRef& Model, Long& DocType) {
  Seam(Slots().SW_OnDocDestroy, "SW_OnDocDestroy")(Document, Model, DocType);
}
void clsSldWorks4EDM::OnAppDestroy() { Seam(Slots().SW_OnAppDestroy, "SW_OnAppDestroy")(); }

// ---------------------------------------------------------------- GUI

void clsSldWorks4EDM::OnGUICallback(Long& Number) {
  // Uses the same setting as CallFunc. Exactly one of the two slots is called, so a callback is
  // not handled twice.
  if (ShowFuncInfoDlg()) {
    Seam(Slots().BusyForm_OnGUICallback, "frmSwFuncBusy.OnGUICallback")(Number);
  } else {
    Seam(Slots().SW_OnGUICallback, "SW_OnGUICallback")(Number);
  }
}

void clsSldWorks4EDM::SetGUIDisplayStatus(Long GUIType, Long Number, Long& NewStatus) {
  // A null cell means there is no stored state for this type and number; the call then ends with
  // NewStatus untouched and no handler asked.
  Long* cell = GUIStatusCell(GUIType, Number);
  if (!cell) return;
  // The handler is asked only about a change; setting the stored value again skips it.
  if (NewStatus != *cell) {
    // The handler gets a copy of the old state, so it cannot write into the cell through this
    // argument.
    Long oldStatus = *cell;
    const Long answer = Seam(Slots().SW_OnSetGUIDisplayStatus, "SW_OnSetGUIDisplayStatus")(
        GUIType, Number, oldStatus, NewStatus);
    // The handler has the last word: with 1 stored, 3 requested and 0 answered, both the cell and
    // the caller's NewStatus end as 0.
    NewStatus = answer;
  }
  *cell = NewStatus;
}

Long clsSldWorks4EDM::GUIDisplayStatus(Long GUIType, Long Number) {
  const Long* cell = GUIStatusCell(GUIType, Number);
  // Without a cell the state is 0, and the handler is not asked.
  if (!cell) return 0;
  const Long stored = *cell;
  // A second variable goes to the handler, so that the stored value is still at hand if the
  // handler changes its argument.
  Long status = stored;
  const Long answer =
      Seam(Slots().SW_OnGetGUIDisplayStatus, "SW_OnGetGUIDisplayStatus")(GUIType, Number, status);
  // Answers from 0 to 3 are taken as the state; with 2 stored, an answer of 4 or -1 gives 2. The
  // answer is not written back, so the next query starts from the stored value again.
  return answer >= 0 && answer <= 3 ? answer : stored;
}

void clsSldWorks4EDM::SetCustomEventHandlingEnabled(bool SetValue) {
  // The flag is only kept here for its reader; the event members above forward their events
  // without testing it.
  customEventHandlingEnabled_ = SetValue;
}
bool clsSldWorks4EDM::CustomEventHandlingEnabled() { return customEventHandlingEnabled_; }

}  // namespace nrvsw

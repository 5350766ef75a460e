// The members of the session object that both libraries share: the forwarding to the session
// module, the session values, the helper objects and the GUI busy flag, its creation and the
// shared end steps.
#include "session/clsSldWorks4EDM.h"

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "session/SessionFunctionSeams.h"
#include "app/clsSwAddInCallbacksInterface.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFuncCalls_rows.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using ObjectRef = clsISldWorks4EDM::ObjectRef;
using Variant = clsISldWorks4EDM::Variant;
using Long = clsISldWorks4EDM::Long;

namespace {

// SetAddIn and AddIn choose between these two texts by a null test alone; they do not ask the
// object for its type.
constexpr const char* kCallbacksTypeText = "[NrvSWAddIn.clsSwAddInCallbacks]";
constexpr const char* kNothingTypeText = "[NOTHING]";

// The accessors' entry and exit lines: written only while the application object exists; the
// exit line carries its message as it stands. Errors go through the scope's handler.
class AccessorLines {
 public:
  // The scope is built from proc_ because the parameter has already been moved from, which relies
  // on proc_ being declared before scope_. The scope writes no lines of its own, so the entry and
  // exit lines appear once.
  explicit AccessorLines(std::string proc)
      : proc_(std::move(proc)), scope_(kClsSldWorks4EDM_Module, proc_, {}, ScopeLines::None) {
    if (ThisApp) ThisApp->LogMsg(NrvLogProcEntry, "", kClsSldWorks4EDM_Module, proc_);
  }
  // The log reports its own failures: a log line's error stays out of Err.
  ~AccessorLines() {
    // The exit line is written when the accessor ends, so exitMessage may be set at any point
    // before that, also after a caught error. ThisApp is tested again because the entry test says
    // nothing about this later moment.
    RunCleanUp(CleanUpError::Dropped, [this] {
      if (ThisApp) ThisApp->LogMsg(NrvLogProcExit, exitMessage, kClsSldWorks4EDM_Module, proc_);
    });
  }
  void ReportError() { scope_.ReportError(); }
  std::string exitMessage;

 private:
  std::string proc_;
  ProcScope scope_;
};

// PropertySet("AddIn") gives "clsISldWorks4EDM_AddIn [-> Property Set]"; the suffix tells setter
// and getter apart in the log.
std::string PropertySet(const char* member) {
  return std::string("clsISldWorks4EDM_") + member + " [-> Property Set]";
}
std::string PropertyGet(const char* member) {
  return std::string("clsISldWorks4EDM_") + member + " [-> Property Get]";
}

// The type text of an object handed in as add-in object: the add-in's callback object (also as
// a proxy from another process), any other automation object, or nothing.
std::string AddInObjectTypeText(const ObjectRef& object) {
  if (!object) return "NOTHING";
  // The specific test has to come before the general answer, or a callback object would be logged
  // as a plain "Object".
  if (AsSwAddInCallbacks(object)) return "NrvSWAddIn.clsSwAddInCallbacks";
  return "Object";
}

// Null gets a text of its own so that a log line can be built without calling into an object that
// is not there.
std::string TypeNameOf(const ObjectRef& object) { return object ? object->TypeName() : "Nothing"; }

}  // namespace

// The custom deleter runs Class_Terminate while the object is still complete, then deletes it.
// Objects have to come from here for that step to happen, as a plain delete would skip it.
std::shared_ptr<clsSldWorks4EDM> clsSldWorks4EDM::New() {
  return std::shared_ptr<clsSldWorks4EDM>(new clsSldWorks4EDM(), [](clsSldWorks4EDM* self) {
    try {
      self->Class_Terminate();
    } catch (...) {
      // A shared pointer's deleter must not throw, so the error is recorded and handled here and
      // the delete below still runs. Err is filled first because the handler is given only the
      // module and procedure names.
      Err().SetFromCurrentException();
      CentralErrorHandler(kClsSldWorks4EDM_Module, "Class_Terminate");
    }
    delete self;
  });
}

void InstallSessionClasses() {
  InstallSessionFuncRows();
  InstallDocFuncRows();
  InstallFileFuncRows();
  AppSeams& app = TheAppSeams();
  // Every call makes a new session object. The cast to the interface keeps the shared ownership,
  // so the deleter set in New still runs when the last reference goes.
  app.NewSldWorks4EDM = [] {
    return std::static_pointer_cast<clsISldWorks4EDM>(clsSldWorks4EDM::New());
  };
  // The slot and its procedure carry different names: a call through GetOpenFileAnyway runs
  // GetOpenDocumentOnly.
  app.GetOpenFileAnyway = GetOpenDocumentOnly;
  app.GetDocTypeByExtension = GetDocTypeByExtension;
  app.GetExtensionByDocType = GetExtensionByDocType;
  app.GetDocTypeFlag = GetDocTypeFlag;
  app.GetSelectViewByDocType = GetSelectViewByDocType;
}

void clsSldWorks4EDM::RunEndSteps() {
  addInObject_ = nullptr;
  // Passing null also unbinds the event handler, so add-in notifications no longer reach this
  // object during the steps below.
  HoldAddInCallbacks(nullptr);
  if (events_) {
    // The sink loses its session before its documents are unregistered, and the self pointer given
    // in SetEvents is taken back last. events_ holds the sink through all three calls, so it
    // cannot disappear between them. A second run skips this block.
    events_->SetSession(nullptr);
    events_->UnRegisterDocs();
    events_->SetMySelf(nullptr);
    events_ = nullptr;
  }
  documentManager_ = nullptr;
  // The session module keeps its state outside this object, so destroying the object would not
  // clear it. The CAD object is detached first, then the remaining state is reset.
  SW_SetSession(nullptr);
  SW_ResetSession();
}

// ---------------------------------------------------------------- session and add-ins

void clsSldWorks4EDM::SetSession(const ObjectRef& NewSession) { SW_SetSession(NewSession); }
ObjectRef clsSldWorks4EDM::Session() { return SW_GetSession(); }

ObjectRef clsSldWorks4EDM::DocumentManager() {
  // Created on first use and kept until RunEndSteps. If the creation raises, the field stays empty
  // and the next call tries again.
  if (!documentManager_) documentManager_ = detail::NewSwDocMgr();
  return documentManager_;
}

// The flag is stored in the session module, not in this object; getter and setter meet only
// through the key "IsAddIn", so the key must change in both or in neither.
bool clsSldWorks4EDM::IsAddInSession() { return CBool(SW_GetSessionValue("IsAddIn")); }
void clsSldWorks4EDM::SetIsAddInSession(bool SetValue) {
  SW_SetSessionValue("IsAddIn", Variant(SetValue));
}
bool clsSldWorks4EDM::IsValidSession() { return SW_IsValidSession(); }
Long clsSldWorks4EDM::LoadAddIn(const std::string& AddInDLL) { return SW_LoadAddIn(AddInDLL); }
Long clsSldWorks4EDM::LoadAddIn2(const std::string& AddInFullFileName) {
  return SW_LoadAddIn2(AddInFullFileName);
}
Long clsSldWorks4EDM::UnLoadAddIn(const std::string& AddInDLL) { return SW_UnLoadAddIn(AddInDLL); }
Long clsSldWorks4EDM::UnLoadAddIn2(const std::string& AddInFullFileName) {
  return SW_UnLoadAddIn2(AddInFullFileName);
}
bool clsSldWorks4EDM::IsCOMAddInLoaded(const std::string& AddInCLSID) {
  return SW_IsCOMAddInLoaded(AddInCLSID);
}
// Detaches only the CAD application object. The add-in callbacks, event sink and Document Manager
// object stay held until RunEndSteps.
void clsSldWorks4EDM::ReleaseSession() { SetSession(nullptr); }
void clsSldWorks4EDM::Front() { SW_Front(); }
bool clsSldWorks4EDM::RunMacro(const std::string& FullFileName, const std::string& MdlName,
                               const std::string& ProcName) {
  return SW_RunMacro(FullFileName, MdlName, ProcName);
}

Long clsSldWorks4EDM::CallBackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                                    std::string& CallbackFnArgs) {
  // The callee sees the caller's text as a variant; what it writes there reaches the caller.
  Variant args(CallbackFnArgs);
  const Long answer = SW_CallbackAddIn(AddInDLL, CallbackFnName, args);
  // Copied back only while the variant still holds text. If the callee leaves a number there, or
  // the call raises, the caller's string stays as it was.
  if (args.IsString()) CallbackFnArgs = args.AsString();
  return answer;
}

// ---------------------------------------------------------------- helper objects

void clsSldWorks4EDM::HoldAddInCallbacks(const ObjectRef& callbacks) {
  // Set before binding, so AddIn already returns the new object while Bind runs.
  addInCallbacks_ = callbacks;
  if (!callbacks) {
    addInEvents_.Unbind();
    return;
  }
  // The handler captures this without owning it, so the binding must be dropped before the object
  // goes; a call with null does that.
  addInEvents_.Bind(callbacks, k__clsSwAddInCallbacksIid,
                    [this](std::int32_t dispId, platform::automation::Args&) {
                      // Other events of the interface are ignored, and the add-in gets an empty
                      // variant back in either case.
                      if (dispId == kDispIdAddInConnectedNotify)
                        AddInCallbacks_AddInConnectedNotify();
                      return Variant();
                    });
}

void clsSldWorks4EDM::AddInCallbacks_AddInConnectedNotify() {
  ProcScope scope(kClsSldWorks4EDM_Module, "AddInCallbacks_AddInConnectedNotify", {},
                  ThisApp ? ScopeLines::EntryAndExit : ScopeLines::None);
  try {
    if (!CBool(SW_GetSessionValue("AddInConnected"))) {
      // The flag is set before the application is told, so a second notification, even one
      // arriving during that call, does nothing. It also stays set when the call raises, so the
      // step is not repeated.
      SW_SetSessionValue("AddInConnected", Variant(true));
      ThisApp->CAD_OnAddInConnected(AddInConnectedAfterOwnStart());
    }
  } catch (...) {
    // The error is reported and ends here instead of travelling back into the add-in that fired
    // the event.
    scope.ReportError();
  }
}

void clsSldWorks4EDM::SetAddIn(const ObjectRef& SetAddIn) {
  AccessorLines lines(PropertySet("AddIn"));
  try {
    HoldAddInCallbacks(SetAddIn);
  } catch (...) {
    lines.ReportError();
  }
  // Set after the try block, so the exit line is filled in after a failure too. It describes the
  // argument, not what is held afterwards.
  lines.exitMessage = std::string("SetAddIn=") + (SetAddIn ? kCallbacksTypeText : kNothingTypeText);
}

ObjectRef clsSldWorks4EDM::AddIn() {
  AccessorLines lines(PropertyGet("AddIn"));
  // One local copy serves both the log text and the result, so the two describe the same object.
  const ObjectRef held = addInCallbacks_;
  lines.exitMessage =
      std::string("TypeOfGetAddIn=") + (held ? kCallbacksTypeText : kNothingTypeText);
  return held;
}

void clsSldWorks4EDM::SetAddInObject(const ObjectRef& SetAddInObject) {
  AccessorLines lines(PropertySet("AddInObject"));
  std::string typeText;
  try {
    // An object is always stored. Null clears the field only if KeepsAddInObjectOnNothing answers
    // false; otherwise the earlier object stays, although the exit line reports "NOTHING" for the
    // argument.
    if (SetAddInObject || !KeepsAddInObjectOnNothing()) addInObject_ = SetAddInObject;
    typeText = AddInObjectTypeText(SetAddInObject);
    // A callback object handed in this way also replaces the held callbacks and is bound for
    // events, as if SetAddIn had been called. Another kind of object leaves them alone.
    if (AsSwAddInCallbacks(SetAddInObject)) HoldAddInCallbacks(SetAddInObject);
  } catch (...) {
    lines.ReportError();
  }
  lines.exitMessage = NameValueLines(
      {{"TypeOfAddInObject", typeText}, {"TypeNameOfAddInObject", TypeNameOf(SetAddInObject)}});
}

ObjectRef clsSldWorks4EDM::AddInObject() {
  AccessorLines lines(PropertyGet("AddInObject"));
  const ObjectRef held = addInObject_;
  lines.exitMessage = NameValueLines({{"TypeOfAddInObject", AddInObjectTypeText(held)},
                                      {"TypeNameOfAddInObject", TypeNameOf(held)}});
  return held;
}

void clsSldWorks4EDM::SetEvents(const std::shared_ptr<ISwEventSink>& SetEventClass) {
  if (SetEventClass) {
    // The sink needs a shared pointer to itself because Events returns what MySelf gives, not
    // events_. It is set before the sink is stored.
    SetEventClass->SetMySelf(SetEventClass);
  } else if (events_) {
    // Setting null takes the self pointer back while events_ still holds the old sink, and only
    // then lets it go.
    events_->SetMySelf(nullptr);
  }
  events_ = SetEventClass;
}

std::shared_ptr<ISwEventSink> clsSldWorks4EDM::Events() {
  return events_ ? events_->MySelf() : nullptr;
}

// ---------------------------------------------------------------- session values

std::string clsSldWorks4EDM::AppTitle() { return CStr(SW_GetSessionValue("AppTitle")); }
std::string clsSldWorks4EDM::ClassName() { return CStr(SW_GetSessionValue("ClassName")); }
Long clsSldWorks4EDM::hwnd() { return CLng(SW_GetSessionValue("HWnd")); }
Long clsSldWorks4EDM::ThreadID() { return CLng(SW_GetSessionValue("ThreadID")); }
Long clsSldWorks4EDM::ProcessID() { return CLng(SW_GetSessionValue("ProcessID")); }
// Written and read under the one key "Cookie" in the session module, so the value is shared by
// session objects and does not belong to this one.
void clsSldWorks4EDM::SetSessionCookie(Long Cookie) {
  SW_SetSessionValue("Cookie", Variant(Cookie));
}
Long clsSldWorks4EDM::SessionCookie() { return CLng(SW_GetSessionValue("Cookie")); }
void clsSldWorks4EDM::SetConnecting(bool ConnectStatus) {
  SW_SetSessionValue("Connecting", Variant(ConnectStatus));
}
bool clsSldWorks4EDM::Connecting() { return CBool(SW_GetSessionValue("Connecting")); }
bool clsSldWorks4EDM::ShutDown() { return CBool(SW_GetSessionValue("ShutDown")); }
Long clsSldWorks4EDM::DateCode() { return CLng(SW_GetSessionValue("DateCode")); }
std::string clsSldWorks4EDM::RevisionNumber() { return CStr(SW_GetSessionValue("RevisionNumber")); }
// Writing goes through a procedure of its own, while reading takes the stored session value
// "ActivePrinter".
void clsSldWorks4EDM::SetActivePrinter(const std::string& PrinterName) {
  SW_SetActivePrinter(PrinterName);
}
std::string clsSldWorks4EDM::ActivePrinter() { return CStr(SW_GetSessionValue("ActivePrinter")); }
void clsSldWorks4EDM::SetActiveDoc() { SW_SetActiveDoc(false); }
ObjectRef clsSldWorks4EDM::ActiveDocument() { return SW_GetActiveDoc(); }
void clsSldWorks4EDM::SetActiveDocTitle(const std::string& Title) { SW_SetActiveDocTitle(Title); }
std::string clsSldWorks4EDM::ActiveDocTitle() { return CStr(SW_GetSessionValue("ActiveDocTitle")); }
std::string clsSldWorks4EDM::ActiveDocFullName() {
  return CStr(SW_GetSessionValue("ActiveDocFullName"));
}
Long clsSldWorks4EDM::ActiveDocType() { return CLng(SW_GetSessionValue("ActiveDocType")); }

std::string clsSldWorks4EDM::ActiveConfigurationName(const Variant& Document, bool& IsDerived,
                                                     std::string& ParentConfigName) {
  // IsDerived and ParentConfigName are handed on by reference, so what the procedure writes there
  // reaches the caller directly.
  return Seam(TheSessionFunctionSeams().SW_GetActiveConfigurationName,
              "SW_GetActiveConfigurationName")(Document, IsDerived, ParentConfigName);
}

void clsSldWorks4EDM::SetCurrentSaveAsFile(const std::string& fileName) {
  SW_SetCurrentSaveAsFile(fileName, false);
}
std::string clsSldWorks4EDM::CurrentSaveAsFile() { return SW_GetCurrentSaveAsFile(false); }

// ---------------------------------------------------------------- GUI

void clsSldWorks4EDM::SetGUICallbackBusy(bool Busy) { guiCallbackBusy_ = Busy; }
bool clsSldWorks4EDM::GUICallbackBusy() { return guiCallbackBusy_; }

// Finds the status cell for GUIType 9 to 11 and Number 0 to 99, with the type shifted to a row
// from 0: type 11 with number 5 is row 2, column 5. Type 12 or number 100 gives null, so callers
// must test the result. The pointer leads into this object's own array and is valid only as long
// as the object lives.
Long* clsSldWorks4EDM::GUIStatusCell(Long GUIType, Long Number) {
  constexpr Long kFirstGuiType = 9;
  if (GUIType < kFirstGuiType || GUIType > kFirstGuiType + 2 || Number < 0 || Number > 99) {
    return nullptr;
  }
  return &guiDisplayStatus_[GUIType - kFirstGuiType][Number];
}

}  // namespace nrvsw

/*
 * Forwards dialog switches and a retry reply to the OLE message add-in and keeps track of which
 * dialogs it has turned off. New() creates the object and then looks the add-in up; the pointer
 * found there decides whether later calls do anything. The enabling and disabling methods all run
 * through Switch, which changes a flag only after the add-in's call has returned. Class_Terminate
 * reads those flags to undo what is still off, so flags and pointer must stay valid until then.
 * Exceptions around the add-in calls are caught and reported through the procedure scope.
 */
#include "events/clsSwOleMessageHandler.h"

#include "app/AppSeams.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/TerminateStep.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::Variant;
using platform::sldworks::IOleMessageAddInControl;

namespace {

constexpr char kModule[] = "clsSwOleMessageHandler";

// The text form is made once and kept, so the returned reference stays valid for later callers.
const std::string& AddIn_CLSID() {
  static const std::string clsid = platform::sldworks::kOleMessageAddInClsid.ToString();
  return clsid;
}

}  // namespace

std::shared_ptr<clsSwOleMessageHandler> clsSwOleMessageHandler::New() {
  auto handler =
      WithTerminateStep(new clsSwOleMessageHandler(), &clsSwOleMessageHandler::Class_Terminate);
  // Runs after the terminate step is attached, so the handler is already under its deleter while
  // the add-in is looked up.
  handler->Class_Initialize();
  return handler;
}

void clsSwOleMessageHandler::Class_Initialize() {
  ProcScope scope(kModule, "Class_Initialize", {{"AddIn_CLSID", AddIn_CLSID()}});
  scope.Var("AddIn_CLSID", AddIn_CLSID());
  try {
    // When the lookup throws, the pointer stays null and the handler is still handed out; its
    // switches then leave the flags alone and log Executed as false.
    OleMessageAddIn = platform::automation::Query<IOleMessageAddInControl>(
        Existing(gSldWorks4EDM).GetAddInObject(AddIn_CLSID()));
  } catch (...) {
    scope.ReportError();
  }
}

void clsSwOleMessageHandler::Class_Terminate() {
  ProcScope scope(kModule, "Class_Terminate", {{"AddIn_CLSID", AddIn_CLSID()}});
  scope.Var("AddIn_CLSID", AddIn_CLSID());
  try {
    // Without the add-in there is nothing to undo, because Switch can set a flag only while this
    // pointer is held.
    if (OleMessageAddIn) {
      // Only dialogs this instance turned off are turned on again; one whose flag is false is left
      // as it is.
      if (ServerBusyDialogDisabled) EnableServerBusyDialog();
      if (NotRespondingDialogDisabled) EnableNotRespondingDialog();
      // Let go of last, since the two enabling calls above still work through this pointer.
      OleMessageAddIn = nullptr;
    }
  } catch (...) {
    scope.ReportError();
  }
}

// The flag is passed by reference and the add-in's method as a member pointer, so one body serves
// both dialogs in both directions. DisableServerBusyDialog, for example, passes switchOff true,
// and its flag goes from false to true.
void clsSwOleMessageHandler::Switch(const char* proc, const char* flagName, bool& flag,
                                    bool switchOff, void (IOleMessageAddInControl::*method)()) {
  ProcScope scope(kModule, proc, {{flagName, flag}});
  bool executed = false;
  try {
    if (OleMessageAddIn) {
      ((*OleMessageAddIn).*method)();
      // Set after the call, so a call that throws leaves the flag at its former value. The flag is
      // no counter: after two disabling calls, one enabling call makes it false again.
      flag = switchOff;
      executed = true;
    }
  } catch (...) {
    scope.ReportError();
  }
  // Written after the try block, so the log shows the outcome and the resulting flag on failure
  // too.
  scope.Var("Executed", executed);
  scope.Var(flagName, flag);
}

void clsSwOleMessageHandler::DisableNotRespondingDialog() {
  Switch("DisableNotRespondingDialog", "NotRespondingDialogDisabled", NotRespondingDialogDisabled,
         true, &IOleMessageAddInControl::DisableNotRespondingDialog);
}
void clsSwOleMessageHandler::DisableServerBusyDialog() {
  Switch("DisableServerBusyDialog", "ServerBusyDialogDisabled", ServerBusyDialogDisabled, true,
         &IOleMessageAddInControl::DisableServerBusyDialog);
}
void clsSwOleMessageHandler::EnableNotRespondingDialog() {
  Switch("EnableNotRespondingDialog", "NotRespondingDialogDisabled", NotRespondingDialogDisabled,
         false, &IOleMessageAddInControl::EnableNotRespondingDialog);
}
void clsSwOleMessageHandler::EnableServerBusyDialog() {
  Switch("EnableServerBusyDialog", "ServerBusyDialogDisabled", ServerBusyDialogDisabled, false,
         &IOleMessageAddInControl::EnableServerBusyDialog);
}

void clsSwOleMessageHandler::SetRetryReply(std::int32_t& nRetryReply) {
  ProcScope scope(kModule, "SetRetryReply");
  bool executed = false;
  try {
    if (OleMessageAddIn) {
      OleMessageAddIn->SetRetryReply(nRetryReply);
      executed = true;
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Executed", executed);
}

// Answers from the flag alone and does not ask the add-in, so a new handler reports both dialogs
// as enabled even when no add-in was found.
bool clsSwOleMessageHandler::DialogEnabled(const char* property, bool disabled) {
  ProcScope scope(kModule, std::string(property) + "[Property Get]");
  const bool enabled = !disabled;
  scope.Var(property, enabled);
  return enabled;
}

bool clsSwOleMessageHandler::ServerBusyDialogEnabled() {
  return DialogEnabled("ServerBusyDialogEnabled", ServerBusyDialogDisabled);
}
bool clsSwOleMessageHandler::NotRespondingDialogEnabled() {
  return DialogEnabled("NotRespondingDialogEnabled", NotRespondingDialogDisabled);
}

const platform::automation::MemberTable& clsSwOleMessageHandler::Members() const {
  using H = clsSwOleMessageHandler;
  static const platform::automation::MemberList<H> table = [] {
    platform::automation::MemberList<H> m("clsSwOleMessageHandler");
    m.Method("DisableNotRespondingDialog", [](H& h, Args&) { h.DisableNotRespondingDialog(); })
        .Method("DisableServerBusyDialog", [](H& h, Args&) { h.DisableServerBusyDialog(); })
        .Method("EnableNotRespondingDialog", [](H& h, Args&) { h.EnableNotRespondingDialog(); })
        .Method("EnableServerBusyDialog", [](H& h, Args&) { h.EnableServerBusyDialog(); })
        .Method("SetRetryReply", {1, 0},
                [](H& h, Args& a) {
                  // The conversion runs before SetRetryReply and outside its try block, so a value
                  // that cannot be converted is not reported there. The local is needed because
                  // the method takes a reference, and its value goes back into the argument
                  // afterwards.
                  std::int32_t reply = platform::automation::CLng(a[0]);
                  h.SetRetryReply(reply);
                  a[0] = Variant(reply);
                })
        .Get("ServerBusyDialogEnabled",
             [](H& h, Args&) { return Variant(h.ServerBusyDialogEnabled()); })
        .Get("NotRespondingDialogEnabled",
             [](H& h, Args&) { return Variant(h.NotRespondingDialogEnabled()); });
    return m;
  }();
  return table;
}

void InstallOleMessageHandler() {
  // Each call of the slot makes a new handler with flags of its own; nothing is shared between two
  // of them.
  TheAppSeams().NewSwOleMessageHandler = [] {
    return platform::automation::ObjectRef(clsSwOleMessageHandler::New());
  };
}

}  // namespace nrvsw

// SW_EventHandler: the one road of every SolidWorks notification into the event handlers.
#include "events/mdlswEventHandler.h"
#include "events/mdlswEventHandler_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/win/Processes.h"
#include "session/OleBusyDialogsOff.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_EventHandler";

// The runtime's text of a Boolean.
std::string BoolText(bool value) { return platform::automation::CStr(Variant(value)); }

// The level is passed straight through to the log channel, so entry and exit lines share this
// helper and carry the same module and procedure name.
void Log(std::int32_t level, const std::string& text) {
  AppLogChannel().logMsg(level, text, kEventHandlerModule, kProc);
}

}  // namespace

// The result starts at 0 and changes only when RunEventHandler stores a handler's answer, so a
// refused event, an event without a handler and a notice all give 0. The catch block does not
// reset it: an answer stored before a follow-up step throws still goes back to SolidWorks.
std::int32_t SW_EventHandler(Variant& EventArgs, Variant& EventArgNames, ObjectRef& Document,
                             ObjectRef& ModelDoc, std::int32_t& DocType) {
  detail::SetEventHandlerBusy(true);
  ProcScope scope(kEventHandlerModule, kProc, {}, ScopeLines::None);
  std::int32_t result = 0;
  std::int32_t processId = 0;
  std::int32_t threadId = 0;
  // Declared outside the try block because Restore and the exit log both need it after a failure
  // as well.
  OleBusyDialogsOff dialogs;
  ObjectRef model;
  try {
    Log(NrvLogProcEntry, "EventID=" + CStr(EventArgs.AsArray().At(0)));
    model = ModelDoc;
    std::string handlerName = GetOnEventFuncName(EventArgs);
    clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
    dialogs.SwitchOff(session.MessageHandler());
    // The registry follows the documents whether or not the handler may run.
    if (handlerName == "OnActiveModelDocChange") {
      // The order matters: the session sets its active document first, and what is then registered
      // is the document the session reports, not the ModelDoc that came with the event.
      session.SetActiveDoc();
      ObjectRef active = session.ActiveDocument();
      detail::CallEventsDocMember("RegisterDoc", active);
    } else if (handlerName == "OnDocumentLoad" || handlerName == "OnFileOpen" ||
               handlerName == "OnFileNew") {
      detail::CallEventsDocMember("RegisterDoc", model);
    }
    // PreEvent is asked even when the handler name is empty; RunEventHandler then finds no entry
    // and leaves the result alone.
    if (session.PreEvent(handlerName, DocType)) {
      detail::EventCall call{session, EventArgs.AsArray(), Document, model, DocType};
      detail::RunEventHandler(handlerName, call, result);
    }
    // Comes after the handler, so OnDocDestroy runs while the document is still registered. It
    // stands outside the PreEvent test, so a refused event also takes the document out of the
    // registry.
    if (handlerName == "OnDocDestroy") detail::CallEventsDocMember("UnRegisterDoc", model);
    // Both ids are read at the end of the try block; if a step before this throws, the exit log
    // shows them as 0.
    processId = platform::win::GetCurrentProcessId();
    threadId = platform::win::GetCurrentThreadId();
  } catch (...) {
    scope.ReportError();
  }
  // Placed after the catch block so that the dialogs are restored after a reported error too.
  dialogs.Restore();
  model = nullptr;
  detail::SetEventHandlerBusy(false);
  ResumeNext([&] {
    Log(NrvLogProcExit,
        GetEventLogText(EventArgs, EventArgNames) + "\r\nProcessID=" + std::to_string(processId) +
            "\r\nThreadID=" + std::to_string(threadId) + "\r\nServerBusyDialogWasEnabled=" +
            BoolText(dialogs.ServerBusyDialogWasEnabled()) + "\r\nNotRespondingDialogWasEnabled=" +
            BoolText(dialogs.NotRespondingDialogWasEnabled()));
  });
  return result;
}

// The document references and the type are taken by value, so what SW_EventHandler changes in them
// stays in this call. For example, event id 106 with one argument gives a values array of two
// elements, the id and the file name, and a names array of the procedure's name and the argument's
// name.
std::int32_t HandOverEvent(std::int32_t eventId, const std::string& procName,
                           const std::vector<std::string>& argNames, const Args& args,
                           ObjectRef Document, ObjectRef ModelDoc, std::int32_t DocType) {
  // The procedure name takes element 0 so that the argument names from element 1 on line up with
  // the values, whose element 0 is the event id.
  std::vector<Variant> names{Variant(procName)};
  for (const std::string& name : argNames) names.emplace_back(name);
  std::vector<Variant> values{Variant::Long(eventId)};
  values.insert(values.end(), args.begin(), args.end());
  Variant EventArgs(SafeArray::Of(std::move(values)));
  Variant EventArgNames(SafeArray::Of(std::move(names)));
  return SW_EventHandler(EventArgs, EventArgNames, Document, ModelDoc, DocType);
}

}  // namespace nrvsw

// The named values of the session and the current save-as file.
#include "nrv/mdlNrvConnect_calls.h"
#include "platform/automation/Convert.h"
#include "foundation/SessionCadApp.h"
#include "session/mdlswSession.h"
#include "session/mdlswSession_state.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::Variant;

namespace detail {
// Created on first use and never destroyed, so references to it stay valid until the process ends.
// SW_ResetSession empties fields but doesn't replace the object.
SessionState& Session() {
  static auto* state = new SessionState();
  return *state;
}
}  // namespace detail

// The active document and the current save-as file have no name here; they are read through
// SW_GetActiveDoc and SW_GetCurrentSaveAsFile.
Variant SW_GetSessionValue(const std::string& name) {
  const auto& s = detail::Session();
  if (name == "RevisionNumber") return Variant(s.RevisionNumber);
  if (name == "DateCode") return Variant(s.DateCode);
  if (name == "Connecting") return Variant(s.Connecting);
  if (name == "ShutDown") return Variant(s.ShutDown);
  if (name == "ProcessID") return Variant(s.ProcessID);
  if (name == "ThreadID") return Variant(s.ThreadID);
  if (name == "Cookie") return Variant(s.Cookie);
  if (name == "IsAddIn") return Variant(s.IsAddIn);
  if (name == "AddInConnected") return Variant(s.AddInConnected);
  if (name == "SessionStartedByApp") return Variant(s.SessionStartedByApp);
  if (name == "ExeFullName") return Variant(s.ExeFullName);
  if (name == "ClassName") return Variant(s.ClassName);
  if (name == "AppTitle") return Variant(s.AppTitle);
  if (name == "HWnd") return Variant(s.HWnd);
  if (name == "ActiveDocTitle") return Variant(s.ActiveDocTitle);
  if (name == "ActiveDocFullName") return Variant(s.ActiveDocFullName);
  if (name == "ActiveDocType") return Variant(s.ActiveDocType);
  return Variant();
}

// There is no try block: a value that can't be converted raises its error to the caller, and the
// field keeps its old content.
void SW_SetSessionValue(const std::string& name, const Variant& value) {
  auto& s = detail::Session();
  if (name == "IsAddIn") {
    s.IsAddIn = CBool(value);
  } else if (name == "AddInConnected") {
    s.AddInConnected = CBool(value);
  } else if (name == "SessionStartedByApp") {
    s.SessionStartedByApp = CBool(value);
  } else if (name == "Connecting") {
    s.Connecting = CBool(value);
  } else if (name == "ShutDown") {
    s.ShutDown = CBool(value);
  } else if (name == "Cookie") {
    s.Cookie = CLng(value);
  }
}

platform::automation::ObjectRef SW_GetSession() { return SessionCadApp(); }
platform::automation::ObjectRef SW_GetActiveDoc() { return detail::Session().ActiveDoc; }

// Only forgets: unlike a release through SW_SetSession it neither detaches the event sink nor
// closes SolidWorks. ExeFullName, Cookie, Connecting, AddInConnected, SessionStartedByApp and the
// save-as file keep their values.
void SW_ResetSession() {
  auto& s = detail::Session();
  s.ActiveDoc = nullptr;
  SessionCadApp() = nullptr;
  s.RevisionNumber.clear();
  s.ClassName.clear();
  s.AppTitle.clear();
  s.ActiveDocTitle.clear();
  s.ActiveDocFullName.clear();
  s.ActiveDocType = 0;
  s.DateCode = 0;
  // With 0 here the next take-over has to search for the window again, even for the same
  // application.
  s.HWnd = 0;
  s.ThreadID = 0;
  s.ProcessID = 0;
  s.IsAddIn = false;
  s.ShutDown = false;
}

void SW_SetCurrentSaveAsFile(const std::string& FileName, bool UseNorvane) {
  if (!UseNorvane) {
    detail::Session().CurrentSaveAsFile = FileName;
    return;
  }
  // Kept as a global Norvane variable, so that the other library reads the same name.
  constexpr std::int32_t kGlobalContext = 1;
  constexpr std::int32_t kRecordFolder = 1;
  // The variable travels as one "name=value" text: "part.sldprt" is passed as
  // "swSaveAs=part.sldprt", and an empty file name as "swSaveAs=".
  NrvCallFunc("___Environment", Variant("swSaveAs=" + FileName), kGlobalContext, false, "", nullptr,
              0, kRecordFolder);
}

std::string SW_GetCurrentSaveAsFile(bool UseNorvane) {
  // The two stores are separate, so a name must be read with the same flag it was set with. The
  // context number below has to match the one used for writing.
  if (!UseNorvane) return detail::Session().CurrentSaveAsFile;
  constexpr std::int32_t kGlobalContext = 1;
  return NrvPrep("swSaveAs", "$", kGlobalContext);
}

}  // namespace nrvsw

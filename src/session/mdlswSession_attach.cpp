// The take-over and release of a SolidWorks application, the search for its main window, the
// active document, the printer and the add-in object of a SolidWorks add-in.
#include <memory>

#include "app/clsApp.h"
#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/win/WindowTable.h"
#include "foundation/SessionCadApp.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"
#include "session/mdlswSession_state.h"

namespace nrvsw {

using detail::kSessionModule;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::RuntimeError;
using platform::automation::Variant;

namespace {

// For places that can't work without the application core: its absence raises an error instead of
// using a null pointer. Code that may run without the core, such as Release, tests ThisApp itself.
clsApp& App() {
  if (!ThisApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return *ThisApp;
}

// The application last taken over: another one (a restarted SolidWorks) has another window.
std::weak_ptr<platform::automation::Dispatch>& LastTakenOver() {
  // Weak, so that remembering the application doesn't keep it alive. Once it is gone, lock() gives
  // null and the next application counts as a different one. The pointer itself is never
  // destroyed, so it stays usable while the process ends.
  static auto* last = new std::weak_ptr<platform::automation::Dispatch>();
  return *last;
}

bool IsLostServer(std::int32_t number) {
  return number == platform::automation::err::kRemoteServerUnavailable ||
         number == kErrRpcServerFault || number == kErrRpcDisconnected;
}

// A step of the take-over: when SolidWorks stops answering, the application is dropped, the
// application core is told and the take-over goes on; a later step that needs it then fails.
template <typename Step>
void TakeOverStep(Step step) {
  try {
    step();
  } catch (const RuntimeError& error) {
    // Other errors leave the take-over and end in the catch of SW_SetSession.
    if (!IsLostServer(error.Number())) throw;
    // Dropped before the core is told, so SW_GetSession already gives null while CAD_OnNoServer
    // runs.
    SessionCadApp() = nullptr;
    App().CAD_OnNoServer();
  }
}

ObjectRef& CachedApp() { return SessionCadApp(); }

std::shared_ptr<ISwEventSink> SessionEventSink() {
  return gSldWorks4EDM ? gSldWorks4EDM->Events() : nullptr;
}

// "SolidWorks " and the year of the revision band; outside the bands the year of the date code.
std::string BandTitle(double revision, std::int32_t dateCode) {
  struct Band {
    double from;
    const char* year;
  };
  static constexpr Band kBands[] = {{17, "2009"}, {16, "2008"}, {15, "2007"}, {14, "2006"},
                                    {13, "2005"}, {12, "2004"}, {11, "2003"}, {10, "2001plus"},
                                    {9, "2001"},  {8, "2000"}};
  for (const auto& band : kBands) {
    // Revision 17.4 lies between 17 and 17.9 and gives "SolidWorks 2009". Revision 18 fits no
    // band, so a date code of 2010030 gives 2010030 / 1000 = 2010 by integer division and
    // "SolidWorks 2010".
    if (revision >= band.from && revision <= band.from + 0.9) {
      return std::string("SolidWorks ") + band.year;
    }
  }
  return "SolidWorks " + std::to_string(dateCode / 1000);
}

// Detaches the event sink first, so that closing SolidWorks no longer reaches it as the session's
// sink. ExitApp goes out only for an unattended application core outside the CAD process, while
// the server is there, no shutdown is running and the core doesn't forbid it. CachedApp() is still
// filled here; TakeOver(nullptr) empties it next.
void Release() {
  auto& s = detail::Session();
  if (const auto sink = SessionEventSink()) {
    sink->SetSession(nullptr);
    sink->UnRegisterDocs();
  }
  // Without the application core (the session object's end after the stop) nobody decides to
  // close SolidWorks.
  if (ThisApp && !ThisApp->CAD_NoServer() && !s.IsAddIn && !s.ShutDown &&
      ThisApp->UnattendedApp() && !ThisApp->CAD_NoExitApp()) {
    CallMethod(CachedApp(), "ExitApp");
  }
}

void TakeOver(const ObjectRef& NewSession) {
  auto& s = detail::Session();
  // Stored first because the steps below and SW_SetActiveDoc work on CachedApp(), not on
  // NewSession; a step that loses SolidWorks empties it for them too.
  CachedApp() = NewSession;
  if (NewSession && !s.IsAddIn) {
    TakeOverStep(
        [] { platform::automation::SetProperty(CachedApp(), kCadAttachFlagProperty, true); });
  }
  // Reached on a release and when SolidWorks was lost in the step above. The other session values
  // keep their last contents; SW_ResetSession is what clears them.
  if (!CachedApp()) return;
  // Must come before the next line, which overwrites the remembered application. Taking over the
  // same application again keeps its window; a different one gets 0, which starts the search
  // below.
  if (LastTakenOver().lock() != NewSession) s.HWnd = 0;
  LastTakenOver() = NewSession;

  TakeOverStep([&] {
    s.DateCode = CLng(CallMethod(CachedApp(), "DateCode"));
    s.RevisionNumber = platform::automation::Trim(CStr(CallMethod(CachedApp(), "RevisionNumber")));
  });
  const double revision = SW_RevisionOf(s.RevisionNumber);
  s.AppTitle = BandTitle(revision, s.DateCode);
  bool frontEnabled = false;
  // Below revision 10 SolidWorks isn't asked for its process; the number then comes from the
  // window found further down.
  if (revision >= 10) {
    TakeOverStep([&] {
      s.ProcessID = CLng(CallMethod(CachedApp(), "GetProcessID"));
      s.ExeFullName = GetModuleFileFullName(s.ProcessID, s.IsAddIn, 0);
      frontEnabled = EnableSetForegroundWindow(s.ProcessID);
    });
  }
  // Set before the window search, which for an add-in under a revision below 16 also compares the
  // thread.
  if (s.IsAddIn) s.ThreadID = App().ThreadID();
  if (s.HWnd == 0) {
    // AppTitle is passed by reference: a hit by class name replaces the derived title with the
    // window's real one. The second search uses a local title, so a miss with plain "SolidWorks"
    // leaves AppTitle as it was.
    s.HWnd = SW_GetHwndByAll(s.ClassName, s.AppTitle);
    if (s.HWnd == 0) {
      std::string title = "SolidWorks";
      s.HWnd = SW_GetHwndByAll(s.ClassName, title);
    }
  }
  if (s.HWnd != 0) {
    std::int32_t process = 0;
    // The window's owner has the last word on thread and process, replacing what was set above.
    s.ThreadID = platform::win::GetWindowThreadProcessId(s.HWnd, &process);
    s.ProcessID = process;
  }
  // Second attempt, for a process number that became known only through the window or for a first
  // attempt that failed.
  if (!frontEnabled && s.ProcessID != 0) frontEnabled = EnableSetForegroundWindow(s.ProcessID);
  // Sharing a process with the application core means running inside SolidWorks. The take-over
  // only turns the flag on; a flag already set stays.
  if (!s.IsAddIn) s.IsAddIn = s.ProcessID == App().ProcessID();

  App().LogMsg(NrvLogHiddenMsg,
               "SW-AddIn = " + CStr(Variant(s.IsAddIn)) +
                   "\r\nSW-RevisionNumber = " + s.RevisionNumber + "\r\nSW-ExeFullName = \"" +
                   s.ExeFullName + "\"\r\nSW-FrontEnabled = " + CStr(Variant(frontEnabled)) +
                   "\r\nSW-ProcessID = " + std::to_string(s.ProcessID) +
                   "\r\nApp-ProcessID = " + std::to_string(App().ProcessID()),
               kSessionModule, "SW_SetSession");
  SW_SetActiveDoc(false);
  if (const auto sink = SessionEventSink()) {
    sink->SetSession(CachedApp());
    sink->RegisterDocs();
  }
}

}  // namespace

// Reads up to the first character that doesn't fit: "17.4.0" stops at the second point and gives
// 17.4, "17.10" gives 17.1, and a text that starts with a letter gives 0.
double SW_RevisionOf(const std::string& revision) {
  std::string number;
  bool point = false;
  for (const char c : revision) {
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      break;
    }
    number += c;
  }
  // Without a digit std::stod would throw, so "" and "." are caught here.
  if (number.empty() || number == ".") return 0;
  return std::stod(number);
}

void SW_SetSession(const ObjectRef& NewSession) {
  ProcScope scope(kSessionModule, "SW_SetSession", {}, ScopeLines::None);
  try {
    // Release runs only when Nothing is passed while an application is cached. Replacing one
    // application by another goes straight to TakeOver.
    if (!NewSession && CachedApp()) Release();
    TakeOver(NewSession);
    // The core is told after a release as well as after a take-over, but not when one of them
    // threw.
    if (ThisApp) ThisApp->CAD_OnConnection(detail::Session().SessionStartedByApp);
  } catch (...) {
    scope.ReportError();
  }
}

std::int32_t SW_GetHwndByAll(std::string& WndClassName, std::string& WndTitle) {
  ProcScope scope(kSessionModule, "SW_GetHwndByAll",
                  {{"WndClassName", WndClassName}, {"WndTitle", WndTitle}});
  const auto& s = detail::Session();
  std::int32_t hwnd = 0;
  try {
    // The class name is known only after an earlier search by title has filled it in. This search
    // takes the class alone, with no process or thread.
    if (!WndClassName.empty()) {
      std::string anyTitle;
      hwnd = FindWindow(WndClassName, anyTitle, WndByFullName, 0, 0, "", "");
      if (hwnd != 0) WndTitle = GetWindowTitle(hwnd);
    }
    if (hwnd == 0) {
      // -1 means no search by title: outside the CAD process with an unattended core the function
      // returns 0 unless the class was found.
      std::int32_t method = -1;
      if (s.IsAddIn) {
        method = WndLeftCompare | WndParentOnly | WndCheckProcess;
        // Add-ins compare the process, and below revision 16 also the thread; from outside, the
        // program file is compared instead of the thread.
        if (SW_RevisionOf(s.RevisionNumber) < 16) method |= WndCheckThread;
      } else if (!App().UnattendedApp()) {
        method = WndLeftCompare | WndParentOnly | WndCheckProcess | WndCheckModuleFileName;
      }
      if (method >= 0) {
        hwnd = FindWindow("", WndTitle, method, s.ProcessID, s.ThreadID, s.ExeFullName, "");
        if (hwnd != 0) WndClassName = GetWindowClassName(hwnd);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("hWnd", hwnd);
  return hwnd;
}

void SW_SetActiveDoc(bool NoDoc) {
  ProcScope scope(kSessionModule, "SW_SetActiveDoc");
  auto& s = detail::Session();
  try {
    // Dropped first, so that a failing query can't leave the previous document in place.
    s.ActiveDoc = nullptr;
    if (!NoDoc && CachedApp()) {
      const Variant active = GetProperty(CachedApp(), "ActiveDoc");
      // An answer that is no object and an empty reference both end in the branch that clears
      // title, path and type.
      if (active.IsObject()) s.ActiveDoc = active.AsObject();
    }
    if (!s.ActiveDoc) {
      s.ActiveDocTitle.clear();
      s.ActiveDocFullName.clear();
      s.ActiveDocType = 0;
    } else {
      s.ActiveDocFullName = CStr(CallMethod(s.ActiveDoc, "GetPathName"));
      s.ActiveDocType = CLng(CallMethod(s.ActiveDoc, "GetType"));
      s.ActiveDocTitle = CStr(CallMethod(s.ActiveDoc, "GetTitle"));
    }
  } catch (...) {
    scope.ReportError();
  }
}

void SW_SetActiveDocTitle(const std::string& NewTitle) {
  const auto& s = detail::Session();
  // Renames only a document without a path, that is, one not saved yet. The cached title isn't
  // changed here, and errors go to the caller.
  if (CachedApp() && s.ActiveDoc && s.ActiveDocFullName.empty()) {
    CallMethod(s.ActiveDoc, "SetTitle2", NewTitle);
  }
}

void SW_SetActivePrinter(const std::string& PrinterName) {
  if (CachedApp()) platform::automation::SetProperty(CachedApp(), "ActivePrinter", PrinterName);
}

bool SW_IsValidSession() {
  ProcScope scope(kSessionModule, "SW_IsValidSession");
  bool valid = false;
  try {
    // DateCode serves as a probe: the session is valid when SolidWorks still answers with a
    // number.
    valid = CachedApp() && App().IsNumeric(CallMethod(CachedApp(), "DateCode"));
  } catch (...) {
    // A failure is an expected result here, so it is cleared instead of reported, and the
    // application stays cached.
    Err().Clear();
    valid = false;
  }
  scope.Var("IsValidSession", valid);
  return valid;
}

ObjectRef SW_GetAddInObject(const std::string& CLSID) {
  ProcScope scope(kSessionModule, "SW_GetAddInObject", {{"CLSID", CLSID}});
  ObjectRef object;
  try {
    if (CachedApp()) {
      const Variant answer = CallMethod(CachedApp(), "GetAddInObject", CLSID);
      if (answer.IsObject()) object = answer.AsObject();
    }
  } catch (...) {
    scope.ReportError();
  }
  const bool success = object != nullptr;
  // A missing add-in is logged whatever the log level, a found one only when hidden messages are
  // wanted.
  if (ThisApp && (CBool(ThisApp->NeedLog(NrvLogHiddenMsg)) || !success)) {
    ThisApp->LogMsg(
        NrvLogRaiseEvent,
        success ? "SW-(COM-)AddIn successfully obtained!" : "SW-(COM-)AddIn not available!",
        kSessionModule, "SW_GetAddInObject");
  }
  scope.Var("CLSID", CLSID);
  scope.Var("Success", success);
  return object;
}

}  // namespace nrvsw

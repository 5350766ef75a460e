// Finding or starting SolidWorks from outside its process. The process viewer looks at the
// SolidWorks processes first; the running application is then looked up by ProgID, repeatedly
// with shrinking waits while a SolidWorks that the viewer started is still coming up.
#include "NrvSldWorks/mdlswSession_open.h"

#include <memory>

#include "app/clsApp.h"
#include "dialogs/frmSwProcessViewer.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/clsWaitStation.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/RunningObjects.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlswSession";
constexpr const char* kSldWorksProgId = "SldWorks.Application";
// Ten minutes in milliseconds. The search for the application and the wait for the add-in each
// count up to it separately, so one opening can take both.
constexpr std::int32_t kMaxWaitTime = 600000;
// Multiplies the shrinking unit into a wait: the first one is 100 * 15 = 1500 ms.
constexpr std::int32_t kSearchFactor = 15;
constexpr std::int32_t kFirstIntervalUnit = 100;
constexpr std::int32_t kAddInWaitInterval = 500;
constexpr std::int32_t kNotFoundRunningText = 354;
constexpr std::int32_t kNotCreatedText = 353;
constexpr const char* kWakeUpFnName = "MenuItem99";
constexpr std::int32_t kNoSession = -2;

Variant Millis(std::int32_t value) { return Variant(std::to_string(value) + " ms"); }

// An object that cannot be obtained (error 429) is Nothing; other errors go on.
template <typename Get>
ObjectRef NothingOn429(Get get) {
  try {
    return get();
  } catch (const platform::automation::RuntimeError& error) {
    if (error.Number() != platform::automation::err::kCannotCreateObject) throw;
    return nullptr;
  }
}

std::string ExeFileName() {
  return platform::automation::CStr(
      Existing(gNRV4CAD3D).ConfigValue("ExeFileName", NrvApplication, "SOLIDWORKS", "", false));
}

void ShowText(std::int32_t textNumber) {
  ThisApp->MsgToUser(Variant(ThisApp->Text(textNumber)), kModule, "SW_Open", 0);
}

bool SessionValue(const char* name) { return CBool(SW_GetSessionValue(name)); }
bool HasSession() { return Existing(gSldWorks4EDM).Session() != nullptr; }

// Whether a session is attached now; an error in asking leaves False.
bool AttachedNow() {
  bool attached = false;
  ResumeNext([&] { attached = HasSession(); });
  return attached;
}

// Carries the viewer's findings into the search. wanted allows the lookup at all;
// loopUntilValidObject turns the single lookup into a repeated one and later becomes
// SessionStartedByApp; waited adds up the planned milliseconds for the log.
struct SearchState {
  bool wanted = true;
  bool loopUntilValidObject = false;
  std::int32_t waited = 0;
};

// The viewer's part of the opening; false when the opener must not go on.
bool LetViewerLook(frmSwProcessViewer& viewer, bool GetOnlyOpenSW, bool AutomaticAppStart,
                   bool DisableCreateObject, bool ShowProcessViewer, SearchState& search) {
  // A process is required only when the caller wants a session but has ruled out creating one by
  // ProgID. SW_UseOpenSession, which passes GetOnlyOpenSW as true, therefore never requires one.
  viewer.SwProcessMustExist = !GetOnlyOpenSW && DisableCreateObject;
  if (ShowProcessViewer) {
    viewer.SetExeFile(ExeFileName());
    viewer.Show(true);
  } else {
    // Without the dialog the viewer is only loaded, and its button handlers are called directly in
    // place of a user's clicks.
    viewer.Load();
    if (!GetOnlyOpenSW && DisableCreateObject && AutomaticAppStart) {
      if (viewer.ProcessCount() == 0) {
        viewer.SetExeFile(ExeFileName());
        viewer.CmdStartSwApp_Click();
        // Only a start that the viewer confirms switches on the repeated lookup. It also sets
        // wanted again, which CAD_NoServer may have cleared, since there is now a new process to
        // find.
        if (viewer.AppStarted) {
          search.wanted = true;
          search.loopUntilValidObject = true;
        }
      } else if (viewer.ProcessCount() > 1 && ThisApp->UnattendedApp()) {
        // With two or more processes and nobody to choose between them, all are checked and handed
        // to the kill command. Nothing is started in their place, so the lookup that follows is a
        // single one. A single process is left alone.
        viewer.CheckAllProcesses();
        viewer.CmdKillProcess_Click();
      }
    }
    // The exit handler has to run before CancelExit is read below.
    viewer.cmdExit_Click();
  }
  return !viewer.CancelExit;
}

// Looks the running application up; with a SolidWorks that is still starting, again after each
// of the shrinking waits until it registers, its process ends, or the time is up.
ObjectRef SearchRunningApp(frmSwProcessViewer* viewer, SearchState& search) {
  clsWaitStation station;
  std::int32_t unit = kFirstIntervalUnit;
  for (;;) {
    // The lookup comes before any waiting, so an application that is already registered is
    // returned at once, and without a pending start one failed lookup ends the search.
    ObjectRef app = NothingOn429([] { return platform::com::GetActiveObject(kSldWorksProgId); });
    if (app || !search.loopUntilValidObject) return app;
    const std::int32_t wait = unit * kSearchFactor;
    // Counts the planned wait, not the measured time.
    search.waited += wait;
    station.Sleep(wait, true, true);
    // Once the started process has ended, no later lookup could find it, so the search stops here
    // and does not use up the ten minutes.
    if (!viewer || !viewer->StillExecutingStartedApp()) return nullptr;
    // Each unit is three quarters of the last plus 5: 100 gives 80, then 65, so the waits run
    // 1500, 1200, 975 ms. The added 5 keeps the unit from falling below 20, which is 300 ms.
    unit = CLng(Variant(unit * 3.0 / 4.0)) + 5;
    if (search.waited > kMaxWaitTime) return nullptr;
  }
}

ObjectRef SW_Open(bool GetOnlyOpenSW, bool AutomaticAppStart, bool DisableCreateObject,
                  bool ShowProcessViewer, bool CheckSwProcesses) {
  ProcScope scope(kModule, "SW_Open",
                  {{"GetOnlyOpenSW", GetOnlyOpenSW},
                   {"AutomaticAppStart", AutomaticAppStart},
                   {"DisableCreateObject", DisableCreateObject},
                   {"ShowProcessViewer", ShowProcessViewer},
                   {"CheckSwProcesses", CheckSwProcesses}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  ObjectRef app;
  SearchState search;
  std::unique_ptr<frmSwProcessViewer> viewer;
  try {
    // A CAD server marked as absent turns the lookup off, unless the viewer starts a new process.
    search.wanted = !ThisApp->CAD_NoServer();
    bool goOn = true;
    if (CheckSwProcesses) {
      viewer = std::make_unique<frmSwProcessViewer>();
      goOn = LetViewerLook(*viewer, GetOnlyOpenSW, AutomaticAppStart, DisableCreateObject,
                           ShowProcessViewer, search);
    }
    if (goOn) {
      if (search.wanted) app = SearchRunningApp(viewer.get(), search);
      if (app) {
        // An application found by lookup counts as started by this program only when the viewer
        // started it just before.
        SW_SetSessionValue("SessionStartedByApp", Variant(search.loopUntilValidObject));
      } else if (GetOnlyOpenSW) {
        ShowText(kNotFoundRunningText);
      } else if (!DisableCreateObject) {
        // Reached when the lookup was skipped or found nothing and the caller allows creation; an
        // object made this way always counts as started by this program.
        app = NothingOn429([] { return platform::com::CreateObject(kSldWorksProgId); });
        if (app) {
          SW_SetSessionValue("SessionStartedByApp", Variant(true));
        } else {
          ShowText(kNotCreatedText);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Closes the viewer on every path, also after an error, and under its own guard so that trouble
  // in closing does not lose the application already found.
  ResumeNext([&] {
    if (viewer) viewer->Terminate();
  });
  scope.Var("Success", app != nullptr);
  scope.Var("WaitBeforeGetObjectSuccess", Millis(search.waited));
  scope.Var("MaxWaitTime", Millis(kMaxWaitTime));
  scope.Var("LoopUntilValidObject", search.loopUntilValidObject);
  scope.Var("SessionStartedByApp", SW_GetSessionValue("SessionStartedByApp"));
  return app;
}

}  // namespace

bool SW_OpenSession(bool AutomaticAppStart, bool DisableCreateObject, bool ShowProcessViewer) {
  ProcScope scope(kModule, "SW_OpenSession",
                  {{"AutomaticAppStart", AutomaticAppStart},
                   {"DisableCreateObject", DisableCreateObject},
                   {"ShowProcessViewer", ShowProcessViewer}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  std::int32_t waitElapsed = 0;
  try {
    if (!HasSession()) {
      const ObjectRef app =
          SW_Open(false, AutomaticAppStart, DisableCreateObject, ShowProcessViewer, true);
      // A notification from an earlier SolidWorks must not end the wait for this one.
      if (app && SessionValue("SessionStartedByApp")) {
        SW_SetSessionValue("AddInConnected", Variant(false));
      }
      // Also called with Nothing when no application was obtained; HasSession below and
      // AttachedNow at the end then decide the outcome.
      gSldWorks4EDM->SetSession(app);
      // The add-in is waited for only after a start through the viewer: DisableCreateObject rules
      // out the creation by ProgID, which sets the same session value.
      if (DisableCreateObject && AutomaticAppStart && SessionValue("SessionStartedByApp") &&
          HasSession()) {
        clsWaitStation station;
        do {
          station.Wait(kAddInWaitInterval, true);
          // The loop tests for equality with the limit, which works because 600000 is a multiple
          // of 500 and is met after 1200 rounds. A new interval must divide the limit evenly, or
          // the count steps past it.
          waitElapsed += kAddInWaitInterval;
        } while (!SessionValue("AddInConnected") && waitElapsed != kMaxWaitTime);
      }
    } else {
      SW_SetActiveDoc(false);
    }
  } catch (...) {
    scope.ReportError();
  }
  // Asks for the session afresh, so an add-in that did not report in time still gives true as long
  // as the application is attached.
  const bool success = AttachedNow();
  scope.Var("Success", success);
  scope.Var("WaitElapsed", Millis(waitElapsed));
  scope.Var("WaitInterval", Millis(kAddInWaitInterval));
  scope.Var("MaxWaitTime", Millis(kMaxWaitTime));
  scope.Var("AddInConnected", SW_GetSessionValue("AddInConnected"));
  scope.Var("SessionStartedByApp", SW_GetSessionValue("SessionStartedByApp"));
  return success;
}

bool SW_UseOpenSession() {
  ProcScope scope(kModule, "SW_UseOpenSession", {}, ScopeLines::EntryAndExit, AppLogChannel(),
                  ValueQuotes::Bare);
  try {
    if (!HasSession()) {
      // GetOnlyOpenSW is tested before DisableCreateObject in SW_Open, so nothing is created here
      // although the third argument is false.
      gSldWorks4EDM->SetSession(SW_Open(true, false, false, false, true));
    } else {
      SW_SetActiveDoc(false);
    }
  } catch (...) {
    scope.ReportError();
  }
  const bool success = AttachedNow();
  scope.Var("Success", success);
  return success;
}

std::int32_t SW_WakeUpAddIn(const std::string& AddInDLL) {
  constexpr const char* kProc = "SW_WakeUpAddIn";
  constexpr std::int32_t kHiddenExit = NrvLogProcExit | NrvLogHiddenMsg;
  // The scope writes no lines itself; entry and exit are logged by hand so that the exit can carry
  // the hidden-message flag.
  ProcScope scope(kModule, kProc, {}, ScopeLines::None);
  if (ThisApp) ThisApp->LogMsg(NrvLogProcEntry, "", kModule, kProc);
  // Stays -2 when the callback raises an error too, so that result does not prove that the session
  // was missing.
  std::int32_t result = kNoSession;
  try {
    if (HasSession()) {
      std::string args;
      result = gSldWorks4EDM->CallBackAddIn(AddInDLL, kWakeUpFnName, args);
    }
  } catch (...) {
    scope.ReportError();
  }
  if (ThisApp) {
    ThisApp->LogMsg(kHiddenExit,
                    NameValueLines({{"AddInDLL", Variant(AddInDLL)},
                                    {"CallbackFnName", Variant(kWakeUpFnName)},
                                    {"CallbackFnReturn", Variant(std::to_string(result))}}),
                    kModule, kProc);
  }
  return result;
}

}  // namespace nrvsw

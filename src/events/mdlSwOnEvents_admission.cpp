// The admission of SolidWorks' events: the check of the moment's demands and the pre-event step.
#include <array>
#include <string_view>

#include "app/clsApp.h"
#include "events/mdlSwOnEvents.h"
#include "events/mdlSwOnEvents_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::EventLog;
using detail::EventLogText;
using detail::kOnEventsModule;
using platform::automation::Variant;

namespace {

// The handlers that check for themselves, or have nothing to check, run whenever they come.
constexpr std::array<std::string_view, 17> kAlwaysAdmitted = {"OnFileNew",
                                                              "OnFileDropInAssyBegin",
                                                              "OnFileDropInAssy",
                                                              "OnPromptForFilename",
                                                              "OnReferenceNotFound",
                                                              "OnAddCustomProperty",
                                                              "OnChangeCustomProperty",
                                                              "OnComponentAdd",
                                                              "OnComponentRename",
                                                              "OnComponentDelete",
                                                              "OnConfigurationAdd",
                                                              "OnConfigurationRename",
                                                              "OnConfigurationDelete",
                                                              "OnFileSave",
                                                              "PostFileSave",
                                                              "OnDocDestroy",
                                                              "OnAppDestroy"};
// The handlers that do Norvane work at once.
constexpr std::array<std::string_view, 3> kAdmittedWhenFree = {"OnDocumentLoad", "OnFileOpen",
                                                               "OnFileSaveAs"};
// These depend on the document's type instead of the connection, unlike the plain configuration
// events, which are admitted unconditionally above.
constexpr std::array<std::string_view, 3> kDerivedConfigurationEvents = {
    "OnDerivedConfigurationAdd", "OnDerivedConfigurationRename", "OnDerivedConfigurationDelete"};

// The size is deduced, so lists of different lengths share this search. The comparison is exact,
// including upper and lower case.
template <std::size_t N>
bool IsOneOf(const std::string& name, const std::array<std::string_view, N>& names) {
  for (const auto candidate : names) {
    if (name == candidate) return true;
  }
  return false;
}

// The decision of the add-in session by the handler's name.
bool AdmitInAddInSession(const std::string& OnEventFunc, std::int32_t DocType) {
  // The groups are tried in order and the first match decides, so a name belongs in one list only.
  if (IsOneOf(OnEventFunc, kAlwaysAdmitted)) return true;
  if (OnEventFunc == "OnActiveModelDocChange") return detail::Admitted(false, true, true, false);
  if (IsOneOf(OnEventFunc, kAdmittedWhenFree)) return detail::Admitted(true, true, true, true);
  if (IsOneOf(OnEventFunc, kDerivedConfigurationEvents)) {
    return detail::TakesDerivedConfigs(DocType);
  }
  // A name found in no group is refused, so a new handler does not run until its name is added
  // above.
  return false;
}

}  // namespace

// The demands are tested in a fixed order, and each later one is looked at only while the earlier
// ones hold, so a refused event costs no call to Norvane. The four references are only read. With
// all four false nothing is tested and the answer is true.
bool MustHandleEvent(bool& SwCustomEventHandlingMustBeEnabled, bool& SwGuiCallbackMustNotBeBusy,
                     bool& NrvMustBeConnected, bool& NrvMustNotBeBlocked) {
  // Calls in progress; only the outermost one runs the stored functions.
  static int EntryLevel = 0;
  constexpr const char* kProc = "MustHandleEvent";
  // Counts this call for as long as the function runs, on every way out, so EntryLevel is 1 in the
  // outermost call and higher in a nested one.
  const CountInScope level(EntryLevel);
  ProcScope scope(kOnEventsModule, kProc, {}, ScopeLines::None);
  EventLog(
      NrvLogProcEntry, kProc,
      EventLogText({{"SwCustomEventHandlingMustBeEnabled=", SwCustomEventHandlingMustBeEnabled},
                    {"SwGuiCallbackMustNotBeBusy=", SwGuiCallbackMustNotBeBusy},
                    {"NrvMustBeConnected =", NrvMustBeConnected},
                    {"NrvMustNotBeBlocked =", NrvMustNotBeBlocked},
                    {"EntryLevel =", EntryLevel}}));
  bool HandleEvent = true;
  // These start as false and are also what the exit line prints, so false there can mean not
  // tested. With all demands set and a GUI function running, the line shows busy as true and
  // connected as false, although the connection was never queried.
  bool enabled = false, busy = false, connected = false, blocked = false;
  try {
    if (SwCustomEventHandlingMustBeEnabled) {
      // Without a session this stays false and the event is refused; in the busy test below a
      // missing session counts as not busy and lets the event pass.
      if (gSldWorks4EDM) enabled = gSldWorks4EDM->CustomEventHandlingEnabled();
      HandleEvent = HandleEvent && enabled;
    }
    if (SwGuiCallbackMustNotBeBusy && HandleEvent) {
      if (gSldWorks4EDM) busy = gSldWorks4EDM->GUICallbackBusy();
      if (busy)
        EventLog(NrvLogHiddenMsg, kProc, "A GUI-Callback-Function call is still in execution!");
      HandleEvent = HandleEvent && !busy;
    }
    // Either demand needs the connection, so asking only for an unblocked one also refuses the
    // event when Norvane is not connected.
    if ((NrvMustBeConnected || NrvMustNotBeBlocked) && HandleEvent) {
      if (gNRV4CAD3D) {
        std::int32_t connectType = NrvCbConnection;
        bool silent = true;
        connected = Existing(ThisApp).EDM_GetConnection(connectType, silent);
      }
      HandleEvent = HandleEvent && connected;
    }
    if (NrvMustNotBeBlocked && HandleEvent) {
      if (connected) {
        blocked = Existing(gNRV4CAD3D).ConnectionIsBlocked(true);
        if (blocked) {
          EventLog(NrvLogHiddenMsg, kProc,
                   "The DDE-Connection to NORVANE is blocked for DdeExecute calls!");
        } else if (EntryLevel == 1) {
          // The stored functions may lead back into this check. A nested call sees EntryLevel 2 or
          // more and skips this step, which keeps the stored functions from being started again
          // from within their own run.
          Existing(ThisApp).ExecBlockedFuncs();
        }
      }
      HandleEvent = HandleEvent && !blocked;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  EventLog(NrvLogProcExit, kProc,
           EventLogText({{"HandleEvent=", HandleEvent},
                         {"SwCustomEventHandlingEnabled =", enabled},
                         {"SwGuiCallbackIsBusy=", busy},
                         {"NrvIsConnected=", connected},
                         {"NrvIsBlocked =", blocked},
                         {"EntryLevel =", EntryLevel}}));
  return HandleEvent;
}

// The name decides which demands apply, and DocType matters only for the derived configuration
// events. Both arguments are left unchanged by the code here.
bool SW_PreEvent(std::string& OnEventFunc, std::int32_t& DocType) {
  constexpr const char* kProc = "SW_PreEvent";
  ProcScope scope(kOnEventsModule, kProc, {}, ScopeLines::None);
  EventLog(NrvLogProcEntry, kProc, EventLogText({{"OnEventFunc=", OnEventFunc}}));
  // Starts as refused, so an exception before the decision, such as one from reading the active
  // document, keeps the handler from running.
  bool HandleEvent = false;
  try {
    clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
    // Comes before the session test and the decision, so the active document is re-read even for
    // an event that is then refused.
    session.SetActiveDoc();
    if (session.IsAddInSession()) {
      HandleEvent = AdmitInAddInSession(OnEventFunc, DocType);
    } else {
      // Outside SolidWorks the add-in is only woken; this library handles no event there.
      session.WakeUpAddIn("NrvSWAddIn");
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  // Written after the try block, so the log has the decision for refused and failed events as
  // well.
  EventLog(NrvLogProcExit, kProc, EventLogText({{"HandleEvent=", HandleEvent}}));
  return HandleEvent;
}

}  // namespace nrvsw

// SolidWorks' own life: the end of the application and the change of the active document.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "events/mdlSwOnEvents.h"
#include "events/mdlSwOnEvents_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using detail::EventLog;
using detail::kOnEventsModule;

namespace {

// Entry and exit lines without text around a step whose error goes to the central handler.
template <typename Step>
void WithEmptyLines(const char* proc, Step step) {
  ProcScope scope(kOnEventsModule, proc, {}, ScopeLines::None);
  EventLog(NrvLogProcEntry, proc, "");
  try {
    step();
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  EventLog(NrvLogProcExit, proc, "");
}

}  // namespace

void SW_OnAppDestroy() {
  WithEmptyLines("SW_OnAppDestroy", [] {
    // Later events and the GUI removal find the session shut down.
    SW_SetSessionValue("ShutDown", platform::automation::Variant(true));
    Existing(ThisApp).CAD_OnShutDown();
    gSwApp = nullptr;
    detail::EventSession().SetSession(nullptr);
  });
}

void SW_OnActiveModelDocChange() {
  WithEmptyLines("SW_OnActiveModelDocChange", [] { detail::EventSession().RefreshGUI(); });
}

}  // namespace nrvsw

/*
 * Ties the life of the application object to the add-in objects that SolidWorks creates. New runs
 * Class_Initialize, which counts the object and starts the application if there is none; the
 * deleter runs Class_Terminate, which finishes it with the last object once a connection was made.
 * Between the two, ConnectToSW fills the session object and gSwApp, and DisconnectFromSW empties
 * them. The instance count and the loaded flag are shared by all objects of the process, while the
 * cookie belongs to one object.
 */
#include "NrvSWAddIn/clsSW4NRV.h"

#include <limits>
#include <string>

#include "gui/AddInConnectedRequest.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "session/SessionApp.h"
#include "session/SessionFunctionSeams.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

std::int32_t gAddInInstances = 0;
bool gAddInLoaded = false;

namespace {

constexpr const char* kInitialize = "Class_Initialize";
constexpr const char* kTerminate = "Class_Terminate";
constexpr const char* kConnect = "SwAddin_ConnectToSW";
constexpr const char* kDisconnect = "SwAddin_DisconnectFromSW";

// Uses ThisApp unconditionally, so callers test it first.
void LogInstances(std::int32_t level, const char* proc) {
  ThisApp->LogMsg(level, "Instances = " + std::to_string(gAddInInstances), kClsSW4NRV_Module, proc);
}

// The main version is the whole number at the start of the revision ("17.0.0" is 17).
std::int32_t MainVersionOf(const std::string& revision) {
  // For "17.0.0" the value goes 0, 1, 17 and the first dot ends the loop; a text that does not
  // start with a digit gives 0.
  std::int32_t version = 0;
  for (char c : revision) {
    if (c < '0' || c > '9') break;
    // Tests before multiplying, because signed overflow is undefined: after 214748364 a 7 still
    // fits (2147483647), an 8 raises the overflow error.
    if (version > (std::numeric_limits<std::int32_t>::max() - (c - '0')) / 10) {
      platform::automation::Raise(platform::automation::err::kOverflow);
    }
    version = version * 10 + (c - '0');
  }
  return version;
}

// The session's Connecting is True only while ConnectToSW takes the session over, whichever way
// it leaves.
class ConnectingScope {
 public:
  explicit ConnectingScope(clsISldWorks4EDM& session) : session_(session) {
    session_.SetConnecting(true);
  }
  // The session value is the module's own; setting it does not fail, and nothing reads an error.
  ~ConnectingScope() {
    RunCleanUp(CleanUpError::Dropped, [this] { session_.SetConnecting(false); });
  }
  ConnectingScope(const ConnectingScope&) = delete;
  ConnectingScope& operator=(const ConnectingScope&) = delete;

 private:
  clsISldWorks4EDM& session_;
};

void RemoveAddedGUI() {
  // An empty slot means there is nothing to call, and the GUI is left as it is.
  if (const auto& remove = TheSessionFunctionSeams().RemoveAddedGUI) remove();
}

}  // namespace

std::shared_ptr<clsSW4NRV> clsSW4NRV::New() {
  // Class_Terminate runs before the delete, while the object is still whole. The constructor is
  // private, so the pointer is built from a plain new.
  std::shared_ptr<clsSW4NRV> object(new clsSW4NRV(), [](clsSW4NRV* self) {
    self->Class_Terminate();
    delete self;
  });
  object->Class_Initialize();
  return object;
}

void clsSW4NRV::Class_Initialize() {
  // The scope writes no lines of its own, since ThisApp may not exist yet; LogInstances writes
  // entry and exit where it can.
  ProcScope scope(kClsSW4NRV_Module, kInitialize, {}, ScopeLines::None);
  try {
    if (gAddInInstances == std::numeric_limits<std::int32_t>::max()) {
      platform::automation::Raise(platform::automation::err::kOverflow);
    }
    ++gAddInInstances;
    if (ThisApp) {
      LogInstances(NrvLogProcEntry, kInitialize);
    } else {
      // The session object gets its callback object and event sink only in an add-in session.
      ThisApp = std::make_shared<clsApp>();
      // Must come before Start, which would otherwise begin without knowing that this is an add-in
      // session.
      ThisApp->SetCAD_IsAddInSession(true);
      ThisApp->Start();
    }
    if (ThisApp) LogInstances(NrvLogProcExit, kInitialize);
  } catch (...) {
    scope.ReportError();
  }
}

void clsSW4NRV::Class_Terminate() {
  ProcScope scope(kClsSW4NRV_Module, kTerminate, {}, ScopeLines::None);
  try {
    if (ThisApp) LogInstances(NrvLogProcEntry, kTerminate);
    // The count still includes this object here, so 1 means it is the last one. Without a
    // completed ConnectToSW the application object stays alive.
    if (gAddInLoaded && gAddInInstances == 1 && ThisApp) {
      ThisApp->Finish();
      ThisApp = nullptr;
    }
    if (ThisApp) LogInstances(NrvLogProcExit, kTerminate);
  } catch (...) {
    scope.ReportError();
  }
  // Counted down whatever happened before.
  if (--gAddInInstances == 0) gAddInLoaded = false;
}

bool clsSW4NRV::ConnectToSW(const ObjectRef& ThisSW, std::int32_t Cookie) {
  ProcScope scope(kClsSW4NRV_Module, kConnect, {{"SessionCookie", Cookie}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  bool success = false;
  bool callbackRegistered = false;
  bool nrvConnected = false;
  std::int32_t wait = 0;
  ObjectRef callbacks;
  // Captures by reference, so each call records the values reached by then; the catch block calls
  // it before ReportError for that reason.
  const auto exitValues = [&] {
    scope.Var("SessionCookie", Cookie);
    scope.Var("Success", success);
    scope.Var("SetAddInCallbackSuccess", callbackRegistered);
    scope.Var("NRV_ConnectSuccess", nrvConnected);
    scope.Var("WaitAfterAddInConnectedOnAppStart", std::to_string(wait) + " ms");
  };
  try {
    if (const auto session = gSldWorks4EDM) {
      session->SetIsAddInSession(true);
      // Lives to the end of the session block, so Connecting stays True through the Norvane
      // connection and the GUI refresh and is False again before the notification below.
      ConnectingScope connecting(*session);
      SessionApp().LogMsg(NrvLogHiddenMsg, "Application will take over SolidWorks SessionReference",
                          kClsSW4NRV_Module, kConnect);
      session->SetSession(ThisSW);
      // Taken back from the session, so that the global holds what the session keeps.
      gSwApp = session->Session();
      cookie_ = Cookie;
      session->SetSessionCookie(Cookie);
      callbacks = session->AddIn();
      // Neither a missing callback object nor a failed Norvane connection stops the start: success
      // becomes true at the end of the block in both cases.
      if (callbacks) {
        callbackRegistered = platform::automation::CBool(platform::automation::CallMethod(
            gSwApp, "SetAddinCallbackInfo", std::int32_t{0}, callbacks, Cookie));
      }
      SessionApp().SetCAD_MainVersion(MainVersionOf(session->RevisionNumber()));
      std::int32_t connectType = NrvCbConnection;
      bool silent = false;
      nrvConnected = SessionApp().EDM_GetConnection(connectType, silent);
      if (nrvConnected) {
        session->SetActiveDoc();
        session->RefreshGUI();
      }
      gAddInLoaded = true;
      success = true;
    }
    wait = SessionApp().CAD_WaitAfterAddInConnectedOnAppStart();
    // The request gets 100 more than the configured wait, so 500 becomes 600, while the log line
    // shows the 500.
    if (const auto request = AsAddInConnectedRequest(callbacks)) {
      request->RaiseEventAddInConnected(wait + 100);
    }
  } catch (...) {
    exitValues();
    scope.ReportError();
  }
  exitValues();
  return success;
}

bool clsSW4NRV::DisconnectFromSW() {
  ProcScope scope(kClsSW4NRV_Module, kDisconnect, {{"SessionCookie", cookie_}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  bool success = false;
  try {
    // GUI removal and the unload call come before the session references are cleared below, so
    // they still find the session in place.
    if (const auto connection = gNRV4CAD3D) {
      // A main version tells that Norvane was connected at some time, so the GUI was built.
      if (connection->MainVersion() != 0) RemoveAddedGUI();
      bool reconnectByDde = false;
      if (SessionApp().EDM_IsConnected(NrvCbConnection, reconnectByDde, true) &&
          !connection->IsJobserver()) {
        connection->OxaCall(connection->OxaAppProgID(), "UnLoadOxaAddIn", Variant(), NrvEngDoc,
                            false, "", "", NrvCbCallReturn);
      }
    }
    gSwApp = nullptr;
    if (const auto session = gSldWorks4EDM) {
      session->SetSession(nullptr);
      session->SetEvents(nullptr);
      session->SetAddIn(nullptr);
      session->SetAddInObject(nullptr);
    }
    success = true;
  } catch (...) {
    scope.Var("SessionCookie", cookie_);
    scope.Var("Success", success);
    scope.ReportError();
  }
  scope.Var("SessionCookie", cookie_);
  scope.Var("Success", success);
  return success;
}

void* clsSW4NRV::QueryInterface(const platform::automation::Guid& iid) {
  // The class has two bases, so the cast is needed to return the address of the SwAddin part and
  // not that of the whole object.
  if (iid == platform::sldworks::SwAddin::kIid)
    return static_cast<platform::sldworks::SwAddin*>(this);
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable& clsSW4NRV::Members() const {
  // Built on the first call and then shared by all objects; no member is added to it.
  static const platform::automation::MemberTable table(kClsSW4NRV_Module);
  return table;
}

}  // namespace nrvsw

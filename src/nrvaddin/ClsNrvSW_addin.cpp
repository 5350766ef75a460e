// The call class's hold on the SolidWorks add-in: loading it by ProgID, connecting its connection
// object through Norvane's callback object, raising functions as events, unloading it.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/WhileAppLogChannel.h"
#include "foundation/mdlAppErrorHandler.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/ClsNrvSW.h"
#include "nrvaddin/ClsNrvSW_state.h"
#include "nrvaddin/NrvAddIn.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/OxaFunctionEvents.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/com/ClassRegistry.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kCallbackConnection = 1;
constexpr const char* kCadInitials = "SW";
constexpr const char* kTextFile = "sldw";
constexpr std::int32_t kTextOffset = 500;
constexpr std::int32_t kNoConnection = -1;

// The connection object whose events the add-in listens to: the one it took over, which is this
// class's own, or the add-in manager's when the manager loaded the add-in.
NRV4CAD3D& ListenedConnection() {
  if (auto taken = std::dynamic_pointer_cast<NRV4CAD3D>(gNRV4CAD3D)) return *taken;
  return Existing(gNrvSwConnection);
}
}  // namespace

bool ClsNrvSW_LoadAddIn(const std::string& ProgID, const ObjectRef& Callback) {
  try {
    if (!gNrvSwAddIn) {
      auto addIn = platform::automation::Query<NrvAddIn>(platform::com::CreateObject(ProgID));
      if (!addIn) platform::automation::Raise(platform::automation::err::kTypeMismatch);
      gNrvSwAddIn = std::move(addIn);
    }
    if (!gNrvSwConnection) gNrvSwConnection = NRV4CAD3D::New();
    if (Callback) ClsNrvSW_ConnectAddIn(Callback);
    return gNrvSwAddIn != nullptr;
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "LoadAddIn");
    return false;
  }
}

bool ClsNrvSW_UnLoadAddIn() {
  try {
    if (gNrvSwAddIn) {
      gNrvSwAddIn->DisconnectFromNRV();
      gNrvSwAddIn = nullptr;  // ends the add-in object, and the application object it started
    }
    if (gNrvSwConnection) {
      gNrvSwConnection->Finish();
      gNrvSwConnection = nullptr;
    }
    return gNrvSwAddIn == nullptr;
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "UnLoadAddIn");
    return false;
  }
}

bool ClsNrvSW_ConnectAddIn(const ObjectRef& Callback) {
  ProcScope scope(kClsNrvSWModule, "ConnectAddIn", {}, ScopeLines::EntryAndExit,
                  WhileAppLogChannel());
  bool connected = false;
  try {
    if (gNrvSwConnection) {
      NRV4CAD3D& connection = *gNrvSwConnection;
      connection.SetIsOxaAddIn(true);
      connection.SetOXARunCount(gOxaRunCount);
      bool reconnectByDde = false;
      if (connection.IsConnected(reconnectByDde, false)) {
        Variant noTexts = Variant::Missing();
        connected = connection.Connect(kCallbackConnection, kCadInitials, kClsNrvSWProgID, Callback,
                                       "", 0, noTexts, reconnectByDde);
      } else {
        clsApp& app = Existing(ThisApp);
        Variant texts = app.TextRessource();
        if (connection.Connect(kCallbackConnection, kCadInitials, kClsNrvSWProgID, Callback,
                               kTextFile, kTextOffset, texts, reconnectByDde)) {
          if (!texts.IsNull()) app.SetTextRessource(texts);
          ObjectRef handed = gNrvSwConnection;
          connected = Existing(gNrvSwAddIn).ConnectToNRV(handed);
        }
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return connected;
}

std::int32_t ClsNrvSW_CallBackAddIn(const std::string& FnName, const Variant& Args,
                                    const ObjectRef& Callback) {
  try {
    // No connection, no event: Norvane must not read that as the function's success.
    if (!ClsNrvSW_ConnectAddIn(Callback)) return kNoConnection;
    // The add-in's event listener runs the function.
    return RaiseOxaFunction(ListenedConnection(), FnName, Args);
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "CallBackAddIn");
    return kNoConnection;
  }
}

void ClsNrvSW_OnNrvDestroy(const ObjectRef& Callback) {
  try {
    // Only connects or refreshes: ORXDESTROY raises no event.
    ClsNrvSW_CallBackAddIn("ORXDESTROY", Variant(), Callback);
    if (gNrvSwConnection) gNrvSwConnection->OnShutDown();
    if (gNrvSwAddIn) {
      gNrvSwAddIn->DisconnectFromNRV();
      gNrvSwAddIn = nullptr;
    }
  } catch (...) {
    ORX_ReportCaught(kClsNrvSWModule, "OnNrvDestroy");
  }
}

}  // namespace nrvsw

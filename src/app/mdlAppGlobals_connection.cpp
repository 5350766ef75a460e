// The Norvane connection on the application side that both libraries share: the test of a
// connection and the taking over of Norvane's callback object that the other library hands across.
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;

bool AppEDM_IsConnected(std::int32_t ConnectType, bool& ReConnectCbByDde, bool Silent) {
  ProcScope scope(
      kAppGlobalsModule, "AppEDM_IsConnected",
      {{"ConnectType", ConnectType}, {"Silent", Silent}, {"ReConnectCbByDde", ReConnectCbByDde}});
  bool connected = false;
  const auto exitLine = [&] {
    scope.Var("Connected", connected);
    scope.Var("ConnectType", ConnectType);
    scope.Var("Silent", Silent);
    scope.Var("ReConnectCbByDde", ReConnectCbByDde);
  };
  try {
    if (gNRV4CAD3D) {
      const std::int32_t current = gNRV4CAD3D->ConnectType();
      const bool candidate =
          ConnectType == NrvCurConnection ? current != NrvNoConnection : current == ConnectType;
      // Only a connection of the asked type is tested again (which may ask the user).
      if (candidate) connected = gNRV4CAD3D->IsConnected(ReConnectCbByDde, Silent);
    }
  } catch (...) {
    scope.ReportError();
  }
  exitLine();
  return connected;
}

bool AppEDM_SetCallback(const platform::automation::ObjectRef& NrvCallback, std::int32_t& hwnd,
                        std::int32_t& ProcessID, std::int32_t& ThreadID, bool PassThrough) {
  ProcScope scope(kAppGlobalsModule, "AppEDM_SetCallback");
  bool success = false;
  try {
    if (gNRV4CAD3D && !gNRV4CAD3D->IsOxaAddIn()) {
      // This may run nested inside AppEDM_GetConnection's add-in call, which waits for it.
      AppGlobals().gNrvCallback = NrvCallback;
      gNRV4CAD3D->SethWnd(hwnd);
      gNRV4CAD3D->SetProcessID(ProcessID);
      gNRV4CAD3D->SetThreadID(ThreadID);
      hwnd = gNRV4CAD3D->hwnd();
      ProcessID = gNRV4CAD3D->ProcessID();
      ThreadID = gNRV4CAD3D->ThreadID();
      if (PassThrough) gNRV4CAD3D->SetCallback(AppGlobals().gNrvCallback);
    }
    success = true;
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Success", success);
  scope.Var("hWnd", hwnd);
  scope.Var("ProcessID", ProcessID);
  scope.Var("ThreadID", ThreadID);
  scope.Var("PassThrough", PassThrough);
  return success;
}

}  // namespace nrvsw

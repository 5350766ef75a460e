// What the foundation asks of the application object, its globals and the Norvane connection
// object as they stand at the moment of each call (foundation/FoundationSeams.h), what the
// connection layer asks of it (nrv/NrvAppProcs.h), and the definitions' seam table.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "definitions/DefinitionsSeams.h"
#include "foundation/FoundationSeams.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvAppProcs.h"

namespace nrvsw {

using platform::automation::Variant;

bool AppExists() { return ThisApp != nullptr; }
bool AppIsAddInSession() { return ThisApp && ThisApp->CAD_IsAddInSession(); }
bool AppIsUnattended() { return ThisApp && ThisApp->UnattendedApp(); }
std::int32_t AppMsgToUser(const Variant& Msg, const std::string& Module, const std::string& Proc,
                          std::int32_t Buttons, const Variant& Title, const Variant& Helpfile,
                          const Variant& Context, std::int32_t MsgBoxType) {
  return ThisApp->MsgToUser(Msg, Module, Proc, Buttons, Title, Helpfile, Context, MsgBoxType);
}
void AppLogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
               const std::string& ProcName) {
  ThisApp->LogMsg(LogCondition, Msg, Module, ProcName);
}
void AppOnNoServer() { ThisApp->CAD_OnNoServer(); }
bool AppShutDown() { return ThisApp->CAD_ShutDown(); }
bool AppDebug() { return gAppDebug; }
void SetTracerLogMode(std::int32_t TracerMode) {
  if (gNRV4CAD3D) gNRV4CAD3D->SetLogMode(TracerMode);
}
bool ConnectionWorkPath(std::string& WorkPath) {
  if (!gNRV4CAD3D) return false;
  WorkPath = gNRV4CAD3D->WorkPath();
  return true;
}

void AppOnNorvaneShutDown() { ThisApp->EDM_OnShutDown(); }

void InstallDefinitionsSeams() {
  DefinitionsSeams& seams = TheDefinitionsSeams();
  seams.ConnectType = [] { return gConnectType; };
}

}  // namespace nrvsw

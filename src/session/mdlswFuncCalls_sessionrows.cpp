// The table's rows of the session, add-in and application names. The event
// names without an operation of their own need no row: the table's result rules
// answer them.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvsw {

namespace {

// The name by which the Norvane-side library wakes the add-in.
constexpr const char* kWakeUpAddInName = "_Norvane SW-AddIn";

clsISldWorks4EDM& Session() { return Existing(gSldWorks4EDM); }

}  // namespace

void InstallSessionFuncRows() {
  RegisterFuncRow("ISSWSTARTUPADDIN", [](FuncCall& call) {
    call.Success = Existing(ThisApp).CAD_IsStartUpAddIn(call.Text(0));
  });
  RegisterFuncRow("LOADSWADDIN",
                  [](FuncCall& call) { call.FuncReturn = Session().LoadAddIn(call.Text(0)); });
  RegisterFuncRow("UNLOADSWADDIN",
                  [](FuncCall& call) { call.FuncReturn = Session().UnLoadAddIn(call.Text(0)); });
  RegisterFuncRow("WAKEUPSWADDIN", [](FuncCall& call) {
    Session().WakeUpAddIn(kWakeUpAddInName);
    call.Success = true;
  });
  RegisterFuncRow("RUNMACRO", [](FuncCall& call) {
    call.Success = Session().RunMacro(call.Text(0), call.Text(1), call.Text(2));
  });
  // A test routine: it never reports success.
  RegisterFuncRow("SETCOPYTESTFIELDS", [](FuncCall& call) {
    Seam(TheNrvRecordFuncs().NrvSetSysCopyTestFields, "NrvSetSysCopyTestFields")(call.Text(0));
  });
  RegisterFuncRow("ONEDMRECORDCHANGE", [](FuncCall& call) {
    const std::string changeFile = call.Text(0);
    const std::string superDocFile = call.Text(1);
    const std::string contextKey = call.Text(2);
    Session().OnEDMRecordChange(changeFile, superDocFile, contextKey, call.Int32(3, 0));
  });
  RegisterFuncRow("SETNRVADDINOBJECT", [](FuncCall& call) {
    if (ThisApp) call.Success = ThisApp->EDM_SetAddIn();
  });
  RegisterFuncRow("SETNRVCALLBACK", [](FuncCall& call) {
    if (ThisApp && gNRV4CAD3D) call.Success = ThisApp->EDM_SendCallback();
  });
  RegisterFuncRow("RELOADINIDEFS", [](FuncCall& call) {
    bool blockForwarding = call.Bool(0, false);
    if (ThisApp) {
      call.Success = platform::automation::CBool(ThisApp->ReloadIniDefs(blockForwarding));
    }
  });
  // Ends the CAD side; always answered as failure.
  RegisterFuncRow("EXITSWAPP", [](FuncCall&) { Existing(ThisApp).CAD_Terminate(); });
}

}  // namespace nrvsw

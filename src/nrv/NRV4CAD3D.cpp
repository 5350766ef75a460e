// Construction, finish and the members that only forward or read the connection state.
#include "nrv/NRV4CAD3D.h"

#include <limits>

#include "dde/clsDDE.h"
#include "dde/clsDdeEventListener.h"
#include "foundation/Err.h"
#include "foundation/ErrorSteps.h"
#include "nrv/NrvDialogProcs.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/clsNrvEventListener.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_install.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvErrorHandler.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// Builds and ends the connection object and passes its calls on to the modules behind it. New
// counts the object, sets up the process-wide state when the count is zero, and registers the
// object with the error handler, the tracer and the connection module. Finish disconnects and
// undoes that registration, and Terminate runs it again at the last release. State members read
// either process globals or connection variables looked up by name, and both are shared between
// instances. An object itself holds just its number, its DDE object and listener, and its event
// points.
constexpr char kModule[] = "NRV4CAD3D";

// Returns a reference, not a copy, so a write through it, such as the one in SetAppDebug, is seen
// by every instance.
detail::NrvProcessVars& G() { return detail::NrvState().globals; }

std::string Number(std::int32_t n) { return std::to_string(n); }

// The DDE client's listener hands its lines and errors to this layer's tracer and error handler.
void InstallDdeListenerTracer() {
  // The three callbacks are matched by position: the test whether a line is wanted, the line
  // itself, then the error. They capture nothing, so they stay valid after the object that
  // installed them is gone.
  SetDdeListenerTracer({
      [](std::int32_t condition) { return NRV_NeedLog(condition); },
      [](std::int32_t condition, const std::string& message, const std::string& module,
         const std::string& procName, const Variant& procArgs, const Variant& procVars) {
        NRV_LogMsg(condition, message, module, procName, procArgs, procVars);
      },
      [](const std::string& module, const std::string& procName, const Variant& procArgs,
         const Variant& procVars) { NrvErrorHandler(module, procName, procArgs, procVars); },
  });
}

}  // namespace

std::shared_ptr<NRV4CAD3D> NRV4CAD3D::New() {
  // The constructor is private, and the custom deleter makes the last release run Terminate
  // instead of a plain delete. An object made any other way would miss the clean-up and the count.
  std::shared_ptr<NRV4CAD3D> self(new NRV4CAD3D(), &NRV4CAD3D::Terminate);
  // Runs for each new object, not just the first, so a mode chosen earlier through SetLogMode is
  // replaced.
  NRV_SetLogMode(NrvLogAnyMsg);
  auto& g = G();
  NRV_LogMsg(NrvLogProcEntry, "InstancesBefore=" + Number(g.NrvInitCounter), kModule,
             "Class_Initialize");
  // Terminate lowers the count, so when it is back at zero the next object goes through this
  // set-up again. It must come before the registration below, which relies on the modules being
  // initialised.
  if (g.NrvInitCounter == 0) {
    NrvInitializeGlobals();
    NrvInitializeLocals();
    InstallDdeListenerTracer();
    InstallNrvCallLayer();
  }
  // Tested before the increment because overflowing a signed integer is undefined behaviour.
  if (g.NrvInitCounter == std::numeric_limits<std::int32_t>::max()) {
    platform::automation::Raise(platform::automation::err::kOverflow, kModule);
  }
  ++g.NrvInitCounter;
  // The number is the count just after the increment: with 0 objects before, this one gets 1; with
  // 2 before, it gets 3.
  if (self->instanceNumber_ == 0) self->instanceNumber_ = g.NrvInitCounter;
  // From here on these modules refer to the newest object, replacing the one registered before it.
  mdlNrvErrorHandler::SetNrvObject(self);
  mdlNrvLogHandler::SetNrvObject(self);
  SetMyNRV(self);
  NRV_LogMsg(NrvLogProcExit, "InstanceNumber=" + Number(self->instanceNumber_), kModule,
             "Class_Initialize");
  return self;
}

// Runs as the shared pointer's deleter and is noexcept, so an escaping exception would end the
// process; both steps that can fail are therefore wrapped. The count drops after Finish, so the
// log line in Finish still includes this object.
void NRV4CAD3D::Terminate(NRV4CAD3D* self) noexcept {
  // A log line's failure stays out of Err, and Finish ignores every error.
  DropError([&] {
    NRV_LogMsg(NrvLogProcEntry | NrvLogProcExit, "InstanceIndex=" + Number(self->instanceNumber_),
               kModule, "Class_Terminate");
  });
  DropError([&] { self->Finish(); });
  --G().NrvInitCounter;
  delete self;
}

// Each step has its own error guard, so a failed disconnect does not keep the later steps from
// running. It can run twice for one object, once by the owner and once from Terminate, so every
// step must tolerate having been done already.
void NRV4CAD3D::Finish() {
  auto quietly = [](auto step) { ResumeNext(step); };
  quietly([&] {
    NRV_LogMsg(NrvLogProcEntry,
               "InstNo. " + Number(instanceNumber_) + " from " + Number(G().NrvInitCounter),
               kModule, "Finish");
  });
  // Disconnecting comes first, while the registered object and the globals are still in place.
  quietly([] { Seam(TheNrvCallLayer().NrvDisConnect, "NrvDisConnect")(NrvCurConnection); });
  quietly([] { DropNrvNewForm(); });
  quietly([] {
    // These calls let go of references to the connection object. The caller must hold its own
    // reference during Finish, or the object could be deleted while this method is still running.
    SetMyNRV(nullptr);
    mdlNrvLogHandler::SetNrvObject(nullptr);
    mdlNrvErrorHandler::SetNrvObject(nullptr);
  });
  quietly([] { NrvResetGlobals(); });
}

// ------------------------------------------------------------ connection and calls

bool NRV4CAD3D::Connect(std::int32_t ConnType, const std::string& CAD_Initials,
                        const std::string& OXA_AppProgID, const ObjectRef& Callback,
                        const std::string& TexFileName, std::int32_t TexNrvOffset,
                        Variant& TexArray, bool& ReConnectCbByDde) {
  const std::string counts =
      "Instance No. " + Number(instanceNumber_) + " from " + Number(G().NrvInitCounter);
  LogMsg(NrvLogProcEntry, counts, kModule, "Connect");
  // The last two arguments go on as addresses, so the call layer can write to the caller's
  // variables. If the call raises, the exit line below is not written.
  const bool connected = Seam(TheNrvCallLayer().NrvConnect, "NrvConnect")(
      ConnType, CAD_Initials, OXA_AppProgID, Callback, TexFileName, TexNrvOffset, &TexArray,
      &ReConnectCbByDde);
  // The text is built again instead of reusing counts, because the number of instances may have
  // changed during the call.
  LogMsg(NrvLogProcExit,
         "Instance No. " + Number(instanceNumber_) + " from " + Number(G().NrvInitCounter), kModule,
         "Connect");
  return connected;
}

void NRV4CAD3D::DisConnect(std::int32_t ConnType) {
  // The log lines carry the name NrvDisConnect, so search for that and not for the member's own
  // name.
  LogMsg(NrvLogProcEntry, "ConnType = " + Number(ConnType), kModule, "NrvDisConnect");
  Seam(TheNrvCallLayer().NrvDisConnect, "NrvDisConnect")(ConnType);
  LogMsg(NrvLogProcExit, "ConnType = " + Number(ConnType), kModule, "NrvDisConnect");
}

std::int32_t NRV4CAD3D::OxaCall(const std::string& ProgID, const std::string& OxaFunc,
                                const Variant& FuncArgs, std::int32_t Context, bool IsInContext,
                                const std::string& ContextFileName,
                                const std::string& ContextORXKEY, std::int32_t CallReturn) {
  // Works on local copies, so whatever the callee writes to them, including a key it looks up,
  // does not reach the caller. CallFunc, PrepFunc and Prep treat the key in the same way.
  std::string progID = ProgID;
  std::string function = OxaFunc;
  std::string key = ContextORXKEY;
  return NrvOxaCall(progID, function, FuncArgs, Context, IsInContext, ContextFileName, &key,
                    CallReturn);
}

std::int32_t NRV4CAD3D::CallFunc(const std::string& NrvFunc, const Variant& FuncArgs,
                                 std::int32_t Context, bool IsInContext,
                                 const std::string& ContextFileName,
                                 const std::string& ContextORXKEY, std::int32_t CallReturn,
                                 std::int32_t RecordFolderContext,
                                 const std::string& RecordWhereClause,
                                 const std::string& ContextFolder) {
  std::string key = ContextORXKEY;
  return NrvCallFunc(NrvFunc, FuncArgs, Context, IsInContext, ContextFileName, &key, CallReturn,
                     RecordFolderContext, RecordWhereClause, ContextFolder);
}

std::string NRV4CAD3D::PrepFunc(const std::string& PublicFunc, const Variant& FuncArgs,
                                const std::string& ReturnVarName, std::int32_t Context,
                                bool IsInContext, const std::string& ContextFileName,
                                const std::string& ContextORXKEY, std::int32_t RecordFolderContext,
                                const std::string& RecordWhereClause,
                                const std::string& ContextFolder) {
  std::string key = ContextORXKEY;
  return NrvPrepFunc(PublicFunc, FuncArgs, ReturnVarName, Context, IsInContext, ContextFileName,
                     &key, RecordFolderContext, RecordWhereClause, ContextFolder);
}

std::string NRV4CAD3D::Prep(const std::string& Expression, const std::string& RequestChar,
                            std::int32_t Context, bool IsInContext,
                            const std::string& ContextFileName, const std::string& ContextORXKEY,
                            std::int32_t RecordFolderContext, const std::string& RecordWhereClause,
                            const std::string& ContextFolder) {
  std::string contextORXKEY = ContextORXKEY;
  return Seam(TheNrvCallLayer().NrvPrep, "NrvPrep")(
      Expression, RequestChar, Context, IsInContext, ContextFileName, &contextORXKEY,
      RecordFolderContext, RecordWhereClause, ContextFolder);
}

std::string NRV4CAD3D::OxaAppProgID() { return G().NrvOxaAppProgID; }

// ------------------------------------------------------------ tracer front

void NRV4CAD3D::SetLogMode(std::int32_t& value) {
  // A mode that names no output gets the event output. For example, 63 has neither 128 nor 256 set
  // and becomes 319, while 129 stays as it is and 0 stays 0. Adding works like setting the bit,
  // since the test has shown it to be clear. The caller's variable changes too.
  if (value != 0 && (value & (NrvLogRaiseEvent | NrvLogShowInMsgBox)) == 0) {
    value += NrvLogRaiseEvent;
  }
  NRV_SetLogMode(value);
}

std::int32_t NRV4CAD3D::LogMode() { return NRV_GetLogMode(); }

Variant NRV4CAD3D::NeedLog(std::int32_t GivenLogMode) { return Variant(NRV_NeedLog(GivenLogMode)); }

void NRV4CAD3D::LogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                       const std::string& ProcName, const Variant& ProcArgs,
                       const Variant& ProcVars) {
  NRV_LogMsg(LogCondition, Msg, Module, ProcName, ProcArgs, ProcVars);
}

std::int32_t NRV4CAD3D::MsgToUser(const Variant& Msg, const std::string& Module,
                                  const std::string& Proc, std::int32_t Buttons,
                                  const Variant& Title, const Variant& Helpfile,
                                  const Variant& Context) {
  return NRV_MsgToUser(Msg, Module, Proc, Buttons, Title, Helpfile, Context);
}

// ------------------------------------------------------------ state of the connection

void NRV4CAD3D::SetAppDebug(bool value) { G().NrvIsDebug = value; }
bool NRV4CAD3D::AppDebug() { return G().NrvIsDebug; }
// The connection variables are found by a text key that the compiler cannot check, and some keys
// differ from the member's name, such as HelpFile, OXA_RunCount and Cb. A reader and its setter
// must use the same key.
bool NRV4CAD3D::IsShutDown() { return CBool(GetConnVar("IsShutDown")); }
bool NRV4CAD3D::IsOxaAddIn() { return CBool(GetConnVar("IsOxaAddIn")); }
bool NRV4CAD3D::IsJobserver() { return CBool(GetConnVar("IsJobserver")); }

bool NRV4CAD3D::IsConnected(bool& ReConnectCbByDde, bool Silent) {
  return NrvIsConnected(ReConnectCbByDde, Silent);
}

std::int32_t NRV4CAD3D::ConnectType() { return CLng(GetConnVar("ConnectType")); }
std::int32_t NRV4CAD3D::MainVersion() { return G().NrvMainVersion; }
std::int32_t NRV4CAD3D::XVersion() { return G().NrvXVersion; }
std::string NRV4CAD3D::Version() { return CStr(GetConnVar("Version")); }
std::string NRV4CAD3D::DBName() { return CStr(GetConnVar("DBName")); }
std::string NRV4CAD3D::WorkPath() { return G().NrvWorkPath; }
std::string NRV4CAD3D::TemplatePath() { return CStr(GetConnVar("TemplatePath")); }
std::string NRV4CAD3D::Helpfile() { return CStr(GetConnVar("HelpFile")); }
std::string NRV4CAD3D::WndTitle() { return CStr(GetConnVar("WndTitle")); }
std::int32_t NRV4CAD3D::hwnd() { return CLng(GetConnVar("hwnd")); }
std::int32_t NRV4CAD3D::ThreadID() { return CLng(GetConnVar("ThreadID")); }
std::int32_t NRV4CAD3D::ProcessID() { return CLng(GetConnVar("ProcessID")); }
std::int32_t NRV4CAD3D::OXARunCount() { return CLng(GetConnVar("OXA_RunCount")); }
void NRV4CAD3D::SetOXARunCount(std::int32_t value) { SetConnVar("OXA_RunCount", Variant(value)); }
std::string NRV4CAD3D::NoneCbPrepVar() { return CStr(GetConnVar("OXA_NoneCbPrepVar")); }
void NRV4CAD3D::SetNoneCbPrepVar(const std::string& value) {
  SetConnVar("OXA_NoneCbPrepVar", Variant(value));
}
std::string NRV4CAD3D::Icon() { return G().NrvIcon; }

void NRV4CAD3D::OnShutDown() { NrvOnShutDown(); }

void NRV4CAD3D::SethWnd(std::int32_t value) { SetConnVar("hwnd", Variant(value)); }
void NRV4CAD3D::SetThreadID(std::int32_t value) { SetConnVar("ThreadID", Variant(value)); }
void NRV4CAD3D::SetProcessID(std::int32_t value) { SetConnVar("ProcessID", Variant(value)); }
void NRV4CAD3D::SetIsOxaAddIn(bool value) { SetConnVar("IsOxaAddIn", Variant(value)); }
void NRV4CAD3D::SetIsJobserver(bool value) { SetConnVar("IsJobserver", Variant(value)); }

ObjectRef NRV4CAD3D::Callback() { return GetConnVar("Cb").AsObject(); }

// Without a DDE object the answer is a default Variant and not an error.
Variant NRV4CAD3D::DDEConnectionParams(std::int32_t ParamType, std::int32_t Index) {
  if (!ddeObject_) return Variant();
  return ddeObject_->DDE_Parameter(ParamType, Index);
}

void NRV4CAD3D::SetDDEConnectionParams(std::int32_t ParamType, std::int32_t Index,
                                       const Variant& value) {
  // Without a DDE object the value is dropped silently, so set the object before its parameters.
  if (ddeObject_) ddeObject_->SetDDE_Parameter(ParamType, Index, value);
}

void* NRV4CAD3D::QueryInterface(const platform::automation::Guid& iid) {
  // The event points are a member and not a base class, so they are handed out here and other ids
  // go to the base. The caller gets a bare address inside this object, valid only while the object
  // lives, and must cast it back to ConnectionPoints.
  if (iid == platform::automation::ConnectionPoints::kIid) return &events_;
  return AutomationObject::QueryInterface(iid);
}

}  // namespace nrvsw

// The manager's life, its members inside the library and its connection object's events.
#include "nrvaddin/OxaAddInMgr.h"

#include "dde/ErrRefObject.h"
#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kLifeLevel = NrvLogProcExit | NrvLogHiddenMsg;    // 48
constexpr std::int32_t kNrvApiLevel = kOrxLogToFile | kOrxLogTracerBox;  // 192
constexpr const char* kManagerClass = "OxaAddInMgr";

void Log(std::int32_t level, const std::string& message, const std::string& proc) {
  ORX_LogMsg(level, message, kOxaAddInMgrModule, proc);
}

// A member's routine under its error guard: an error is reported and the empty value returned.
template <class Result, class Body>
Result Guarded(const char* proc, Body&& body, Result failed = Result{}) {
  try {
    return body();
  } catch (...) {
    ORX_ReportCaught(kOxaAddInMgrModule, proc);
    // Result{} unless the caller passes another value: false for a bool, an empty string for a
    // text. CallBackAddIn passes -1.
    return failed;
  }
}

// The same guard for routines without a result, where the caller simply carries on after a
// reported error. Guarded cannot serve them, as its parameter for the failure value cannot be of
// type void.
template <class Body>
void GuardedStep(const char* proc, Body&& body) {
  try {
    body();
  } catch (...) {
    ORX_ReportCaught(kOxaAddInMgrModule, proc);
  }
}
}  // namespace

// Initialize runs only once the shared_ptr owns the object, because LoadAddInManager calls
// shared_from_this, which throws on an unowned object. The deleter is the counterpart: Terminate
// runs on the still complete object before its memory goes.
std::shared_ptr<OxaAddInMgr> OxaAddInMgr::New() {
  std::shared_ptr<OxaAddInMgr> manager(new OxaAddInMgr(), [](OxaAddInMgr* self) {
    self->Terminate();
    delete self;
  });
  manager->Initialize();
  return manager;
}

// Without a registered manager this instance takes the ProgID "NrvSldWorksDLL.OxaAddInMgr", loads
// the manager and logs "AppStart". With one registered it only raises the counter and logs
// "AppUseOpen". The counter goes up in both cases, since Terminate lowers it for each instance.
void OxaAddInMgr::Initialize() {
  ++OXA_InitCounter;
  std::string message = "AppUseOpen";
  if (!ORX_ManagerRegistered()) {
    ORX_SetManagerProgID(std::string("NrvSldWorksDLL") + "." + kManagerClass);
    LoadAddInManager();
    message = "AppStart";
  }
  Log(kLifeLevel, message, "Class_Initialize");
}

// Runs inside the shared_ptr's deleter and is noexcept, so an exception leaving it would end the
// process; the handler therefore clears Err and reports nothing.
void OxaAddInMgr::Terminate() noexcept {
  try {
    Log(NrvLogProcEntry, {}, "Class_Terminate");
    --OXA_InitCounter;
    // The registration is a counted reference, so a manager still registered at this point is
    // another instance, and the module state stays in use.
    Log(kLifeLevel, ORX_ManagerRegistered() ? "AppLeaveOpen" : "AppClose", "Class_Terminate");
    // Ends the event link. The null source makes SetNrvEvents return before it asks for a weak
    // reference to this instance, whose last owner is already gone.
    SetNrvEvents(nullptr);
  } catch (...) {
    Err().Clear();
  }
}

void OxaAddInMgr::LoadAddInManager() {
  GuardedStep("LoadAddInManager", [this] {
    // Registered first: the start reaches the text table and the event link through it.
    ORX_SetManager(std::static_pointer_cast<OxaAddInMgr>(shared_from_this()));
    Start();
    Log(kLifeLevel, "OXA-AddIn-Manager loaded", "LoadAddInManager");
  });
}

void OxaAddInMgr::UnLoadAddInManager() {
  GuardedStep("UnLoadAddInManager", [this] {
    Log(kLifeLevel, "OXA-AddIn-Manager is to be unloaded", "UnLoadAddInManager");
    // Finish reports its own errors and returns normally, so the registration is dropped even
    // after a failed finish. It runs before that, while the manager is still registered.
    Finish();
    if (ORX_ManagerRegistered()) ORX_SetManager(nullptr);
  });
}

void OxaAddInMgr::Start() {
  GuardedStep("Start", [] {
    // The scope stands inside the guard: an error in ORX_Start first unwinds the scope and is then
    // reported by GuardedStep. Finish is built the same way.
    ProcScope scope(kOxaAddInMgrModule, "Start", {}, ScopeLines::EntryAndExit, OrxLogChannel());
    ORX_Start();
  });
}

void OxaAddInMgr::Finish() {
  GuardedStep("Finish", [] {
    ProcScope scope(kOxaAddInMgrModule, "Finish", {}, ScopeLines::EntryAndExit, OrxLogChannel());
    ORX_Finish();
  });
}

void OxaAddInMgr::OnNrvDestroy() {
  GuardedStep("OnNrvDestroy", [] { ORX_OnNrvDestroy(); });
}

bool OxaAddInMgr::LoadAddIn(const std::string& ProgID, const ObjectRef& Callback) {
  return Guarded<bool>("LoadAddIn", [&] {
    // ORX_LoadAddIn also hands out the add-in's entry, but here only success counts. False, also
    // after an error, becomes -1 for Norvane in Dispatch.
    std::shared_ptr<clsNrvOxaAddIn> entry;
    return ORX_LoadAddIn(ProgID, Callback, entry);
  });
}

void OxaAddInMgr::UnLoadAddIn(const std::string& ProgID) {
  GuardedStep("UnLoadAddIn", [&] { ORX_UnLoadAddIn(ProgID); });
}

std::int32_t OxaAddInMgr::CallBackAddIn(const std::string& ProgID, const std::string& FnName,
                                        const Variant& Args, const ObjectRef& Callback) {
  // A failure must not read as success: Norvane takes 0 for one.
  return Guarded<std::int32_t>(
      "CallBackAddIn", [&] { return ORX_CallBackAddIn(ProgID, FnName, Args, Callback); }, -1);
}

bool OxaAddInMgr::SetNoneCbPrepVar(const std::string& ProgID, const ObjectRef& Callback,
                                   const Variant& Args) {
  return Guarded<bool>("SetNoneCbPrepVar",
                       [&] { return ORX_SetNoneCbPrepVar(ProgID, Callback, Args); });
}

// After an error Norvane gets an empty string, as Dispatch passes this text on as the result of
// CBPREP.
std::string OxaAddInMgr::OxaCbPrep(const ObjectRef& Callback, const Variant& Args) {
  return Guarded<std::string>("OxaCbPrep", [&] { return ORX_OxaCbPrep(Callback, Args); });
}

bool OxaAddInMgr::ConnectToNRV(const ObjectRef& Callback) {
  return Guarded<bool>("ConnectToNRV", [&] { return ORX_ConnectToNRV(Callback); });
}

std::string OxaAddInMgr::ProgID() {
  return Guarded<std::string>("ProgID", [] { return ORX_ManagerProgID(); });
}

// The text in brackets tells the reading and the writing accessor apart in error reports. A failed
// read gives an empty string.
std::string OxaAddInMgr::Text(std::int32_t Index) {
  return Guarded<std::string>("Text(Property Get)", [Index] { return ORX_GetText(Index); });
}

void OxaAddInMgr::SetText(std::int32_t Index, const std::string& Text) {
  GuardedStep("Text(Property Let)", [&] { ORX_SetText(Index, Text); });
}

Variant OxaAddInMgr::TextRessource() {
  return Guarded<Variant>("TextRessource(Property Get)", [] { return ORX_GetTextRessource(); });
}

void OxaAddInMgr::SetTextRessource(const Variant& Texts) {
  GuardedStep("TextRessource(Property Let)", [&] { ORX_SetTextRessource(Texts); });
}

// Moves the event link to another connection object; a null source only ends the present link.
void OxaAddInMgr::SetNrvEvents(const std::shared_ptr<NRV4CAD3D>& source) {
  GuardedStep("NrvEvents(Property Set)", [&] {
    // The cookie belongs to the old source, so it must be handed back there before events_ and
    // eventsCookie_ are overwritten. Otherwise the old source would keep calling this handler.
    if (events_) events_->Events().Disconnect(eventsCookie_);
    events_ = source;
    eventsCookie_ = 0;
    if (!events_) return;
    // The handler holds only a weak reference. This manager owns the source through events_, so a
    // strong one in the source's handler would close a cycle and neither object would ever be
    // freed.
    std::weak_ptr<platform::automation::Dispatch> self = weak_from_this();
    eventsCookie_ = events_->Events().Connect(
        kIID_NRV4CAD3DEvents, [self](std::int32_t dispId, platform::automation::Args& args) {
          // The locked reference keeps the manager alive until the handler returns. When the
          // manager is gone, the event is answered with an empty Variant.
          auto alive = std::static_pointer_cast<OxaAddInMgr>(self.lock());
          if (!alive) return Variant();
          if (dispId == kDispId_NrvLogMsg) {
            alive->Events_NrvLogMsg(CStr(args[0]), CStr(args[1]), CStr(args[2]), args[3], args[4]);
          } else if (dispId == kDispId_NrvErrRaised) {
            // The error argument is passed on unconverted, because Events_NrvErrRaised needs the
            // object itself in order to clear it.
            alive->Events_NrvErrRaised(args[0], CStr(args[1]), CStr(args[2]));
          }
          return Variant();
        });
  });
}

void OxaAddInMgr::Events_NrvLogMsg(const std::string& Message, const std::string& Module,
                                   const std::string& ProcName, const Variant& ProcArgs,
                                   const Variant& ProcVars) {
  GuardedStep("Events_NrvLogMsg", [&] {
    // The last argument names the source application, which tells these lines apart from the
    // manager's own.
    ORX_LogMsg(kNrvApiLevel, Message, Module, ProcName, ProcArgs, ProcVars, "NrvAPI");
  });
}

void OxaAddInMgr::Events_NrvErrRaised(Variant& NrvApiError, const std::string& Module,
                                      const std::string& ProcName) {
  GuardedStep("Events_NrvErrRaised", [&] {
    // An argument that is no object, or is Nothing, carries no error to read and is ignored.
    if (!NrvApiError.IsObject() || NrvApiError.IsNothing()) return;
    const ObjectRef errorObject = NrvApiError.AsObject();
    // Read before the Clear below, since the number check and the report both work from this local
    // value.
    const auto error = ErrorHeldBy(errorObject);
    platform::automation::CallMethod(errorObject, "Clear");
    if (error.Number() == 0) return;
    // ORX_ErrorHandler is given only the module and procedure names, so the error has to be in Err
    // before the call.
    Err().Set(error);
    ORX_ErrorHandler(Module, ProcName);
    platform::automation::CallMethod(errorObject, "Clear");
  });
}

// From here to PrintLogMsg the members forward without a guard, so an exception from the ORX
// routine reaches the caller.
std::int32_t OxaAddInMgr::LogMode() { return ORX_GetLogMode(); }
void OxaAddInMgr::SetLogMode(std::int32_t mode) { ORX_SetLogMode(mode); }
bool OxaAddInMgr::NeedLog(std::int32_t Level) { return ORX_NeedLog(Level); }

void OxaAddInMgr::LogMsg(std::int32_t Level, const std::string& Message, const std::string& Module,
                         const std::string& ProcName, const Variant& ProcArgs,
                         const Variant& ProcVars, const std::string& SourceApp) {
  ORX_LogMsg(Level, Message, Module, ProcName, ProcArgs, ProcVars, SourceApp);
}

std::int32_t OxaAddInMgr::MsgToUser(const Variant& Msg, const std::string& Module,
                                    const std::string& Proc, std::int32_t Buttons,
                                    const Variant& Title, const Variant& Helpfile,
                                    const Variant& Context, std::int32_t MsgBoxType) {
  return ORX_MsgToUser(Msg, Module, Proc, Buttons, Title, Helpfile, Context, MsgBoxType);
}

bool OxaAddInMgr::PrintLogMsg(const std::string& Message, const std::string& Module,
                              const std::string& ProcName, const std::string& SourceApp) {
  return ORX__PrintLogMsg(Message, Module, ProcName, SourceApp);
}

const platform::automation::MemberTable& OxaAddInMgr::Members() const {
  // One table serves all instances, built on the first call. It lists only the run method, so the
  // library's inner members cannot be called by name.
  static const auto* table = NewRunOnlyMembers(kManagerClass);
  return *table;
}

}  // namespace nrvsw

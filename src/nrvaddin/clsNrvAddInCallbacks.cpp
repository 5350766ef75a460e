/*
 * Hands out the library's connection object and forwards named calls to the session object, both
 * behind a check of the access key. Errors inside these calls are caught and reported here, and
 * the answer reached so far is returned. Members publishes the two calls to automation clients,
 * while listeners attach through the connection points that QueryInterface gives out.
 * RaiseAddInEvent is not in that table and serves C++ callers.
 */
#include "nrvaddin/clsNrvAddInCallbacks.h"

#include "app/AccessKey.h"
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/WhileAppLogChannel.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr const auto& kModule = kClsNrvAddInCallbacksModule;
// Must stay in upper case and eight characters long, to match the UCase and Left(FnName, 8) in
// CallAddInFunc.
constexpr const char* kRefusedPrefix = "OXA_CALL";
constexpr std::int32_t kRefused = -1;

// Lines only while the application object exists, errors to the Norvane layer's handler.
const LogChannel& WhileAppNrvErrorChannel() {
  static const LogChannel channel{WhileAppLogChannel().logMsg, NrvLogChannel().reportError};
  return channel;
}

void LogLine(std::int32_t level, const std::string& message, const std::string& proc) {
  // The test lets instances be made and released while no application object exists; their lines
  // are then dropped.
  if (ThisApp) ThisApp->LogMsg(level, message, kModule, proc);
}
}  // namespace

std::shared_ptr<clsNrvAddInCallbacks> clsNrvAddInCallbacks::New() {
  // The deleter does the work of a terminate handler: it logs and disconnects the listeners while
  // the object is still whole. It is noexcept, so an error that got out of it would end the
  // process; hence the DropError around the steps that can fail.
  std::shared_ptr<clsNrvAddInCallbacks> object(new clsNrvAddInCallbacks(),
                                               [](clsNrvAddInCallbacks* self) noexcept {
                                                 // A log that cannot be written must not stop the
                                                 // release.
                                                 DropError([self] {
                                                   LogLine(NrvLogProcEntry, {}, "Class_Terminate");
                                                   LogLine(NrvLogProcExit, {}, "Class_Terminate");
                                                   self->events_.DisconnectAll();
                                                 });
                                                 // Stands outside the guarded block, so the memory is
                                                 // freed whatever happened in there.
                                                 delete self;
                                               });
  LogLine(NrvLogProcEntry, {}, "Class_Initialize");
  LogLine(NrvLogProcExit, {}, "Class_Initialize");
  return object;
}

ObjectRef clsNrvAddInCallbacks::NrvAPI(const std::string& AccessKey) {
  ProcScope scope(kModule, "NrvAPI [-> Property Get]", {}, ScopeLines::EntryAndExit,
                  WhileAppNrvErrorChannel());
  ObjectRef connection;
  try {
    // A wrong key and an absent connection give the same empty reference; the caller cannot tell
    // them apart.
    if (IsAccessKey(AccessKey) && gNRV4CAD3D) {
      // The cast shares ownership with the global, and gives null when the object has no Dispatch
      // side.
      connection = std::dynamic_pointer_cast<platform::automation::Dispatch>(gNRV4CAD3D);
    }
  } catch (...) {
    // The handler passes on what no listener took; the caller gets the answer reached.
    DropError([&scope] { scope.ReportError(ReportLists::Without); });
  }
  return connection;
}

std::int32_t clsNrvAddInCallbacks::CallAddInFunc(const std::string& AccessKey,
                                                 const std::string& FnName, Variant& FnArgs) {
  // Only the function name goes into the log lines; the key and the arguments stay out.
  const std::string names = "FnName=" + FnName;
  LogLine(NrvLogProcEntry, names, "CallAddInFunc");
  std::int32_t result = 0;
  try {
    if (!IsAccessKey(AccessKey)) {
      // The key is tested before the name, so a wrong key gives -1 even for an "OXA_CALL" name.
      result = kRefused;
    } else if (platform::automation::UCase(platform::automation::Left(FnName, 8)) !=
               kRefusedPrefix) {
      result =
          Existing(gSldWorks4EDM).CallFunc(FnName, FnArgs, nullptr, NrvEngDoc, false, "", "", 0);
    }
  } catch (...) {
    ReportCaughtError(kModule, "CallAddInFunc");
  }
  LogLine(NrvLogProcExit, names + "\r\nFnReturn=" + std::to_string(result), "CallAddInFunc");
  return result;
}

void clsNrvAddInCallbacks::RaiseAddInEvent(std::string& EventName) {
  const std::string message = "EventName=" + EventName;
  LogLine(NrvLogProcEntry, message, "RaiseAddInEvent");
  try {
    // Neither event carries arguments, so one empty list serves both.
    Args none;
    if (EventName == "NewNorvaneCallback") {
      events_.Raise(kIID_NrvAddInCallbacksEvents, kDispId_NewNorvaneCallback, none);
    } else if (EventName == "InvalidNorvaneCallback") {
      events_.Raise(kIID_NrvAddInCallbacksEvents, kDispId_InvalidNorvaneCallback, none);
    }
  } catch (...) {
    ReportCaughtError(kModule, "RaiseAddInEvent");
  }
  LogLine(NrvLogProcExit, message, "RaiseAddInEvent");
}

void* clsNrvAddInCallbacks::QueryInterface(const platform::automation::Guid& iid) {
  // The connection points are a member and not a base, so their address has to be given out here.
  // It is valid only as long as this object lives.
  if (iid == platform::automation::ConnectionPoints::kIid) return &events_;
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable& clsNrvAddInCallbacks::Members() const {
  using C = clsNrvAddInCallbacks;
  using platform::automation::CStr;
  // Built once on first use and shared by all instances, which is why the handlers take the
  // instance as a parameter and capture nothing.
  static const platform::automation::MemberList<C> table = [] {
    platform::automation::MemberList<C> m(kModule);
    m.Get("NrvAPI", {1, 0}, [](C& c, Args& a) {
       return Variant(c.NrvAPI(CStr(a[0])));
     }).Method("CallAddInFunc", {3, 0}, [](C& c, Args& a) {
      // The third argument is passed as it is, because CallAddInFunc takes it by non-const
      // reference; the first two are converted to text.
      return Variant(c.CallAddInFunc(CStr(a[0]), CStr(a[1]), a[2]));
    });
    return m;
  }();
  return table;
}

}  // namespace nrvsw

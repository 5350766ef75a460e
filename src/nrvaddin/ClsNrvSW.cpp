// The call class's life and its members as Norvane reaches them.
#include "nrvaddin/ClsNrvSW.h"

#include "app/clsApp.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrvaddin/ClsNrvSW_log.h"
#include "nrvaddin/ClsNrvSW_state.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/mdlNrvAddInMgr.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kLifeLevel = NrvLogProcExit | NrvLogHiddenMsg;  // 48
}  // namespace

std::shared_ptr<ClsNrvSW> ClsNrvSW::New() {
  std::shared_ptr<ClsNrvSW> object(new ClsNrvSW(), [](ClsNrvSW* self) {
    self->Terminate();
    delete self;
  });
  object->Initialize();
  return object;
}

void ClsNrvSW::Initialize() {
  try {
    ++OXA_InitCounter;
    std::string message = "AppUseOpen";
    if (!gNrvSwAddIn) {
      ClsNrvSW_LoadAddIn(kSwOxaAddInProgID, nullptr);
      message = "AppStart";
    }
    ClsNrvSW_Log(kLifeLevel, message, "Class_Initialize");
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "Class_Initialize");
  }
}

void ClsNrvSW::Terminate() noexcept {
  try {
    ClsNrvSW_Log(NrvLogProcEntry, {}, "Class_Terminate");
    --OXA_InitCounter;
    // Releasing an instance ends nothing: the add-in stays until it is unloaded.
    ClsNrvSW_Log(kLifeLevel, gNrvSwAddIn ? "AppLeaveOpen" : "AppClose", "Class_Terminate");
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "Class_Terminate");
  }
}

void* ClsNrvSW::QueryInterface(const platform::automation::Guid& iid) {
  if (iid == platform::norvane::IOXA_Call::kIid) {
    return static_cast<platform::norvane::IOXA_Call*>(this);
  }
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable& ClsNrvSW::Members() const {
  static const auto* table = [] {
    auto* list = new platform::automation::MemberList<ClsNrvSW>(kClsNrvSWModule);
    list->Method("IOXA_Call_Run", {2, 0}, [](ClsNrvSW& self, platform::automation::Args& args) {
      const ObjectRef callback = args[0].IsObject() ? args[0].AsObject() : nullptr;
      return self.Run(callback, args[1]);
    });
    return list;
  }();
  return *table;
}

}  // namespace nrvsw

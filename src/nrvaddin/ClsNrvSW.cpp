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
  // The deleter runs Terminate before the memory is freed, so the last release of the pointer also
  // lowers the counter and logs the end.
  std::shared_ptr<ClsNrvSW> object(new ClsNrvSW(), [](ClsNrvSW* self) {
    self->Terminate();
    delete self;
  });
  object->Initialize();
  return object;
}

void ClsNrvSW::Initialize() {
  try {
    // Counted before anything that can fail, so the decrement in Terminate matches even when
    // loading the add-in goes wrong.
    ++OXA_InitCounter;
    std::string message = "AppUseOpen";
    if (!gNrvSwAddIn) {
      // The null callback means load only: the connection object is made but not connected until a
      // call brings Norvane's callback.
      ClsNrvSW_LoadAddIn(kSwOxaAddInProgID, nullptr);
      message = "AppStart";
    }
    ClsNrvSW_Log(kLifeLevel, message, "Class_Initialize");
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "Class_Initialize");
  }
}

void ClsNrvSW::Terminate() noexcept {
  // The function is noexcept, so an exception leaving it would end the process; errors are caught
  // and reported here.
  try {
    ClsNrvSW_Log(NrvLogProcEntry, {}, "Class_Terminate");
    --OXA_InitCounter;
    // Releasing an instance ends nothing: the add-in stays until it is unloaded.
    ClsNrvSW_Log(kLifeLevel, gNrvSwAddIn ? "AppLeaveOpen" : "AppClose", "Class_Terminate");
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "Class_Terminate");
  }
}

const platform::automation::MemberTable& ClsNrvSW::Members() const {
  // Made on the first call, shared by later ones and never deleted, so the returned reference
  // stays valid.
  static const auto* table = NewRunOnlyMembers(kClsNrvSWModule);
  return *table;
}

}  // namespace nrvsw

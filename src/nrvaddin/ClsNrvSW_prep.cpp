// CBEXTPREP and CBPREP of the call class: values prepared through Norvane's callback object.
#include "foundation/Existing.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/ClsNrvSW.h"
#include "nrvaddin/ClsNrvSW_log.h"
#include "nrvaddin/ClsNrvSW_state.h"
#include "nrvaddin/OxaPrep.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
// An evaluation, logged with the bits of a hidden exit line.
constexpr std::int32_t kPrepLevel = NrvLogPreps | NrvLogProcExit | NrvLogHiddenMsg;  // 52
}  // namespace

bool ClsNrvSW_SetNoneCbPrepVar(const ObjectRef& Callback, const Variant& Args) {
  try {
    std::string value;
    std::string message;
    bool stored = false;
    if (OxaExtPrepValue(Callback, Args, value, message)) {
      // The value that calls without a callback object read later.
      Existing(gNrvSwConnection).SetNoneCbPrepVar(value);
      stored = true;
    }
    ClsNrvSW_Log(kPrepLevel, message, "SetNoneCbPrepVar");
    return stored;
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "SetNoneCbPrepVar");
    return false;
  }
}

std::string ClsNrvSW_OxaCbPrep(const ObjectRef& Callback, const Variant& Args) {
  std::string value;
  try {
    std::string message;
    OxaPrepValue(Callback, Args, value, message);
    ClsNrvSW_Log(kPrepLevel, message, "OxaCbPrep");
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, "OxaCbPrep");
  }
  return value;
}

}  // namespace nrvsw

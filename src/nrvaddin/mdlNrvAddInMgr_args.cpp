// Norvane's argument arrays, and the values the manager prepares through the callback object.
#include <vector>

#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrvaddin/clsNrvOxaAddIn.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/OxaPrep.h"
#include "nrvaddin/mdlORX_LogHandler.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {
// An evaluation, logged with the bits of a hidden exit line.
constexpr std::int32_t kPrepLevel = NrvLogPreps | NrvLogProcExit | NrvLogHiddenMsg;

// Empty in the sense of a dropped last argument: a real value such as 0 or False stays.
bool IsDroppableArg(const Variant& value) {
  if (value.IsArray()) return value.AsArray().ElementCount() == 0;
  return value.IsEmpty() || value.IsNothing() || (value.IsString() && value.AsString().empty());
}
}  // namespace

void ORX_CleanArgsFromEmptyArg(Variant& Args) {
  if (!Args.IsArray() || IsEmptyOrUnDim(Args)) {
    Args = Variant::Null();
    return;
  }
  const SafeArray& all = Args.AsArray();
  if (!IsDroppableArg(all.At(all.UBound()))) return;
  if (all.UBound() == all.LBound()) {
    Args = Variant::Null();
    return;
  }
  std::vector<Variant> kept;
  for (std::int32_t i = all.LBound(); i < all.UBound(); ++i) kept.push_back(all.At(i));
  Args = Variant(SafeArray::Of(kept));
}

bool ORX_SetNoneCbPrepVar(const std::string& ProgID, const ObjectRef& Callback,
                          const Variant& Args) {
  std::shared_ptr<clsNrvOxaAddIn> entry;
  std::string message;
  std::string value;
  bool done = false;
  if (ORX_IsLoadedAddIn(ProgID, entry) && OxaExtPrepValue(Callback, Args, value, message)) {
    entry->SetNrvNoneCbPrepVar(value);
    done = true;
  }
  ORX_LogMsg(kPrepLevel, message, kAddInMgrModule, "ORX_SetNoneCbPrepVar");
  return done;
}

std::string ORX_OxaCbPrep(const ObjectRef& Callback, const Variant& Args) {
  std::string message;
  std::string value;
  OxaPrepValue(Callback, Args, value, message);
  ORX_LogMsg(kPrepLevel, message, kAddInMgrModule, "ORX_OxaCbPrep");
  return value;
}

}  // namespace nrvsw

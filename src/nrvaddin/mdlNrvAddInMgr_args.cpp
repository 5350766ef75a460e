// Norvane's argument arrays, and the values the manager prepares through the callback object.
#include <vector>

#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrvaddin/clsNrvOxaAddIn.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/norvane/OxaCallback.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;
using platform::norvane::OxaCallback;

namespace {
// An evaluation, logged with the bits of a hidden exit line.
constexpr std::int32_t kPrepLevel = NrvLogPreps | NrvLogProcExit | NrvLogHiddenMsg;

// Empty in the sense of a dropped last argument: a real value such as 0 or False stays.
bool IsDroppableArg(const Variant& value) {
  if (value.IsArray()) return value.AsArray().ElementCount() == 0;
  return value.IsEmpty() || value.IsNothing() || (value.IsString() && value.AsString().empty());
}

std::shared_ptr<OxaCallback> CallbackOf(const ObjectRef& Callback) {
  auto callback = platform::automation::Query<OxaCallback>(Callback);
  if (!callback) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return callback;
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
  bool done = false;
  if (ORX_IsLoadedAddIn(ProgID, entry) && Args.IsArray() && !IsEmptyOrUnDim(Args) && Callback) {
    const std::string expression = Trim(CStr(Args.AsArray().At(0)));
    const std::string value = CallbackOf(Callback)->Prep(expression);
    entry->SetNrvNoneCbPrepVar(value);
    message = "CBEXTPREP(\"" + expression + "\") = \"" + value + "\"";
    done = true;
  }
  ORX_LogMsg(kPrepLevel, message, kAddInMgrModule, "ORX_SetNoneCbPrepVar");
  return done;
}

std::string ORX_OxaCbPrep(const ObjectRef& Callback, const Variant& Args) {
  std::string message;
  std::string value;
  if (Args.IsArray() && !IsEmptyOrUnDim(Args)) {
    const SafeArray& args = Args.AsArray();
    std::string expression, variable;
    if (args.UBound() <= 1) expression = Trim(CStr(args.At(0)));
    if (args.UBound() == 1) variable = Trim(CStr(args.At(1)));
    auto callback = CallbackOf(Callback);
    value = callback->Prep(expression);
    if (!variable.empty()) callback->Call("___Environment", variable + "=" + value, "");
    message = "CBPREP(" + expression + ") = \"" + value + "\"";
  }
  ORX_LogMsg(kPrepLevel, message, kAddInMgrModule, "ORX_OxaCbPrep");
  return value;
}

}  // namespace nrvsw

/*
 * Evaluates an expression from an argument array through the callback object and words a log
 * message for the caller to write. Both functions look for arguments before they touch the
 * callback, so a call without arguments needs none. They differ on a missing callback:
 * OxaPrepValue raises, OxaExtPrepValue answers false.
 */
#include "nrvaddin/OxaPrep.h"

#include "foundation/mdlCommonHelperFuncs.h"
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
// Turns a failed query into an error, so callers use the result without a null test of their own.
std::shared_ptr<OxaCallback> CallbackOf(const ObjectRef& Callback) {
  auto callback = platform::automation::Query<OxaCallback>(Callback);
  if (!callback) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return callback;
}

bool HasArgs(const Variant& Args) { return Args.IsArray() && !IsEmptyOrUnDim(Args); }
}  // namespace

void OxaPrepValue(const ObjectRef& Callback, const Variant& Args, std::string& Value,
                  std::string& Message) {
  Value.clear();
  Message.clear();
  if (!HasArgs(Args)) return;
  const SafeArray& args = Args.AsArray();
  std::string expression, variable;
  if (args.UBound() <= 1) expression = Trim(CStr(args.At(0)));
  if (args.UBound() == 1) variable = Trim(CStr(args.At(1)));
  auto callback = CallbackOf(Callback);
  Value = callback->Prep(expression);
  // With the arguments ("a", "b") and a value of 5 for a, the text sent is "b=5".
  if (!variable.empty()) callback->Call("___Environment", variable + "=" + Value, "");
  Message = "CBPREP(" + expression + ") = \"" + Value + "\"";
}

bool OxaExtPrepValue(const ObjectRef& Callback, const Variant& Args, std::string& Value,
                     std::string& Message) {
  // Value is not cleared here as it is in OxaPrepValue; on false it keeps the caller's text, so
  // test the answer first.
  Message.clear();
  if (!HasArgs(Args) || !Callback) return false;
  const std::string expression = Trim(CStr(Args.AsArray().At(0)));
  Value = CallbackOf(Callback)->Prep(expression);
  Message = "CBEXTPREP(\"" + expression + "\") = \"" + Value + "\"";
  return true;
}

}  // namespace nrvsw

#include "callstring/CallStringEvaluator.h"

#include "callstring/mdlswDocInfos.h"
#include "platform/automation/Error.h"

namespace nrvsw {

namespace {
ObjectValueByCallStringProc& InstalledProc() {
  static ObjectValueByCallStringProc proc = nullptr;
  return proc;
}
}  // namespace

void SetObjectValueByCallStringProc(ObjectValueByCallStringProc proc) { InstalledProc() = proc; }

void InstallCallStringEvaluator() {
  SetObjectValueByCallStringProc([](platform::automation::Variant& CallObject,
                                    const std::string& CallString,
                                    const platform::automation::Variant& FormatFunction,
                                    std::int32_t Level, std::int32_t ImportObjectType,
                                    std::int32_t ImportOption, const std::string& ImportTargetName) {
    return SW_GetObjectValueByCallString(CallObject, CallString, FormatFunction, Level,
                                         ImportObjectType, ImportOption, ImportTargetName);
  });
}

platform::automation::Variant EvaluateObjectValueByCallString(
    platform::automation::Variant& CallObject, const std::string& CallString,
    const platform::automation::Variant& FormatFunction, std::int32_t Level,
    std::int32_t ImportObjectType, std::int32_t ImportOption, const std::string& ImportTargetName) {
  const auto proc = InstalledProc();
  if (proc == nullptr) {
    platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty,
                                "SW_GetObjectValueByCallString",
                                "No call-string evaluator is installed");
  }
  return proc(CallObject, CallString, FormatFunction, Level, ImportObjectType, ImportOption,
              ImportTargetName);
}

}  // namespace nrvsw

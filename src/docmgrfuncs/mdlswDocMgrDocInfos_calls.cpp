// Members of Document Manager objects called by name, without arguments and without log lines:
// the type of the result, and the result itself.
#include "callstring/mdlswDocInfos_detail.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"

namespace nrvsw::mdlswDocMgrDocInfos {

using platform::automation::Args;
using platform::automation::Variant;

namespace {

constexpr const auto& kModule = detail::kDocMgrDocInfosModule;

// The member's result; nothing is called for Nothing or a call type other than 1 and 2. Errors
// are raised.
std::optional<Variant> CallMember(const Variant& callObj, const std::string& callProc,
                                  std::int32_t callType) {
  if (detail::IsNothingObject(callObj)) return std::nullopt;
  if (callType != detail::kDmMethod && callType != detail::kDmProperty) return std::nullopt;
  Args none;
  return detail::InvokeByName(callObj.AsObject(), callProc, callType, none);
}

}  // namespace

std::int32_t GetReturnVarType(const Variant& CallObj, const std::string& CallProc,
                              std::int32_t CallType, Variant* ReturnValue) {
  try {
    std::optional<Variant> returned = CallMember(CallObj, CallProc, CallType);
    if (!returned) return 0;
    const std::int32_t type = detail::ResultVarType(*returned);
    if (ReturnValue) *ReturnValue = std::move(*returned);
    return type;
  } catch (...) {
    detail::ReportWithoutLines("GetReturnVarType", kModule);
    return 0;
  }
}

Variant ValueByName(const Variant& CallObj, const std::string& CallProc, std::int32_t CallType,
                    std::int32_t /*CallReturnVarType*/) {
  // An object result comes back as its reference whatever type was announced.
  try {
    return CallMember(CallObj, CallProc, CallType).value_or(Variant());
  } catch (...) {
    detail::ReportWithoutLines("ValueByName", kModule);
    return Variant();
  }
}

}  // namespace nrvsw::mdlswDocMgrDocInfos

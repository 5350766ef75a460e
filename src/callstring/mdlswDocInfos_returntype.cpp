// GetReturnVarType: the result type of a member, found by calling it.
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "docmgr/DmScope.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::Variant;

// Learns a member's result type by really calling the member, so whatever the call does happens as
// well. GetReturnVarType builds the argument list, invokes the member and has ResultVarType reduce
// the answer to a type number; the answer itself goes to the caller, who need not call again.
std::int32_t detail::ResultVarType(const Variant& value) {
  if (!value.IsObject()) return value.VarTypeNumber();
  const auto& object = value.AsObject();
  if (!object) return detail::kVtDispatch;
  if (object->TypeName() == "Unknown") return detail::kVtUnknown;
  try {
    Args none;
    const Variant defaultValue = object->Invoke("", InvokeKind::PropertyGet, none);
    // An object counts as the type of its default value, so one whose default member yields a text
    // gives 8.
    return defaultValue.IsObject() ? detail::kVtDispatch : defaultValue.VarTypeNumber();
  } catch (...) {
    return detail::kVtDispatch;  // no default member
  }
}

std::int32_t GetReturnVarType(const Variant& CallObj, const std::string& ProcName,
                              std::int32_t CallType, const Variant& Arguments,
                              Variant* ReturnValue) {
  const std::string message = DmMessage().Text("ProcName", ProcName).Number("CallType", CallType);
  DmScope scope(detail::kDocInfosModule, "GetReturnVarType", message);
  std::int32_t result = 0;
  bool nothing = false;
  scope.Run([&] { nothing = detail::IsNothingObject(CallObj); });
  if (!nothing && (CallType == 1 || CallType == 2)) {
    scope.Run([&] {
      std::optional<Args> args = detail::ArgumentList(Arguments, true);
      if (!args) return;
      Variant returned = detail::InvokeByName(detail::ObjectOf(CallObj), ProcName, CallType, *args);
      // The type is read before the move below empties the value. Without a call the result stays
      // 0 and ReturnValue is untouched.
      result = detail::ResultVarType(returned);
      if (ReturnValue) *ReturnValue = std::move(returned);
    });
  }
  scope.Exit(DmMessage().Item(message).Number("GetReturnVarType", result));
  return result;
}

}  // namespace nrvsw

// ValueByName: one member of an object invoked by its name, its object or value handed back.
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "docmgr/DmScope.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

enum class CallKind { Read, Assign, None };

CallKind KindOf(std::int32_t callType) {
  switch (callType) {
    case 1:
    case 2: return CallKind::Read;
    case 4:
    case 8: return CallKind::Assign;
    default: return CallKind::None;
  }
}

}  // namespace

Variant ValueByName(const ObjectRef& CallObj, const std::string& ProcName, std::int32_t CallType,
                    std::int32_t CallReturnVarType, const Variant& Arguments) {
  const ObjectRef callObject = CallObj;  // held until the call returns, whatever it releases
  const std::string message = DmMessage()
                                  .Text("ProcName", ProcName)
                                  .Number("CallType", CallType)
                                  .Number("CallReturnVarType", CallReturnVarType);
  DmScope scope(detail::kDocInfosModule, "ValueByName", message);
  scope.Exit(message);
  Variant result;
  const CallKind kind = KindOf(CallType);
  if (!callObject || kind == CallKind::None) return result;
  if (kind == CallKind::Assign && Arguments.IsMissing()) return result;
  scope.Run([&] {
    std::optional<Args> args = detail::ArgumentList(Arguments, false);
    if (!args) return;
    Variant returned = detail::InvokeByName(callObject, ProcName, CallType, *args);
    // A let or set hands nothing back; an object result keeps the reference, Nothing included.
    if (kind == CallKind::Read) result = std::move(returned);
  });
  return result;
}

}  // namespace nrvsw

// The late-bound call of a member by name, with its argument list built from the arguments that a
// call string gives.
#include "callstring/mdlswDocInfos_detail.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Raise;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kErrObjectRequired = 424;
constexpr std::int32_t kMostArguments = 26;
}  // namespace

std::optional<Args> ArgumentList(const Variant& arguments, bool emptyPassesNone) {
  if (arguments.IsMissing() || (emptyPassesNone && arguments.IsEmpty())) return Args{};
  if (!arguments.IsArray()) return Args{arguments};
  const auto& array = arguments.AsArray();
  const std::int32_t upper = array.UBound(1);
  if (upper < 0 || upper >= kMostArguments) return std::nullopt;
  // Read at 0 to UBound whatever the lower bound: the count follows from the upper bound alone.
  Args list;
  list.reserve(static_cast<std::size_t>(upper) + 1);
  for (std::int32_t i = 0; i <= upper; ++i) list.push_back(array.At(i));
  return list;
}

Variant InvokeByName(const ObjectRef& object, const std::string& name, std::int32_t invokeKind,
                     Args& args) {
  if (name.empty()) Raise(platform::automation::err::kObjectDoesNotSupportProperty);
  return platform::automation::CallByName(object, name, static_cast<InvokeKind>(invokeKind), args);
}

bool IsNothingObject(const Variant& value) {
  if (!value.IsObject()) Raise(kErrObjectRequired);
  return value.IsNothing();
}

const ObjectRef& ObjectOf(const Variant& value) {
  if (!value.IsObject()) Raise(kErrObjectRequired);
  return value.AsObject();
}

void ReportWithoutLines(const std::string& proc, std::string_view module) {
  ProcScope(std::string(module), proc, {}, ScopeLines::None).ReportError(ReportLists::Without);
}

}  // namespace nrvsw::detail

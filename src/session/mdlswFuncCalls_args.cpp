// Reading a named function's argument array by position, with the table's
// conversions.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvsw {

using platform::automation::Variant;

// Gives typed access to the arguments, with a fallback for a position that is not there. Has
// guards each read by accepting only a dimensioned, one-dimensional array and an index within its
// bounds. Element trims the value and applies the ArgWhen rule, and the typed readers convert what
// it returns.
bool FuncCall::Has(int index) const {
  if (!args_.IsArray()) return false;
  const auto& array = args_.AsArray();
  return array.IsDimensioned() && array.Dimensions() == 1 && index >= array.LBound() &&
         index <= array.UBound();
}

// Empty stands for a missing position as well as for a value that fails the rule. With IfNumeric,
// "abc" comes back Empty, and Int32 then returns its fallback.
Variant FuncCall::Element(int index, ArgWhen when) const {
  if (!Has(index)) return {};
  Variant element = platform::automation::TrimVar(args_.AsArray().At(index));
  switch (when) {
    case ArgWhen::Always: return element;
    case ArgWhen::IfNumeric: return Existing(ThisApp).IsNumeric(element) ? element : Variant();
    case ArgWhen::IfGiven: return platform::automation::CStr(element).empty() ? Variant() : element;
  }
  return {};
}

// The fallback covers a missing position only; an empty text that was passed is returned as empty.
std::string FuncCall::Text(int index, const std::string& fallback, bool trim) const {
  if (!Has(index)) return fallback;
  if (!trim) return platform::automation::CStr(args_.AsArray().At(index));
  return platform::automation::CStr(Element(index, ArgWhen::Always));
}

bool FuncCall::Bool(int index, bool fallback, ArgWhen when) const {
  if (!Has(index)) return fallback;
  const Variant element = Element(index, when);
  // Under Always, an Empty element goes on to the conversion and is not replaced by the fallback.
  if (when != ArgWhen::Always && element.IsEmpty()) return fallback;
  // An empty text is no Boolean.
  if (element.IsString() && element.AsString().empty()) {
    platform::automation::Raise(platform::automation::err::kTypeMismatch);
  }
  return platform::automation::CBool(element);
}

FuncCall::Long FuncCall::Int32(int index, Long fallback, ArgWhen when) const {
  const Variant element = Element(index, when);
  // Has is asked again because Element alone cannot tell a missing position from an Empty
  // argument.
  if (!Has(index) || (when != ArgWhen::Always && element.IsEmpty())) return fallback;
  return platform::automation::CLng(element);
}

std::int16_t FuncCall::Int16(int index, std::int16_t fallback, ArgWhen when) const {
  const Variant element = Element(index, when);
  if (!Has(index) || (when != ArgWhen::Always && element.IsEmpty())) return fallback;
  return platform::automation::CInt(element);
}

double FuncCall::Double(int index, double fallback, ArgWhen when) const {
  const Variant element = Element(index, when);
  if (!Has(index) || (when != ArgWhen::Always && element.IsEmpty())) return fallback;
  return platform::automation::CDbl(element);
}

}  // namespace nrvsw

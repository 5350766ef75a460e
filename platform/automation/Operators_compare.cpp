// Comparison of variants.
#include <algorithm>
#include <cmath>

#include "platform/automation/Convert.h"
#include "platform/automation/Convert_decimal.h"
#include "platform/automation/Error.h"
#include "platform/automation/Operators.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

namespace {
enum class Class { Empty, Number, Text };

Class ClassOf(const Variant& v) {
  switch (v.Kind()) {
    case VarType::Empty: return Class::Empty;
    case VarType::String: return Class::Text;
    case VarType::Boolean:
    case VarType::Date: return Class::Number;
    default:
      if (v.IsNumericKind()) return Class::Number;
      // Compare has handled Null and error values by now, so this is reached by other kinds that
      // have no order.
      Raise(err::kTypeMismatch);
  }
}

// string::compare may return a value of any size, and Result narrows to 16 bits, where 65536 would
// turn into 0 and read as equal.
int Sign(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

int CompareNumbers(const Variant& a, const Variant& b) {
  bool exact = a.Kind() == VarType::Currency || a.Kind() == VarType::Decimal ||
               b.Kind() == VarType::Currency || b.Kind() == VarType::Decimal;
  if (exact) {
    try {
      return detail::DecimalCompare(CDec(a), CDec(b));
    } catch (const RuntimeError&) {
      // A Double beyond the Decimal range: compare as Doubles below.
    }
  }
  // A Single beside a Double or a date compares at the Single's precision.
  auto isSingle = [](const Variant& v) { return v.Kind() == VarType::Single; };
  auto isDoubleOrDate = [](const Variant& v) {
    return v.Kind() == VarType::Double || v.Kind() == VarType::Date;
  };
  if ((isSingle(a) && isDoubleOrDate(b)) || (isSingle(b) && isDoubleOrDate(a))) {
    // Single 0.1 equals Double 0.1 this way; as Doubles the Single would be the larger, at
    // 0.10000000149.
    float x = static_cast<float>(CDbl(a));
    float y = static_cast<float>(CDbl(b));
    return x < y ? -1 : x > y ? 1 : 0;
  }
  double x = CDbl(a);
  double y = CDbl(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

int CompareTexts(const std::string& a, const std::string& b, CompareMode mode) {
  if (mode == CompareMode::Text) return Sign(CompareNoCase(a, b));
  // Compares bytes as unsigned values, which for valid UTF-8 is the order of the code points.
  return Sign(a.compare(b));
}

Variant Result(int c) { return Variant::Integer(static_cast<std::int16_t>(c)); }
}  // namespace

// The order of the tests matters: error values first, then Null, and only then the classes, since
// ClassOf raises for kinds it does not know.
Variant Compare(const Variant& a, const Variant& b, CompareMode mode, CompareOperands operands) {
  Variant x = ValueOf(a);
  Variant y = ValueOf(b);
  // Two error values compare by their codes; beside anything else, even Null, one raises 13.
  if (x.Kind() == VarType::Error && y.Kind() == VarType::Error) {
    const std::int32_t p = x.AsErrorCode();
    const std::int32_t q = y.AsErrorCode();
    return Result(p < q ? -1 : p > q ? 1 : 0);
  }
  if (x.Kind() == VarType::Error || y.Kind() == VarType::Error) Raise(err::kTypeMismatch);
  if (x.IsNull() || y.IsNull()) return Variant::Null();
  Class cx = ClassOf(x);
  Class cy = ClassOf(y);
  // The right operand decides how the left is read, instead of the class ranking below. Number 10
  // against text "9" compares "10" with "9" and gives -1; text "10" against number 9 gives 1. An
  // Empty right operand decides nothing and falls through.
  if (operands == CompareOperands::RightTyped && cy != Class::Empty) {
    if (cy == Class::Text) return Result(CompareTexts(CStr(x), y.AsString(), mode));
    return Result(CompareNumbers(cx == Class::Empty ? Variant::Integer(0) : x,
                                 y));  // a text reads as a number
  }
  if (cx == Class::Empty && cy == Class::Empty) return Result(0);
  if (cx == Class::Text || cy == Class::Text) {
    // A number sorts before a text whatever the text holds: 5 against "3" gives -1.
    if (cx == Class::Number) return Result(-1);
    if (cy == Class::Number) return Result(1);
    return Result(CompareTexts(CStr(x), CStr(y), mode));  // Empty is ""
  }
  return Result(CompareNumbers(x, y));  // Empty is 0
}

bool Equals(const Variant& a, const Variant& b, CompareMode mode, CompareOperands operands) {
  Variant c = Compare(a, b, mode, operands);
  // A Null result counts as not equal, so Null does not even equal Null. Error values can still
  // raise from Compare.
  return !c.IsNull() && c.AsInteger() == 0;
}

}  // namespace platform::automation

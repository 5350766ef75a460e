// Conversions between kinds (the runtime's C-functions) and the conversion by kind number.
#include "platform/automation/Convert.h"

#include <cfloat>
#include <cmath>

#include "platform/automation/Convert_decimal.h"
#include "platform/automation/Convert_parse.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/Locale.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

namespace {
constexpr double kMinDate = -657434.0;  // 0100-01-01
constexpr double kMaxDate = 2958466.0;  // just past 9999-12-31 23:59:59

// The value of an expression, which a conversion accepts: Null raises 94; arrays, error values
// (outside CStr) and Nothing cannot convert.
Variant Operand(const Variant& v) {
  // Objects are resolved first, so the checks below judge the default member's value: an object
  // whose default member is Null raises 94, not 13.
  Variant x = ValueOf(v);
  if (x.IsNull()) Raise(err::kInvalidUseOfNull);
  if (x.IsArray() || x.Kind() == VarType::Error) Raise(err::kTypeMismatch);
  return x;
}

detail::ParsedNumber ParseOrMismatch(const std::string& text) {
  detail::ParsedNumber n;
  if (!detail::ParseNumber(text, CurrentLocale(), n)) Raise(err::kTypeMismatch);
  return n;
}

double ToDouble(const Variant& x) {
  switch (x.Kind()) {
    case VarType::Empty: return 0.0;
    case VarType::Boolean: return x.AsBool() ? -1.0 : 0.0;
    case VarType::Byte: return x.AsByte();
    case VarType::Integer: return x.AsInteger();
    case VarType::Long: return x.AsLong();
    case VarType::Single: return x.AsSingle();
    case VarType::Double: return x.AsDouble();
    // Currency counts ten-thousandths: a scaled 12345 is 1.2345.
    case VarType::Currency: return static_cast<double>(x.AsCurrency().scaled) / 10000.0;
    case VarType::Decimal: return DecimalToDouble(x.AsDecimal());
    case VarType::Date: return x.AsDate();
    case VarType::String: return detail::ParsedToDouble(ParseOrMismatch(x.AsString()));
    default: Raise(err::kTypeMismatch);
  }
}

// The value rounded half to even to a whole number within [min, max]; error 6 outside.
std::int64_t ToWhole(const Variant& v, std::int64_t min, std::int64_t max) {
  Variant x = Operand(v);
  // Currency and Decimal are rounded in their own integer form below; going through Double could
  // lose digits of large amounts.
  std::int64_t whole = 0;
  switch (x.Kind()) {
    case VarType::Empty: whole = 0; break;
    // True is all bits set: -1, or 255 in a Byte.
    case VarType::Boolean: whole = x.AsBool() ? (min == 0 && max == 255 ? 255 : -1) : 0; break;
    case VarType::Byte: whole = x.AsByte(); break;
    case VarType::Integer: whole = x.AsInteger(); break;
    case VarType::Long: whole = x.AsLong(); break;
    case VarType::Currency: {
      std::int64_t scaled = x.AsCurrency().scaled;
      whole = scaled / 10000;
      std::int64_t rest = scaled % 10000;
      std::int64_t away = rest < 0 ? -rest : rest;
      // The remainder carries the sign of the amount, so rounding steps away from zero on either
      // side. 2.5 (25000) leaves 2 and 5000 and stays 2; -3.5 leaves -3 and -5000 and, being odd,
      // becomes -4.
      if (away > 5000 || (away == 5000 && (whole % 2 != 0))) whole += rest < 0 ? -1 : 1;
      break;
    }
    case VarType::Decimal: {
      Decimal d = detail::RoundDecimal(x.AsDecimal(), 0);
      // The mantissa can be wider than 64 bits, so it is bounded before the cast; the caller's own
      // range is checked at the end.
      if (d.mantissa > static_cast<unsigned __int128>(INT64_MAX)) Raise(err::kOverflow);
      whole = static_cast<std::int64_t>(d.mantissa);
      if (d.negative) whole = -whole;
      break;
    }
    default: {
      double d = ToDouble(x);
      // 9.0e18 lies below the 64-bit limit of about 9.22e18, which keeps the cast defined. NaN and
      // infinities raise 6 here too.
      if (!std::isfinite(d) || std::fabs(d) > 9.0e18) Raise(err::kOverflow);
      whole = static_cast<std::int64_t>(detail::RoundHalfEven(d));
      break;
    }
  }
  // The range applies to the rounded value: for a Byte, 255.4 gives 255, but 255.5 rounds to 256
  // and raises 6.
  if (whole < min || whole > max) Raise(err::kOverflow);
  return whole;
}

// A floating value rounded exactly (half to even) to four decimals: its binary value times 10000,
// worked in integers so that no digit is invented on the way.
Currency CurrencyFromBinary(double value) {
  // Far beyond the Currency range; below this bound the shifts stay inside 128 bits.
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) Raise(err::kOverflow);
  int exponent = 0;
  double fraction = std::frexp(std::fabs(value), &exponent);  // value = fraction * 2^exponent
  // The fraction is 0 or in [0.5, 1) and a Double has 53 significant bits, so this product is
  // whole and the cast loses nothing. For 0.5 the mantissa is 2^52 and the shift -53, which ends
  // as a scaled 5000.
  auto mantissa = static_cast<unsigned __int128>(std::ldexp(fraction, 53));
  int shift = exponent - 53;  // |value| = mantissa * 2^shift
  unsigned __int128 scaled = mantissa * 10000;
  if (shift >= 0) {
    scaled <<= shift;
  } else if (shift > -128) {
    // `rest` is the part shifted out and `half` its midpoint. 0.03125 is exactly 312.5
    // ten-thousandths and goes to the even 312; 0.09375 is 937.5 and goes to 938.
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (-shift - 1);
    const unsigned __int128 rest = scaled & ((half << 1) - 1);
    scaled >>= -shift;
    if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
  } else {
    // The product is below 2^67, so a shift this far leaves much less than half a unit. Shifting
    // by 128 or more would also be undefined.
    scaled = 0;
  }
  // The sign returns only after the magnitude is rounded, so both signs round alike; 128 bits hold
  // the value until the range check.
  const __int128 signedScaled =
      value < 0 ? -static_cast<__int128>(scaled) : static_cast<__int128>(scaled);
  if (signedScaled < INT64_MIN || signedScaled > INT64_MAX) Raise(err::kOverflow);
  return Currency{static_cast<std::int64_t>(signedScaled)};
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsWord(std::string_view text, std::string_view word) {
  return EqualsNoCase(Trimmed(text), word);
}

std::string ErrorText(std::int32_t scode) {
  // An error value made from a runtime error number carries it in its low word.
  std::uint32_t u = static_cast<std::uint32_t>(scode);
  // 0x800A0005 gives "Error 5"; any other code is written whole as a signed number, so 0x80004005
  // gives "Error -2147467259".
  std::int64_t number =
      (u & 0xFFFF0000u) == 0x800A0000u ? static_cast<std::int64_t>(u & 0xFFFFu) : scode;
  return "Error " + std::to_string(number);
}
}  // namespace

Variant ValueOf(const Variant& v) {
  Variant x = v;
  for (int depth = 0; x.IsObject(); ++depth) {
    const ObjectRef& object = x.AsObject();
    if (!object) Raise(err::kObjectVariableNotSet);
    // A default member may itself return an object, so the loop follows up to eight of them. The
    // limit ends a chain that leads back to itself, with error 13.
    if (depth == 8) Raise(err::kTypeMismatch);
    Args none;
    x = object->Invoke("", InvokeKind::PropertyGet, none);
  }
  return x;
}

std::string CStr(const Variant& v) {
  // ValueOf instead of Operand, because an error value has a text here while Operand would reject
  // it.
  Variant x = ValueOf(v);
  const Locale& locale = CurrentLocale();
  switch (x.Kind()) {
    case VarType::Empty: return std::string();
    case VarType::Null: Raise(err::kInvalidUseOfNull);
    case VarType::Boolean: return x.AsBool() ? "True" : "False";
    case VarType::Byte: return std::to_string(x.AsByte());
    case VarType::Integer: return std::to_string(x.AsInteger());
    case VarType::Long: return std::to_string(x.AsLong());
    case VarType::Single: return detail::FloatText(x.AsSingle(), 7, locale);
    case VarType::Double: return detail::FloatText(x.AsDouble(), 15, locale);
    case VarType::Currency:
    case VarType::Decimal: {
      Decimal d = x.Kind() == VarType::Currency ? detail::DecimalFromCurrency(x.AsCurrency())
                                                : x.AsDecimal();
      std::string text = detail::DecimalToPlainText(d);
      // The plain text is written with a point, which is then swapped for the locale's sign; whole
      // amounts have none and stay as they are.
      std::size_t point = text.find('.');
      if (point != std::string::npos) text.replace(point, 1, locale.decimalSeparator);
      return text;
    }
    case VarType::Date: return GeneralDateText(x.AsDate());
    case VarType::String: return x.AsString();
    case VarType::Error: return ErrorText(x.AsErrorCode());
    default: Raise(err::kTypeMismatch);
  }
}

bool CBool(const Variant& v) {
  Variant x = Operand(v);
  switch (x.Kind()) {
    case VarType::Boolean: return x.AsBool();
    case VarType::Currency: return x.AsCurrency().scaled != 0;
    case VarType::Decimal: return !detail::DecimalIsZero(x.AsDecimal());
    case VarType::String: {
      // The words are tried before the number parser, which raises 13 for a text that is not
      // numeric.
      const std::string& s = x.AsString();
      // The Write # forms "#TRUE#" and "#FALSE#" read as well, in capitals only.
      if (IsWord(s, "True") || Trimmed(s) == "#TRUE#") return true;
      if (IsWord(s, "False") || Trimmed(s) == "#FALSE#") return false;
      detail::ParsedNumber n = ParseOrMismatch(s);
      // A decimal text is False when the parser reports no digits, so this depends on zero being
      // parsed to an empty digit list. Radix texts are judged by their whole value.
      return n.isRadix ? n.whole != 0 : !n.digits.empty();
    }
    default: return ToDouble(x) != 0.0;
  }
}

// The bounds 0 and 255 also tell ToWhole that the target is a Byte, which makes True 255; a caller
// with other bounds gets -1.
std::uint8_t CByte(const Variant& v) { return static_cast<std::uint8_t>(ToWhole(v, 0, 255)); }
std::int16_t CInt(const Variant& v) {
  return static_cast<std::int16_t>(ToWhole(v, INT16_MIN, INT16_MAX));
}
std::int32_t CLng(const Variant& v) {
  return static_cast<std::int32_t>(ToWhole(v, INT32_MIN, INT32_MAX));
}

float CSng(const Variant& v) {
  double d = ToDouble(Operand(v));
  // Checked while still a Double, since casting a value beyond the Single range is undefined. 1E39
  // raises 6, but 1E-50 passes and becomes 0.
  if (std::fabs(d) > static_cast<double>(FLT_MAX)) Raise(err::kOverflow);
  return static_cast<float>(d);
}

double CDbl(const Variant& v) { return ToDouble(Operand(v)); }

Currency CCur(const Variant& v) {
  Variant x = Operand(v);
  switch (x.Kind()) {
    case VarType::Currency: return x.AsCurrency();
    case VarType::Decimal: return detail::CurrencyFromDecimal(x.AsDecimal());
    case VarType::String: {
      // Text goes through Decimal, not Double, so its decimal digits reach the rounding as
      // written.
      detail::ParsedNumber n = ParseOrMismatch(x.AsString());
      if (n.isRadix) return Currency{n.whole * 10000};
      return detail::CurrencyFromDecimal(
          detail::DecimalFromDigits(n.digits, n.exponent, n.negative));
    }
    // Empty, Boolean and the whole-number kinds arrive here as well; a Double holds them exactly.
    default: return CurrencyFromBinary(ToDouble(x));
  }
}

Decimal CDec(const Variant& v) {
  Variant x = Operand(v);
  switch (x.Kind()) {
    case VarType::Empty: return Decimal{};
    case VarType::Boolean: return detail::DecimalFromInt(x.AsBool() ? -1 : 0);
    case VarType::Byte: return detail::DecimalFromInt(x.AsByte());
    case VarType::Integer: return detail::DecimalFromInt(x.AsInteger());
    case VarType::Long: return detail::DecimalFromInt(x.AsLong());
    // Seven digits, as CStr shows a Single: 0.1 stays 0.1, where fifteen digits of its widened
    // value would give 0.100000001490116.
    case VarType::Single: return detail::DecimalFromSignificant(x.AsSingle(), 7);
    case VarType::Currency: return detail::DecimalFromCurrency(x.AsCurrency());
    case VarType::Decimal: return x.AsDecimal();
    case VarType::String: {
      detail::ParsedNumber n = ParseOrMismatch(x.AsString());
      if (n.isRadix) return detail::DecimalFromInt(n.whole);
      return detail::DecimalFromDigits(n.digits, n.exponent, n.negative);
    }
    default: return DecimalFromDouble(ToDouble(x));
  }
}

double CDate(const Variant& v) {
  Variant x = Operand(v);
  double d = 0.0;
  if (x.IsString()) {
    // A text must read as a date; a bare number in text does not. The number 36526 is 2000-01-01,
    // but the text "36526" raises 13.
    if (!detail::ParseDate(x.AsString(), CurrentLocale(), d)) Raise(err::kTypeMismatch);
    return d;
  }
  d = ToDouble(x);
  // Written as a negated range so that NaN, which fails both comparisons, raises 6 as well. The
  // upper bound itself is excluded.
  if (!(d >= kMinDate && d < kMaxDate)) Raise(err::kOverflow);
  return d;
}

bool IsDate(const Variant& v) {
  // Tests the value as given, without asking an object for its default member. Numbers are False
  // although CDate accepts them.
  if (v.Kind() == VarType::Date) return true;
  if (!v.IsString()) return false;
  double d = 0.0;
  return detail::ParseDate(v.AsString(), CurrentLocale(), d);
}

Variant ConvertTo(const Variant& v, VarType kind) {
  switch (kind) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Variant: return v;
    case VarType::Boolean: return Variant(CBool(v));
    case VarType::Byte: return Variant::Byte(CByte(v));
    case VarType::Integer: return Variant::Integer(CInt(v));
    case VarType::Long: return Variant::Long(CLng(v));
    case VarType::Single: return Variant::Single(CSng(v));
    case VarType::Double: return Variant(CDbl(v));
    case VarType::Currency: return Variant(CCur(v));
    case VarType::Decimal: return Variant(CDec(v));
    case VarType::Date: return Variant::Date(CDate(v));
    case VarType::String: return Variant(CStr(v));
    case VarType::Object:
    case VarType::DataObject:
      // The object passes through as a reference; its default member is not read, unlike in the
      // conversions above.
      if (!v.IsObject()) Raise(err::kTypeMismatch);
      return v;
    case VarType::Error:
      if (v.Kind() != VarType::Error) Raise(err::kTypeMismatch);
      return v;
    default: Raise(err::kTypeMismatch);
  }
}

}  // namespace platform::automation

// Numbers as decimal digits, the form in which the format functions round and lay them out.
#include <cmath>

#include "platform/automation/Convert.h"
#include "platform/automation/Convert_parse.h"
#include "platform/automation/Error.h"
#include "platform/automation/FormatDetail.h"

namespace platform::automation::format_detail {

namespace {

// Turns number values into a digit string with a power of ten, so that scaling only moves the
// exponent and rounding works on decimal characters. DigitsOf chooses the route by the value's
// kind: whole and scaled integers go through FromUnsigned, the rest through FromFloat. Trim
// restores the agreed form after digits are built or rounded, with no trailing zeros and zero as
// an empty string with exponent 0, which IsZero depends on.
void Trim(DecimalDigits& number) {
  const auto last = number.digits.find_last_not_of('0');
  if (last == std::string::npos) {
    number.digits.clear();
    number.exponent = 0;
    return;
  }
  number.digits.resize(last + 1);
}

DecimalDigits FromUnsigned(unsigned __int128 magnitude, bool negative, int scale) {
  DecimalDigits number;
  number.negative = negative;
  while (magnitude != 0) {
    // The remainder yields the lowest digit first, so each new digit goes to the front.
    number.digits.insert(number.digits.begin(),
                         static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  }
  // Must be set before Trim shortens the digits. A Currency scaled to 12345 has five digits and
  // scale 4, so the exponent is 1 and the value 1.2345.
  number.exponent = static_cast<int>(number.digits.size()) - scale;
  Trim(number);
  // A Decimal keeps its sign apart from its mantissa, so a zero could arrive marked negative.
  if (number.IsZero()) number.negative = false;
  return number;
}

DecimalDigits FromInteger(std::int64_t value) {
  const bool negative = value < 0;
  // Subtracting as unsigned also works for the lowest 64-bit value, whose negation does not fit
  // the signed type.
  const auto magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FromUnsigned(magnitude, negative, 0);
}

// `significant` digits of a binary floating-point value, as the runtime keeps them.
DecimalDigits FromFloat(double value, int significant) {
  if (!std::isfinite(value)) Raise(err::kOverflow);
  detail::SignificantDigits digits = detail::FloatDigits(value, significant);
  return {digits.negative, std::move(digits.digits), digits.exponent};
}

}  // namespace

DecimalDigits DigitsOf(const Variant& value) {
  switch (value.Kind()) {
    case VarType::Empty: return {};
    case VarType::Boolean: return FromInteger(value.AsBool() ? -1 : 0);
    case VarType::Byte: return FromInteger(value.AsByte());
    case VarType::Integer: return FromInteger(value.AsInteger());
    case VarType::Long: return FromInteger(value.AsLong());
    case VarType::Single: return FromFloat(value.AsSingle(), 7);
    case VarType::Double: return FromFloat(value.AsDouble(), 15);
    case VarType::Date: return FromFloat(value.AsDate(), 15);
    case VarType::Currency: {
      const std::int64_t scaled = value.AsCurrency().scaled;
      const bool negative = scaled < 0;
      const auto magnitude =
          negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
      return FromUnsigned(magnitude, negative, 4);
    }
    case VarType::Decimal: {
      const Decimal& d = value.AsDecimal();
      return FromUnsigned(d.mantissa, d.negative, d.scale);
    }
    default: return FromFloat(CDbl(value), 15);
  }
}

void ScaleByPowerOfTen(DecimalDigits& number, int power) {
  if (!number.IsZero()) number.exponent += power;
}

void RoundToFraction(DecimalDigits& number, int fractionDigits) {
  // Counts the digits to keep from the first one: 12.345 with two fraction digits has exponent 2,
  // keeps 4 and becomes 12.35.
  const long keep = static_cast<long>(number.exponent) + fractionDigits;
  if (keep >= static_cast<long>(number.digits.size())) return;
  // The first digit lies beyond the rounding digit, so the result is zero: 0.004 to one place
  // gives -1. A count of 0 goes on, because 0.6 to no places must become 1.
  if (keep < 0) {
    number.digits.clear();
    number.exponent = 0;
    return;
  }
  const auto kept = static_cast<std::size_t>(keep);
  const bool up = number.digits[kept] >= '5';
  number.digits.resize(kept);
  if (up) {
    std::size_t i = kept;
    while (i > 0 && number.digits[i - 1] == '9') {
      number.digits[i - 1] = '0';
      --i;
    }
    // The carry ran through all the digits kept: 9.99 to one place turns "99" into "00", then
    // "100" with exponent 2, which is 10.
    if (i == 0) {
      number.digits.insert(number.digits.begin(), '1');
      ++number.exponent;
    } else {
      ++number.digits[i - 1];
    }
  }
  Trim(number);
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // Any other byte, such as a stray continuation byte, counts as one character, so the pattern
  // scanners still move forward.
  return 1;
}

}  // namespace platform::automation::format_detail

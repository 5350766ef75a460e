#pragma once
// Reading and writing number and date texts under a locale, shared by the conversions and the
// operators (not a public interface).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/Locale.h"

namespace platform::automation::detail {

// A number read from a text: digits * 10^exponent with a sign, or an exact whole number for the
// "&H" and "&O" forms.
struct ParsedNumber {
  bool negative = false;
  std::string digits;  // significant digits without leading zeros; empty for zero
  int exponent = 0;
  bool isRadix = false;  // "&H" / "&O": `whole` holds the value
  std::int64_t whole = 0;
};

// Reads a whole text as a number under the locale: blanks around, a sign in front or behind,
// parentheses for negative, the currency symbol, thousands separators between digits of the whole
// part, the locale's decimal sign, an exponent (E or D), and the "&H" / "&O" forms.
bool ParseNumber(std::string_view text, const Locale& locale, ParsedNumber& out);
// The number as a Double; error 6 beyond the Double range.
double ParsedToDouble(const ParsedNumber& n);

// The value of a hexadecimal or octal literal, typed as the runtime types it: up to 16 bits
// sign-extended as an Integer, up to 32 bits as a Long; false when wider.
bool RadixLiteralValue(std::uint64_t raw, bool forceLong, std::int64_t& value);

// A floating value's first `significant` decimal digits, rounded half away from zero:
// magnitude = 0.d1 d2 d3 ... x 10^exponent, no trailing zeros, zero without digits.
struct SignificantDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
SignificantDigits FloatDigits(double value, int significant);

// A Double (15 significant digits) or Single (7) as the runtime prints it: plain decimals from
// 0,00001 up to the last whole number with that many digits ("0,3", "0,000056789"), E-notation
// beyond ("1E+20", "1E-06").
std::string FloatText(double value, int significantDigits, const Locale& locale);

// Reads a date and/or time text under the locale; false when it is none.
bool ParseDate(std::string_view text, const Locale& locale, double& oleDate);

// Rounds half to even to a whole number.
double RoundHalfEven(double value);

}  // namespace platform::automation::detail

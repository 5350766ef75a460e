#pragma once
// Exact Decimal arithmetic shared by the conversions and the operators (not a public interface).
// Intermediate results are held in a wide unsigned mantissa with a power-of-ten scale, then rounded
// (half to even) into the Decimal range: at most 96 bits of mantissa and a scale of 0..28.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

namespace platform::automation::detail {

// An unsigned 256-bit integer, least significant word first.
struct Wide {
  std::array<std::uint64_t, 4> w{};

  static Wide From(unsigned __int128 v);
  bool IsZero() const { return !(w[0] | w[1] | w[2] | w[3]); }
  bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
  unsigned __int128 Low128() const { return (static_cast<unsigned __int128>(w[1]) << 64) | w[0]; }
};

int CompareWide(const Wide& a, const Wide& b);
Wide AddWide(const Wide& a, const Wide& b);
Wide SubWide(const Wide& a, const Wide& b);  // a >= b
Wide MulWide(const Wide& a, const Wide& b);  // low 256 bits
Wide MulSmall(const Wide& a, std::uint64_t m);
std::uint64_t DivSmall(Wide& a, std::uint64_t d);  // a /= d, returns the remainder
Wide DivWide(const Wide& a, const Wide& b, Wide& remainder);
Wide PowerOfTen(int n);  // n <= 76

// A value mantissa * 10^-scale with a sign, before it is fitted into a Decimal.
struct WideDecimal {
  Wide mantissa;
  int scale = 0;
  bool negative = false;
  bool inexact = false;  // digits below the mantissa were dropped and were not zero
};

// Fits into a Decimal, rounding half to even; error 6 when the integer part is too large.
Decimal FitDecimal(WideDecimal v);
// Rounds to at most `digits` decimals (half to even).
Decimal RoundDecimal(const Decimal& d, int digits);
WideDecimal Widen(const Decimal& d);

Decimal DecimalAdd(const Decimal& a, const Decimal& b);
Decimal DecimalMul(const Decimal& a, const Decimal& b);
Decimal DecimalDiv(const Decimal& a, const Decimal& b);  // error 11 for a zero divisor
int DecimalCompare(const Decimal& a, const Decimal& b);
bool DecimalIsZero(const Decimal& d);
Decimal DecimalNegate(Decimal d);
Decimal DecimalFromInt(std::int64_t v);
Decimal DecimalFromCurrency(Currency c);
Currency CurrencyFromDecimal(const Decimal& d);  // error 6 outside the Currency range
// Whole part, toward zero (Fix) or toward minus infinity (Int).
Decimal DecimalFix(const Decimal& d);
Decimal DecimalInt(const Decimal& d);

// A floating value's first `significantDigits` digits as a Decimal (error 6 beyond its range).
Decimal DecimalFromSignificant(double value, int significantDigits);
// Decimal digits and a power-of-ten exponent (digits * 10^exponent) to a Decimal.
Decimal DecimalFromDigits(std::string_view digits, int exponent, bool negative);
// Plain digits with "." as decimal sign, trailing zeros of the fraction dropped ("-1.5", "0").
std::string DecimalToPlainText(const Decimal& d);

}  // namespace platform::automation::detail

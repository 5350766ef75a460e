/*
 * Carries out Decimal arithmetic and conversions in base ten, on 256-bit integers instead of
 * binary floating point. Sums, products, quotients and parsed digits are built as a WideDecimal
 * and handed to FitDecimal, which does the last rounding and the range check. Addition and
 * comparison first bring their operands to one scale through Align. Conversions from a double go
 * through printed digits and DecimalFromDigits, so they end in FitDecimal too. The functions share
 * no state, and errors leave through Raise.
 */
#include "platform/automation/Convert_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace platform::automation {
namespace detail {

namespace {
using u128 = unsigned __int128;
constexpr int kMaxScale = 28;
}  // namespace

Wide Wide::From(unsigned __int128 v) {
  Wide r;
  r.w[0] = static_cast<std::uint64_t>(v);
  r.w[1] = static_cast<std::uint64_t>(v >> 64);
  return r;
}

int CompareWide(const Wide& a, const Wide& b) {
  for (int i = 3; i >= 0; --i) {
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
  }
  return 0;
}

Wide AddWide(const Wide& a, const Wide& b) {
  Wide r;
  u128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    // Two full words and a carry need 65 bits, hence the 128-bit sum. A carry out of the top word
    // is lost, so callers must leave headroom.
    u128 s = static_cast<u128>(a.w[i]) + b.w[i] + carry;
    r.w[i] = static_cast<std::uint64_t>(s);
    carry = s >> 64;
  }
  return r;
}

Wide SubWide(const Wide& a, const Wide& b) {
  Wide r;
  std::uint64_t borrow = 0;
  for (int i = 0; i < 4; ++i) {
    // b's word plus the borrow can reach 2^64; in 64 bits that would wrap to 0 and the borrow
    // would vanish.
    u128 sub = static_cast<u128>(b.w[i]) + borrow;
    r.w[i] = static_cast<std::uint64_t>(static_cast<u128>(a.w[i]) - sub);
    borrow = static_cast<u128>(a.w[i]) < sub ? 1 : 0;
  }
  return r;
}

Wide MulWide(const Wide& a, const Wide& b) {
  Wide r;
  for (int i = 0; i < 4; ++i) {
    u128 carry = 0;
    for (int j = 0; i + j < 4; ++j) {
      // At most (2^64-1)^2 + 2*(2^64-1) = 2^128-1, so product, old word and carry just fit into a
      // u128.
      u128 p = static_cast<u128>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
      r.w[i + j] = static_cast<std::uint64_t>(p);
      carry = p >> 64;
    }
  }
  return r;
}

Wide MulSmall(const Wide& a, std::uint64_t m) { return MulWide(a, Wide::From(m)); }

// Long division from the top word down. The remainder stays below d, so each partial quotient fits
// in 64 bits; d must not be zero.
std::uint64_t DivSmall(Wide& a, std::uint64_t d) {
  u128 rem = 0;
  for (int i = 3; i >= 0; --i) {
    u128 cur = (rem << 64) | a.w[i];
    a.w[i] = static_cast<std::uint64_t>(cur / d);
    rem = cur % d;
  }
  return static_cast<std::uint64_t>(rem);
}

// Binary long division, one quotient bit per step, with r below b after each step. b must be
// non-zero and at most 2^255, since the shift would otherwise push a bit out of r.
Wide DivWide(const Wide& a, const Wide& b, Wide& remainder) {
  Wide q;
  Wide r;
  for (int bit = 255; bit >= 0; --bit) {
    // r = r * 2 + bit of a
    for (int i = 3; i > 0; --i) r.w[i] = (r.w[i] << 1) | (r.w[i - 1] >> 63);
    r.w[0] = (r.w[0] << 1) | ((a.w[bit / 64] >> (bit % 64)) & 1);
    if (CompareWide(r, b) >= 0) {
      r = SubWide(r, b);
      q.w[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
  }
  remainder = r;
  return q;
}

Wide PowerOfTen(int n) {
  Wide r = Wide::From(1);
  for (int i = 0; i < n; ++i) r = MulSmall(r, 10);
  return r;
}

Decimal FitDecimal(WideDecimal v) {
  // Drop digits while the mantissa is too wide or the scale too large; remember what was
  // dropped for rounding half to even.
  int roundDigit = 0;
  bool sticky = v.inexact;
  bool dropped = false;
  while (v.scale > kMaxScale || (!v.mantissa.Fits96() && v.scale > 0)) {
    // The previous round digit now lies below the new one, so it can only break a tie. Dropping 51
    // from 251 leaves 2 with round digit 5 and sticky set, which gives 3.
    if (dropped) sticky = sticky || roundDigit != 0;
    roundDigit = static_cast<int>(DivSmall(v.mantissa, 10));
    dropped = true;
    --v.scale;
  }
  if (dropped) {
    bool odd = v.mantissa.w[0] & 1;
    // An exact tie goes to the even neighbour: 25 becomes 2 and 35 becomes 4 when one digit is
    // dropped.
    if (roundDigit > 5 || (roundDigit == 5 && (sticky || odd))) {
      v.mantissa = AddWide(v.mantissa, Wide::From(1));
      if (!v.mantissa.Fits96() && v.scale > 0) {  // 99..9 rounded up to 10^k: exact division
        DivSmall(v.mantissa, 10);
        --v.scale;
      }
    }
  }
  if (!v.mantissa.Fits96()) Raise(err::kOverflow);
  // A negative scale means trailing zeros of the whole part; they are multiplied in one at a time,
  // so the check stops the loop long before 256 bits overflow.
  while (v.scale < 0) {
    v.mantissa = MulSmall(v.mantissa, 10);
    ++v.scale;
    if (!v.mantissa.Fits96()) Raise(err::kOverflow);
  }
  Decimal d;
  d.mantissa = v.mantissa.Low128();
  d.scale = static_cast<std::uint8_t>(v.scale);
  // Zero never keeps a sign, even when a small negative value was rounded away.
  d.negative = v.negative && d.mantissa != 0;
  return d;
}

WideDecimal Widen(const Decimal& d) {
  WideDecimal w;
  w.mantissa = Wide::From(d.mantissa);
  w.scale = d.scale;
  w.negative = d.negative;
  return w;
}

// Rounds once here; the shortened mantissa already fits, so FitDecimal does not round a second
// time. A negative `digits` rounds whole places: 15 with -1 gives 2 at scale -1, which FitDecimal
// turns into 20.
Decimal RoundDecimal(const Decimal& d, int digits) {
  if (digits >= d.scale) return d;
  WideDecimal w = Widen(d);
  int roundDigit = 0;
  bool sticky = false;
  while (w.scale > digits) {
    sticky = sticky || roundDigit != 0;
    roundDigit = static_cast<int>(DivSmall(w.mantissa, 10));
    --w.scale;
  }
  bool odd = w.mantissa.w[0] & 1;
  if (roundDigit > 5 || (roundDigit == 5 && (sticky || odd)))
    w.mantissa = AddWide(w.mantissa, Wide::From(1));
  return FitDecimal(w);
}

namespace {
// Both mantissas brought to the larger scale.
void Align(WideDecimal& a, WideDecimal& b) {
  // Multiplying a 96-bit mantissa by at most 10^28 needs no more than 190 bits, so nothing is
  // lost. For 1.5 and 0.25 the first becomes 150 at scale 2.
  if (a.scale < b.scale) {
    a.mantissa = MulWide(a.mantissa, PowerOfTen(b.scale - a.scale));
    a.scale = b.scale;
  } else if (b.scale < a.scale) {
    b.mantissa = MulWide(b.mantissa, PowerOfTen(a.scale - b.scale));
    b.scale = a.scale;
  }
}
}  // namespace

// Equal signs add the mantissas; otherwise the smaller is subtracted from the larger, as SubWide
// requires, and the larger one gives the sign.
Decimal DecimalAdd(const Decimal& a, const Decimal& b) {
  WideDecimal x = Widen(a);
  WideDecimal y = Widen(b);
  Align(x, y);
  WideDecimal r;
  r.scale = x.scale;
  if (x.negative == y.negative) {
    r.mantissa = AddWide(x.mantissa, y.mantissa);
    r.negative = x.negative;
  } else if (CompareWide(x.mantissa, y.mantissa) >= 0) {
    r.mantissa = SubWide(x.mantissa, y.mantissa);
    r.negative = x.negative;
  } else {
    r.mantissa = SubWide(y.mantissa, x.mantissa);
    r.negative = y.negative;
  }
  return FitDecimal(r);
}

// Two 96-bit mantissas give at most 192 bits and a scale of up to 56, which FitDecimal then
// shortens.
Decimal DecimalMul(const Decimal& a, const Decimal& b) {
  WideDecimal r;
  r.mantissa = MulWide(Wide::From(a.mantissa), Wide::From(b.mantissa));
  r.scale = a.scale + b.scale;
  r.negative = a.negative != b.negative;
  return FitDecimal(r);
}

Decimal DecimalDiv(const Decimal& a, const Decimal& b) {
  if (b.mantissa == 0) Raise(err::kDivisionByZero);  // 0 / 0 as well, unlike a Double
  // Scale the dividend up as far as the wide mantissa allows, so the quotient has every digit a
  // Decimal can hold; the remainder only decides the rounding.
  constexpr int kShift = 47;
  // 10^47 takes 157 bits, so with a 96-bit mantissa the numerator stays within 253 bits.
  Wide numerator = MulWide(Wide::From(a.mantissa), PowerOfTen(kShift));
  Wide remainder;
  WideDecimal r;
  r.mantissa = DivWide(numerator, Wide::From(b.mantissa), remainder);
  r.inexact = !remainder.IsZero();
  r.scale = a.scale + kShift - b.scale;
  r.negative = a.negative != b.negative;
  Decimal d = FitDecimal(r);
  // A quotient carries no trailing zeros (10 / 4 is 2.5).
  while (d.scale > 0 && d.mantissa % 10 == 0) {
    d.mantissa /= 10;
    --d.scale;
  }
  return d;
}

// Zeros are equal whatever their scale or sign. For two negatives the mantissa order is reversed:
// -1.5 and -2 align to 15 and 20, so -1.5 is the greater.
int DecimalCompare(const Decimal& a, const Decimal& b) {
  bool za = a.mantissa == 0;
  bool zb = b.mantissa == 0;
  if (za && zb) return 0;
  bool na = a.negative && !za;
  bool nb = b.negative && !zb;
  if (na != nb) return na ? -1 : 1;
  WideDecimal x = Widen(a);
  WideDecimal y = Widen(b);
  Align(x, y);
  int c = CompareWide(x.mantissa, y.mantissa);
  return na ? -c : c;
}

bool DecimalIsZero(const Decimal& d) { return d.mantissa == 0; }

Decimal DecimalNegate(Decimal d) {
  d.negative = !d.negative && d.mantissa != 0;
  return d;
}

Decimal DecimalFromInt(std::int64_t v) {
  Decimal d;
  d.negative = v < 0;
  // Negated in 128 bits because -INT64_MIN does not fit in an int64_t.
  d.mantissa = v < 0 ? static_cast<u128>(-(static_cast<__int128>(v))) : static_cast<u128>(v);
  return d;
}

Decimal DecimalFromCurrency(Currency c) {
  Decimal d = DecimalFromInt(c.scaled);
  // Currency counts ten-thousandths, so a scaled value of 12345 is 1.2345.
  d.scale = 4;
  return d;
}

Currency CurrencyFromDecimal(const Decimal& d) {
  Decimal r = RoundDecimal(d, 4);
  u128 m = r.mantissa;
  for (int s = r.scale; s < 4; ++s) {
    m *= 10;
    // Checked after each step so that m cannot outgrow 128 bits; the exact limit follows below.
    if (m > (static_cast<u128>(1) << 64)) Raise(err::kOverflow);
  }
  constexpr u128 kMaxPositive = static_cast<u128>(INT64_MAX);
  // The negative side reaches one further, to -2^63.
  if (r.negative ? m > kMaxPositive + 1 : m > kMaxPositive) Raise(err::kOverflow);
  Currency c;
  c.scaled = r.negative ? static_cast<std::int64_t>(-static_cast<__int128>(m))
                        : static_cast<std::int64_t>(m);
  return c;
}

Decimal DecimalFix(const Decimal& d) {
  Decimal r = d;
  while (r.scale > 0) {
    r.mantissa /= 10;
    --r.scale;
  }
  r.negative = r.negative && r.mantissa != 0;
  return r;
}

Decimal DecimalInt(const Decimal& d) {
  Decimal r = DecimalFix(d);
  // Fix has moved a negative fraction up, so one is taken off: -1.5 gives -1, then -2. A whole
  // -2.0 compares equal and stays.
  if (d.negative && DecimalCompare(r, d) != 0) r = DecimalAdd(r, DecimalFromInt(-1));
  return r;
}

Decimal DecimalFromDigits(std::string_view digits, int exponent, bool negative) {
  WideDecimal w;
  w.negative = negative;
  // Beyond 60 digits only whether something non-zero follows matters for rounding.
  std::size_t kept = 0;
  for (char c : digits) {
    if (kept < 60) {
      w.mantissa = AddWide(MulSmall(w.mantissa, 10), Wide::From(static_cast<unsigned>(c - '0')));
      ++kept;
    } else {
      ++exponent;
      if (c != '0') w.inexact = true;
    }
  }
  // Returning early also spares FitDecimal a long scaling loop for a zero with a huge exponent.
  if (w.mantissa.IsZero()) return Decimal{};
  w.scale = -exponent;
  if (w.scale > 2 * kMaxScale + 60) return Decimal{};  // far below the smallest Decimal
  return FitDecimal(w);
}

std::string DecimalToPlainText(const Decimal& d) {
  Wide m = Wide::From(d.mantissa);
  std::string digits;
  while (!m.IsZero()) digits.insert(digits.begin(), static_cast<char>('0' + DivSmall(m, 10)));
  int scale = d.scale;
  while (scale > 0 && !digits.empty() && digits.back() == '0') {
    digits.pop_back();
    --scale;
  }
  if (digits.empty()) return "0";
  // Pads so that one zero stands before the point: 5 at scale 3 becomes "0005", then "0.005".
  if (static_cast<int>(digits.size()) <= scale)
    digits.insert(0, static_cast<std::size_t>(scale) - digits.size() + 1, '0');
  if (scale > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale), ".");
  return d.negative ? "-" + digits : digits;
}

}  // namespace detail

// Going through the text rounds once, in from_chars; dividing a converted mantissa by a power of
// ten could round twice.
double DecimalToDouble(const Decimal& d) {
  std::string text = detail::DecimalToPlainText(d);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

Decimal detail::DecimalFromSignificant(double value, int significantDigits) {
  if (!std::isfinite(value)) Raise(err::kOverflow);
  if (value == 0) return Decimal{};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, std::fabs(value));
  std::string_view text(buf);
  std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  // The digits are read as one whole number, so the exponent drops by the places after the point.
  // With 15 digits, 0.1 prints as 1.00000000000000e-01, giving exponent -15, and stripping 14
  // zeros brings it back to -1.
  int exponent = std::atoi(buf + e + 1) - (significantDigits - 1);
  while (digits.size() > 1 && digits.back() == '0') {  // 0.1 has the scale 1, not 15
    digits.pop_back();
    ++exponent;
  }
  return detail::DecimalFromDigits(digits, exponent, value < 0);
}

// The runtime takes a Double's 15 significant digits, so 0.1 becomes exactly 0.1.
Decimal DecimalFromDouble(double value) { return detail::DecimalFromSignificant(value, 15); }

}  // namespace platform::automation

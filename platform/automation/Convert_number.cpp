// Number texts: reading under the locale, Val, IsNumeric, Hex/Oct and printing floats.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/automation/Convert.h"
#include "platform/automation/Convert_parse.h"
#include "platform/automation/Error.h"

namespace platform::automation {
namespace detail {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts hexadecimal digits for both radixes; callers must still compare the result with their
// radix, or an 8 would pass as octal.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// An empty prefix never matches, so a locale with an empty symbol or separator leaves the text
// untouched.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return !prefix.empty() && s.substr(0, prefix.size()) == prefix;
}
// The length test must come before the subtraction, which would wrap for a text shorter than the
// suffix.
bool EndsWith(std::string_view s, std::string_view suffix) {
  return !suffix.empty() && s.size() >= suffix.size() &&
         s.substr(s.size() - suffix.size()) == suffix;
}

// "&H1F" / "&O17" (the "&" already checked); the whole rest must be digits of the radix.
bool ParseRadix(std::string_view s, ParsedNumber& out) {
  if (s.size() < 3) return false;
  // Setting bit 0x20 folds the letter to lower case, so "&H" and "&h" are alike.
  char kind = static_cast<char>(s[1] | 0x20);
  int radix = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
  if (radix == 0) return false;
  std::uint64_t raw = 0;
  for (char c : s.substr(2)) {
    int d = HexDigit(c);
    if (d < 0 || d >= radix) return false;
    raw = raw * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
    // Testing after each digit keeps raw within 32 bits, so the next multiplication cannot
    // overflow 64.
    if (raw > 0xFFFFFFFFull) return false;
  }
  out.isRadix = true;
  return RadixLiteralValue(raw, false, out.whole);
}
}  // namespace

// Reads the bits as a signed 16-bit number when they fit, else as a signed 32-bit one: 0xFFFF is
// -1, but 65535 with forceLong, and 0xFFFFFFFF is -1. Wider values return false and leave `value`
// alone.
bool RadixLiteralValue(std::uint64_t raw, bool forceLong, std::int64_t& value) {
  if (raw <= 0xFFFF && !forceLong) {
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(raw));
  } else if (raw <= 0xFFFFFFFFull) {
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
  } else {
    return false;
  }
  return true;
}

// Peels parentheses, sign and currency symbol off the ends, then reads digits into a whole number
// with a power of ten. The result is false unless the entire text is used up.
bool ParseNumber(std::string_view text, const Locale& locale, ParsedNumber& out) {
  out = ParsedNumber{};
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '&') return ParseRadix(s, out);

  bool negative = false;
  bool signSeen = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    // Parentheses count as the sign, so "(5)" is -5 while "(-5)" fails on its second sign.
    negative = signSeen = true;
    s = Trim(s.substr(1, s.size() - 2));
  }
  // Accepts one sign in the whole text; a second stays in place and makes the digit loop or the
  // exponent check fail.
  auto takeSign = [&](char c) {
    if (signSeen || (c != '-' && c != '+')) return false;
    signSeen = true;
    negative = c == '-';
    return true;
  };
  auto takeCurrency = [&](bool front) {
    const std::string& sym = locale.currencySymbol;
    if (front ? StartsWith(s, sym) : EndsWith(s, sym)) {
      s = front ? s.substr(sym.size()) : s.substr(0, s.size() - sym.size());
      s = Trim(s);
    }
  };
  // The sign is tried on both sides of the currency symbol, at the front and then at the back, so
  // with "$" the forms "-$5", "$-5", "5-$" and "5$-" all give -5.
  if (!s.empty() && takeSign(s.front())) s = Trim(s.substr(1));
  takeCurrency(true);
  if (!s.empty() && takeSign(s.front())) s = Trim(s.substr(1));
  if (!s.empty() && takeSign(s.back())) s = Trim(s.substr(0, s.size() - 1));
  takeCurrency(false);
  if (!s.empty() && takeSign(s.back())) s = Trim(s.substr(0, s.size() - 1));

  const std::string& dec = locale.decimalSeparator;
  const std::string& thou = locale.thousandsSeparator;
  std::string digits;
  int exponent = 0;
  bool anyDigit = false;
  bool inFraction = false;
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (IsDigit(c)) {
      anyDigit = true;
      // Leading zeros are not stored but still count as places: "0.05" gives digits "5" and
      // exponent -2. A plain zero leaves the digits empty.
      if (!(digits.empty() && c == '0')) digits.push_back(c);
      if (inFraction) --exponent;
      ++i;
    } else if (!inFraction && StartsWith(s.substr(i), dec)) {
      inFraction = true;
      i += dec.size();
    } else if (!inFraction && StartsWith(s.substr(i), thou) && i > 0 && IsDigit(s[i - 1]) &&
               i + thou.size() < s.size() && IsDigit(s[i + thou.size()])) {
      // A thousands separator is skipped only between two digits of the whole part; group lengths
      // are not checked, so with "," the text "1,2,3" reads as 123.
      i += thou.size();
    } else {
      break;
    }
  }
  if (!anyDigit) return false;
  if (i < s.size()) {
    char e = static_cast<char>(s[i] | 0x20);
    // "d" marks an exponent just as "e" does; other leftover characters reject the text.
    if (e != 'e' && e != 'd') return false;
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    if (i >= s.size()) return false;
    int expValue = 0;
    for (; i < s.size(); ++i) {
      if (!IsDigit(s[i])) return false;
      // Stops growing at six digits, which avoids int overflow.
      if (expValue < 100000) expValue = expValue * 10 + (s[i] - '0');
    }
    exponent += expNegative ? -expValue : expValue;
  }
  out.negative = negative;
  out.digits = std::move(digits);
  out.exponent = exponent;
  return true;
}

double ParsedToDouble(const ParsedNumber& n) {
  // A radix value already carries its sign in `whole`.
  if (n.isRadix) return static_cast<double>(n.whole);
  if (n.digits.empty()) return 0.0;
  // Digits and exponent are joined so that from_chars rounds the complete value once.
  std::string text = n.digits + "e" + std::to_string(n.exponent);
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Below the smallest Double the value is 0; above the largest it overflows.
    if (n.exponent < 0) return 0.0;
    Raise(err::kOverflow);
  }
  (void)ptr;
  return n.negative ? -v : v;
}

// Gives the value as 0.DIGITS * 10^exponent. `significant` must lie between 1 and 40, because the
// digit after the kept ones is read from the 41 printed.
SignificantDigits FloatDigits(double value, int significant) {
  SignificantDigits out;
  if (value == 0 || !std::isfinite(value)) return out;
  out.negative = value < 0;
  // Forty digits of the exact binary value are enough to see on which side of a half it lies.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.40e", std::fabs(value));
  std::string_view text(buf);
  std::size_t e = text.find('e');
  std::string all;
  for (char c : text.substr(0, e)) {
    if (IsDigit(c)) all.push_back(c);
  }
  // printf writes d.ddd, one place further right than 0.dddd, hence the extra one: 1.5 has digits
  // "15" and exponent 1.
  out.exponent = std::atoi(buf + e + 1) + 1;
  auto keep = static_cast<std::size_t>(significant);
  bool up = all[keep] >= '5';
  out.digits = all.substr(0, keep);
  if (up) {
    std::size_t i = keep;
    while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
    // The digits were all nines: 9.99 at two digits turns "99" into "00", then "10" with the
    // exponent raised from 1 to 2, which is 10.
    if (i == 0) {
      out.digits.insert(out.digits.begin(), '1');
      out.digits.pop_back();
      ++out.exponent;
    } else {
      ++out.digits[i - 1];
    }
  }
  // The first digit is not zero here, so at least one digit remains.
  out.digits.erase(out.digits.find_last_not_of('0') + 1);
  return out;
}

std::string FloatText(double value, int significantDigits, const Locale& locale) {
  // Numbers down to this power of ten (0.d x 10^-4, i.e. 0,0000d) print in plain decimals; smaller
  // ones too while their digits end within `significantDigits` places after the point.
  constexpr int kSmallestPlainExponent = -4;
  SignificantDigits n = FloatDigits(value, significantDigits);
  if (n.digits.empty()) return "0";
  const std::string& sep = locale.decimalSeparator;
  std::string text = n.negative ? "-" : "";
  const int e = n.exponent;
  const auto size = static_cast<int>(n.digits.size());
  // size - e is the number of decimals needed. 0.000001 needs 6 and prints plainly at 15 digits;
  // 0.00000123456789012345 needs 20 and becomes 1.23456789012345E-06.
  const bool plainSmall = e >= kSmallestPlainExponent || size - e <= significantDigits;
  // More whole places than significant digits also call for an exponent: at 15 digits, 1E+15 has e
  // = 16, while 10^14 still prints in full.
  if (e > significantDigits || !plainSmall) {
    text += n.digits[0];
    if (size > 1) text += sep + n.digits.substr(1);
    int power = e - 1;
    text += power < 0 ? "E-" : "E+";
    std::string digits = std::to_string(power < 0 ? -power : power);
    if (digits.size() < 2) digits.insert(0, "0");
    return text + digits;
  }
  if (e <= 0) return text + "0" + sep + std::string(static_cast<std::size_t>(-e), '0') + n.digits;
  // Zeros fill up to the point: digits "15" with e = 4 give 1500.
  if (e >= size) return text + n.digits + std::string(static_cast<std::size_t>(e - size), '0');
  return text + n.digits.substr(0, static_cast<std::size_t>(e)) + sep +
         n.digits.substr(static_cast<std::size_t>(e));
}

double RoundHalfEven(double value) {
  double r = std::round(value);  // halves away from zero
  // Half of an exact tie ends in .25 or .75, so round has no tie left to decide: 2.5 gives 2 *
  // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  return r;
}

}  // namespace detail

double Val(std::string_view text) {
  // Blanks, tabs and line feeds are skipped everywhere; reading stops at the first other
  // character that cannot continue the number.
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
  }
  std::size_t i = 0;
  if (s.size() >= 2 && s[0] == '&') {
    char kind = static_cast<char>(s[1] | 0x20);
    int radix = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
    if (radix == 0) return 0;
    std::uint64_t raw = 0;
    for (i = 2; i < s.size(); ++i) {
      int d = detail::HexDigit(s[i]);
      // Stops at the first foreign character and keeps what was read, where ParseRadix would
      // reject the text.
      if (d < 0 || d >= radix) break;
      raw = raw * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
      if (raw > 0xFFFFFFFFull) Raise(err::kOverflow);
    }
    // A closing "&" asks for the 32-bit reading: "&HFFFF" is -1, "&HFFFF&" is 65535.
    bool forceLong = i < s.size() && s[i] == '&';
    std::int64_t value = 0;
    detail::RadixLiteralValue(raw, forceLong, value);
    return static_cast<double>(value);
  }
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
  bool point = false;
  bool anyDigit = false;
  for (; i < s.size(); ++i) {
    if (detail::IsDigit(s[i])) {
      number.push_back(s[i]);
      anyDigit = true;
    } else if (s[i] == '.' && !point) {
      // The point is the decimal sign here whatever the locale says.
      number.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0;
  if (i + 1 < s.size() && ((s[i] | 0x20) == 'e' || (s[i] | 0x20) == 'd')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (s[j] == '+' || s[j] == '-') exp.push_back(s[j++]);
    std::size_t start = exp.size();
    for (; j < s.size() && detail::IsDigit(s[j]); ++j) exp.push_back(s[j]);
    // An exponent mark without digits is ignored, so "1e+" reads as 1. A "d" has been replaced by
    // the "e" that from_chars understands.
    if (exp.size() > start) number += exp;
  }
  const char* begin = number.data();
  // from_chars accepts a leading minus but no plus.
  if (*begin == '+') ++begin;
  double v = 0;
  auto [ptr, ec] = std::from_chars(begin, number.data() + number.size(), v);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    if (number.find("e-") != std::string::npos) return 0;
    Raise(err::kOverflow);
  }
  return v;
}

bool IsNumeric(const Variant& v) {
  switch (v.Kind()) {
    case VarType::Empty:
    case VarType::Boolean: return true;
    case VarType::String: {
      detail::ParsedNumber n;
      if (!detail::ParseNumber(v.AsString(), CurrentLocale(), n)) return false;
      try {
        // Called only to see whether it raises; the value is discarded.
        detail::ParsedToDouble(n);
      } catch (const RuntimeError&) {
        return false;  // beyond the Double range
      }
      return true;
    }
    default: return v.IsNumericKind();
  }
}

namespace {
std::string Radix(const Variant& v, int bitsPerDigit) {
  Variant value = ValueOf(v);
  if (value.IsNull()) Raise(err::kInvalidUseOfNull);
  std::uint32_t raw = 0;
  switch (value.Kind()) {
    case VarType::Byte: raw = value.AsByte(); break;
    // Going through 16 bits keeps the sign from spreading: an Integer -1 gives FFFF, a Long -1
    // FFFFFFFF.
    case VarType::Integer: raw = static_cast<std::uint16_t>(value.AsInteger()); break;
    case VarType::Boolean: raw = value.AsBool() ? 0xFFFFu : 0u; break;
    default: raw = static_cast<std::uint32_t>(CLng(value)); break;
  }
  const char* digits = "0123456789ABCDEF";
  std::uint32_t mask = (1u << bitsPerDigit) - 1;
  std::string text;
  // Runs at least once so that zero yields "0". Digits come out lowest first and are put in front:
  // octal 8 gives 0, then 1, so "10".
  do {
    text.insert(text.begin(), digits[raw & mask]);
    raw >>= bitsPerDigit;
  } while (raw != 0);
  return text;
}
}  // namespace

std::string Hex(const Variant& v) { return Radix(v, 4); }
std::string Oct(const Variant& v) { return Radix(v, 3); }

}  // namespace platform::automation

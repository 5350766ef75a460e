// FormatNumber, FormatPercent, FormatCurrency and FormatDateTime: fixed layouts under the
// locale's settings, with the tri-state switches of the runtime.
#include <array>
#include <string>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/FormatDetail.h"
#include "platform/automation/Locale.h"

namespace platform::automation {

using namespace format_detail;

namespace {

// More digits than any number type holds only make long strings of zeros.
constexpr int kMaxDigitsAfterDecimal = 255;

// Any value other than vbUseDefault and vbFalse counts as true.
bool Resolve(int tristate, bool localeSetting) {
  return tristate == vbUseDefault ? localeSetting : tristate != vbFalse;
}

// The sign stays apart from the digits, so that each caller can choose a minus, parentheses or a
// currency layout.
struct Plain {
  std::string text;  // the magnitude, laid out
  bool negative = false;
};

Plain LayOut(const Variant& value, int digits, int localeDigits, int leadingDigit, int groupDigits,
             int scalePower) {
  // -1 asks for the locale's number of digits, so it passes the check. The upper bound also limits
  // how many items are inserted below.
  if (digits < -1 || digits > kMaxDigitsAfterDecimal) Raise(err::kInvalidProcedureCall);
  if (digits == -1) digits = localeDigits;
  const Locale& locale = CurrentLocale();
  const DecimalDigits number = DigitsOf(value);

  NumberSection section;
  NumberItem integer;
  integer.kind = NumberItem::Kind::Digit;
  // With "#" a value of 0.5 shows as ".5". Without decimals the "0" is forced, or a zero would
  // come out as empty text.
  integer.placeholder = Resolve(leadingDigit, locale.leadingZero) || digits == 0 ? '0' : '#';
  section.items.push_back(integer);
  // One placeholder is enough for any length, as the digits in excess are written together with
  // the first placeholder.
  section.integerDigits = 1;
  // The default here is to group; no locale setting is asked.
  section.grouping = Resolve(groupDigits, true);
  section.scalePower = scalePower;
  if (digits > 0) {
    NumberItem point;
    point.kind = NumberItem::Kind::Point;
    section.items.push_back(point);
    NumberItem fraction = integer;
    fraction.part = NumberItem::Part::Fraction;
    // A "0" keeps trailing zeros, where "#" would hide them.
    fraction.placeholder = '0';
    section.items.insert(section.items.end(), static_cast<std::size_t>(digits), fraction);
    section.fractionDigits = digits;
  }
  return {RenderNumber(section, number, false, locale), number.negative && !number.IsZero()};
}

// The suffix goes inside the parentheses, as in "(5.00%)".
std::string Signed(const Plain& plain, const std::string& suffix, int useParens) {
  if (!plain.negative) return plain.text + suffix;
  // Both locales write negative numbers as "-1.1"; parentheses only on request.
  if (Resolve(useParens, false)) return "(" + plain.text + suffix + ")";
  return "-" + plain.text + suffix;
}

// Windows currency layouts: "$" the symbol, "n" the number.
constexpr std::array<const char*, 4> kPositiveCurrency = {"$n", "n$", "$ n", "n $"};
// The locale's format number is the index into this table, so the order of the entries carries
// meaning. Layouts with parentheses begin with "(", which FormatCurrency tests.
constexpr std::array<const char*, 16> kNegativeCurrency = {
    "($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$",  "n-$",   "n$-",
    "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};

// Reads only the layout's own characters, so an "n" or "$" inside the currency symbol is not
// replaced in turn.
std::string Place(std::string_view layout, const std::string& symbol, const std::string& number) {
  std::string out;
  for (char c : layout) {
    if (c == '$') {
      out += symbol;
    } else if (c == 'n') {
      out += number;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string FormatNumber(const Variant& value, int digitsAfterDecimal, int includeLeadingDigit,
                         int useParensForNegative, int groupDigits) {
  const Plain plain = LayOut(value, digitsAfterDecimal, CurrentLocale().numberDigits,
                             includeLeadingDigit, groupDigits, 0);
  return Signed(plain, "", useParensForNegative);
}

std::string FormatPercent(const Variant& value, int digitsAfterDecimal, int includeLeadingDigit,
                          int useParensForNegative, int groupDigits) {
  // The power of 2 multiplies by 100 before rounding, so 0.12345 with two digits gives 12.35 and
  // not 12.00.
  const Plain plain = LayOut(value, digitsAfterDecimal, CurrentLocale().numberDigits,
                             includeLeadingDigit, groupDigits, 2);
  return Signed(plain, "%", useParensForNegative);
}

std::string FormatCurrency(const Variant& value, int digitsAfterDecimal, int includeLeadingDigit,
                           int useParensForNegative, int groupDigits) {
  const Locale& locale = CurrentLocale();
  const Plain plain =
      LayOut(value, digitsAfterDecimal, locale.currencyDigits, includeLeadingDigit, groupDigits, 0);
  // The cast and the remainder keep the index inside the table whatever number the locale holds.
  const std::string_view positive =
      kPositiveCurrency[static_cast<std::size_t>(locale.currencyPositiveFormat) %
                        kPositiveCurrency.size()];
  if (!plain.negative) return Place(positive, locale.currencySymbol, plain.text);
  std::string negative = kNegativeCurrency[static_cast<std::size_t>(locale.currencyNegativeFormat) %
                                           kNegativeCurrency.size()];
  const bool localeParens = negative.front() == '(';
  // The locale's negative layout stays unless the switch expressly asks for the opposite style.
  // The replacement is then built around the positive layout: "$n" becomes "($n)" or "-$n".
  if (useParensForNegative != vbUseDefault &&
      Resolve(useParensForNegative, false) != localeParens) {
    negative = localeParens ? "-" + std::string(positive) : "(" + std::string(positive) + ")";
  }
  return Place(negative, locale.currencySymbol, plain.text);
}

std::string FormatDateTime(const Variant& value, int namedFormat) {
  // Checked before the conversion, so a bad format number is reported even when the value is no
  // date either.
  if (namedFormat < vbGeneralDate || namedFormat > vbShortTime) Raise(err::kInvalidProcedureCall);
  const double date = CDate(value);
  const Locale& locale = CurrentLocale();
  switch (namedFormat) {
    case vbLongDate: return FormatDatePicture(date, locale.longDatePattern);
    case vbShortDate: return FormatDatePicture(date, locale.shortDatePattern);
    case vbLongTime: return FormatDatePicture(date, locale.longTimePattern);
    // A fixed 24-hour layout, as it holds no AM/PM token; only the ":" follows the locale. Without
    // a "w" token the two week arguments have no effect.
    case vbShortTime: return RenderDate(date, "hh:mm", 1, 1);
    default: return GeneralDateText(date);
  }
}

}  // namespace platform::automation

#pragma once
// Pieces shared by the files of the format functions: numbers as decimal digits, parsed number
// sections, and the renderers of number, date and text sections.
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"

namespace platform::automation {
struct Locale;
}

namespace platform::automation::format_detail {

// A number as decimal digits: magnitude = 0.d1 d2 d3 ... x 10^exponent. The digits hold no
// leading and no trailing zeros; zero has no digits.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool IsZero() const { return digits.empty(); }
};

// The digits of a number value: exact for integers, Currency and Decimal, 15 significant digits
// for a Double or Date and 7 for a Single, as the runtime formats them. Empty is 0, Booleans are
// -1 and 0; a text goes through CDbl (error 13 when it is no number).
DecimalDigits DigitsOf(const Variant& value);
// Multiplies by 10^power.
void ScaleByPowerOfTen(DecimalDigits& number, int power);
// Rounds to `fractionDigits` digits after the decimal point, halves away from zero.
void RoundToFraction(DecimalDigits& number, int fractionDigits);

// One piece of a number section.
struct NumberItem {
  enum class Kind { Literal, Digit, Point, Exponent };
  enum class Part { Integer, Fraction, Exponent };
  Kind kind = Kind::Literal;
  Part part = Part::Integer;
  std::string text;      // Literal: its text; Exponent: the letter ("E" or "e")
  char placeholder = 0;  // Digit: '0' or '#'; Exponent: its sign '+' or '-'
  bool afterComma =
      false;  // Literal: blanks right after a grouping comma, which show after its separator
};

struct NumberSection {
  std::vector<NumberItem> items;
  int integerDigits = 0;
  int fractionDigits = 0;
  int exponentDigits = 0;
  bool scientific = false;
  bool grouping = false;
  int scalePower = 0;  // +2 for each "%", -3 for each scaling ","
};

NumberSection ParseNumberSection(std::string_view section);
// The magnitude of `number` in the section's layout, "-" in front when `minus`.
std::string RenderNumber(const NumberSection& section, DecimalDigits number, bool minus,
                         const Locale& locale);

// A date pattern section applied to an OLE date (first day and week already resolved).
std::string RenderDate(double oleDate, std::string_view section, int firstDayOfWeek,
                       int firstWeekOfYear);
// A text pattern section applied to a text.
std::string RenderText(std::string_view text, std::string_view section);

// Byte length of the UTF-8 character that begins with `lead`.
std::size_t Utf8Length(unsigned char lead);

}  // namespace platform::automation::format_detail

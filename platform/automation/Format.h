#pragma once
// The runtime's Format with its whole pattern language, and FormatNumber, FormatPercent,
// FormatCurrency and FormatDateTime. Output uses the current locale's decimal and thousands
// separators, names and date and time patterns; patterns use "." and "," as the runtime's patterns
// always do.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

namespace platform::automation {

// Tri-state arguments of FormatNumber, FormatPercent and FormatCurrency.
inline constexpr int vbUseDefault = -2;  // the locale's setting
inline constexpr int vbTrue = -1;
inline constexpr int vbFalse = 0;

// Named formats of FormatDateTime.
inline constexpr int vbGeneralDate = 0;
inline constexpr int vbLongDate = 1;
inline constexpr int vbShortDate = 2;
inline constexpr int vbLongTime = 3;
inline constexpr int vbShortTime = 4;

// Formats a value by a pattern:
// - no pattern: the value as CStr gives it (Null and Empty give "");
// - a named format ("General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific",
//   "Yes/No", "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
//   "Long Time", "Medium Time", "Short Time"; letter case ignored);
// - a number pattern of up to four sections "positive;negative;zero;Null" with 0 # . , % E+ E-
//   e+ e-, literals, "\" escapes and quoted texts; a text that reads as a number is formatted as
//   one, any other text comes back unchanged; Null takes the fourth section or gives "";
// - a date pattern (d dd ddd dddd ddddd dddddd w ww m mm mmm mmmm q y yy yyyy h hh n nn s ss
//   ttttt c AM/PM am/pm A/P a/p AMPM, "/" and ":" as the locale's separators, m after h meaning
//   minutes), using firstDayOfWeek and firstWeekOfYear (0 the locale's) for w and ww;
// - a text pattern (@ & < > !) of up to two sections "text;Null or empty text".
// Raises 13 for an array and 5 for a first day or first week out of range.
std::string Format(const Variant& value, std::string_view pattern = {}, int firstDayOfWeek = 1,
                   int firstWeekOfYear = 1);

// A whole number of at least `width` digits, as Format(value, "00..0") gives it for a value of 0 or
// more, without reading a pattern (the log's timestamps and levels).
std::string ZeroPadded(std::int64_t value, int width);

// The number with `digitsAfterDecimal` digits (-1 the locale's), a leading zero before the
// decimal separator, parentheses around negative numbers and digit grouping, each vbTrue, vbFalse
// or vbUseDefault. Raises 13 for a value that is no number and 5 for fewer than -1 digits.
std::string FormatNumber(const Variant& value, int digitsAfterDecimal = -1,
                         int includeLeadingDigit = vbUseDefault,
                         int useParensForNegative = vbUseDefault, int groupDigits = vbUseDefault);
// As FormatNumber, the value times 100 followed by "%".
std::string FormatPercent(const Variant& value, int digitsAfterDecimal = -1,
                          int includeLeadingDigit = vbUseDefault,
                          int useParensForNegative = vbUseDefault, int groupDigits = vbUseDefault);
// As FormatNumber with the locale's currency symbol, placement and currency digits.
std::string FormatCurrency(const Variant& value, int digitsAfterDecimal = -1,
                           int includeLeadingDigit = vbUseDefault,
                           int useParensForNegative = vbUseDefault, int groupDigits = vbUseDefault);
// The date in one of the named formats vbGeneralDate .. vbShortTime; error 5 for another.
std::string FormatDateTime(const Variant& value, int namedFormat = vbGeneralDate);

}  // namespace platform::automation

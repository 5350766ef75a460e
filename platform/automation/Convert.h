#pragma once
// The runtime's conversions between kinds, under the current locale (decimal and thousands
// separators, date patterns). Each raises error 13 for a value it cannot convert, 6 on overflow
// and 94 for Null. Empty converts as 0, "" or False; an object converts through its default member
// (error 91 for Nothing); True is -1.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

namespace platform::automation {

// The object a value holds; null for any other value. Never raises.
inline ObjectRef ObjectIn(const Variant& v) { return v.IsObject() ? v.AsObject() : nullptr; }

// Text of a value: "True"/"False", whole numbers plainly, Double with 15 and Single with 7
// significant digits (rounded half away from zero) and the locale's decimal sign, in plain decimals
// from 0,00001 on and below while the digits end within 15 (Single: 7) places after the point
// ("0,3", "0,000056789", "0,000000000056789", "1E+20", "1,5E-300"), Currency and Decimal without
// trailing zeros, a date as GeneralDateText, an error value as "Error 5".
std::string CStr(const Variant& v);
// True/False: numbers (non-zero is True), the texts "True"/"False" in any case, "#TRUE#"/"#FALSE#"
// in capitals, and numeric texts.
bool CBool(const Variant& v);
std::uint8_t CByte(const Variant& v);  // CByte(True) = 255
std::int16_t CInt(const Variant& v);   // rounds half to even
std::int32_t CLng(const Variant& v);   // rounds half to even; CLng(True) = -1
float CSng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);  // a Single or Double by its exact binary value
Decimal CDec(const Variant& v);
// The OLE date of a number, or of a text in the locale's short or long date form or the ISO form
// (yyyy-mm-dd), each with or without a time before or after it; a time alone is on 1899-12-30.
// Date numbers that do not fit the locale's order are tried as month-day-year, year-month-day,
// year-day-month and day-month-year; two numbers are a day and month of the clock's current year,
// else a month and year. Two-digit years from 30 on fall in the 1900s, below 30 in the 2000s.
// Where the locale's dates have no points, a point separates the parts of a time ("2.5" is 02:05).
double CDate(const Variant& v);

// The value a variant stands for in an expression: an object's default member (error 91 for
// Nothing), anything else as it is.
Variant ValueOf(const Variant& v);

// The value converted to the given kind (Empty, Null and Variant leave it as it is); raises as
// the matching C-function does. Used for typed-array elements and typed arguments.
Variant ConvertTo(const Variant& v, VarType kind);

// Val: the leading number of a text, read with the period as decimal sign, blanks ignored, "&H"
// and "&O" prefixes; 0 when there is none.
double Val(std::string_view text);
// Numeric test: numbers, Booleans, Empty, and texts that convert under the locale (blanks around
// allowed, "&H" hexadecimal); not the empty string, not Null, not dates.
bool IsNumeric(const Variant& v);
// Date test: dates, and texts that read as a date under the locale.
bool IsDate(const Variant& v);

// Hexadecimal and octal text of a whole number: Byte, Integer and Boolean in 16 bits, anything
// else rounded as CLng, negative in two's complement (Hex of the Integer -1 is "FFFF", of the
// Long -1 "FFFFFFFF"); error 94 for Null.
std::string Hex(const Variant& v);
std::string Oct(const Variant& v);

// Decimal support: a Decimal as the nearest Double, and a Double's 15 significant digits as a
// Decimal (error 6 outside the Decimal range).
double DecimalToDouble(const Decimal& d);
Decimal DecimalFromDouble(double value);

// A date as the locale's Windows date or time picture renders it ("dd.MM.yyyy", "h:mm:ss tt"):
// d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH, m mm, s ss, t tt and 'quoted' literals,
// with the locale's names; seconds rounded to the nearest.
std::string FormatDatePicture(double oleDate, std::string_view picture);
// The general date text (CStr of a date): the short date, then the long time, each only where
// present (a date without time shows no time, a time on 1899-12-30 shows no date; the date 0
// itself shows as the time "00:00:00"); a year before 1000 without leading zeros.
std::string GeneralDateText(double oleDate);

}  // namespace platform::automation

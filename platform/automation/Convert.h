#pragma once
// The runtime's conversions between kinds, under the current locale (decimal and thousands
// separators, date patterns). Each raises error 13 for a value it cannot convert, 6 on overflow
// and 94 for Null where the runtime does.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

namespace platform::automation {

std::string CStr(const Variant& v);
bool CBool(const Variant& v);
std::uint8_t CByte(const Variant& v);
std::int16_t CInt(const Variant& v);   // rounds half to even
std::int32_t CLng(const Variant& v);   // rounds half to even; CLng(True) = -1
float CSng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);
Decimal CDec(const Variant& v);
double CDate(const Variant& v);        // the OLE date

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

// Hexadecimal and octal text of a whole number (rounded as CLng, negative in two's complement).
std::string Hex(const Variant& v);
std::string Oct(const Variant& v);

// Decimal arithmetic support.
double DecimalToDouble(const Decimal& d);
Decimal DecimalFromDouble(double value);  // error 6 outside the Decimal range

// A date as the locale's Windows date or time picture renders it ("dd.MM.yyyy", "h:mm:ss tt").
std::string FormatDatePicture(double oleDate, std::string_view picture);
// The general date text (CStr of a date): the short date, then the long time, each only where
// present (a date without time shows no time, a time on 1899-12-30 shows no date).
std::string GeneralDateText(double oleDate);

}  // namespace platform::automation

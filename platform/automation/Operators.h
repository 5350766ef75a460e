#pragma once
// The runtime's operators over variants: comparison, arithmetic, concatenation and the numeric
// functions Abs, Fix, Int, Sgn and Round. Null in an operand gives Null; objects take part through
// their default member. Errors: 13 for an operand that is no number where one is needed (a text
// that does not read as a number under the locale, an array) and for an error value in any binary
// operator, the missing argument included (even beside Null; only a comparison of two error values
// holds), 11 for division by zero, 6 for overflow, 5 for an invalid argument.
#include <cstdint>

#include "platform/automation/CompareMode.h"
#include "platform/automation/Variant.h"

namespace platform::automation {

// How the operands of a comparison were written. Between two variants a number (or Boolean or
// date) is less than any text. Where the right operand is typed (a literal or a declared
// variable), a typed number makes a text on the left compare as a number (error 13 when it reads as
// none), and a typed text makes any value on the left compare as its text.
enum class CompareOperands : int { Variants = 0, RightTyped = 1 };

// Comparison as the runtime does it: Null when either operand is Null, else the Integer -1, 0 or
// 1. Numbers compare by value across kinds (a Single beside a Double or date at the Single's
// precision); texts by `mode`; Empty stands for 0 beside a number and for "" beside a text; two
// error values compare by their codes.
Variant Compare(const Variant& a, const Variant& b, CompareMode mode = CompareMode::Binary,
                CompareOperands operands = CompareOperands::Variants);
// a = b as a condition: true only when the comparison gives 0 (a comparison with Null never
// holds).
bool Equals(const Variant& a, const Variant& b, CompareMode mode = CompareMode::Binary,
            CompareOperands operands = CompareOperands::Variants);

// Arithmetic. The result has the kind of the more precise operand (Byte < Integer < Long < Single <
// Double < Currency < Decimal; Boolean counts as Integer, a numeric text as Double; Empty takes the
// other operand's kind, Empty with Empty or a Boolean gives Integer; Single with Long gives
// Double); a result too large for its kind widens (Byte to Integer, Integer to Long, Long and
// Single to Double), while Double, Currency, Decimal and Date overflow with error 6.
// Date + number and Date - number stay dates; Date - Date is a Double.
Variant Add(const Variant& a, const Variant& b);  // "+": two texts (or a text and Empty) are joined
Variant Subtract(const Variant& a, const Variant& b);
// "*": as above, but a date counts as a Double, and Currency times a Single, Double, date or text
// is a Double.
Variant Multiply(const Variant& a, const Variant& b);
// "/": a Double; a Single when one is a Single and the other a Single, Byte, Integer or Boolean; a
// Decimal when either is one.
// 0 / 0 is error 6 (11 for Decimals), x / 0 error 11.
Variant Divide(const Variant& a, const Variant& b);
// "\" and Mod: both operands rounded half to even to whole numbers (Long unless Byte or Integer);
// the remainder has the sign of the dividend. Empty \ Byte is an Integer (Empty Mod Byte a Byte).
Variant IntDivide(const Variant& a, const Variant& b);
Variant Mod(const Variant& a, const Variant& b);
// "^": a Double; error 5 for a negative base with a fractional exponent or 0 to a negative power.
Variant Power(const Variant& a, const Variant& b);
// "&": the texts joined; Null counts as "" unless both are Null; an error value raises 13.
Variant Concat(const Variant& a, const Variant& b);

// Unary minus and the numeric functions keep the kind of their operand (Boolean and Empty give
// Integer, a text Double), widening where the result does not fit.
Variant Negate(const Variant& v);
Variant Abs(const Variant& v);
Variant Fix(const Variant& v);  // toward zero
Variant Int(const Variant& v);  // toward minus infinity
Variant Sgn(const Variant& v);  // the Integer -1, 0 or 1
// Rounds half to even to `digits` decimals (error 5 for negative digits), reading a Double by its
// 15 significant digits: Round(2.5) = 2, Round(0.125, 2) = 0.12.
Variant Round(const Variant& v, int digits = 0);

}  // namespace platform::automation

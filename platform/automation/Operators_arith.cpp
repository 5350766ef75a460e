// Arithmetic, concatenation and the numeric functions over variants.
#include <cfloat>
#include <cmath>

#include "platform/automation/Convert.h"
#include "platform/automation/Convert_decimal.h"
#include "platform/automation/Convert_parse.h"
#include "platform/automation/Error.h"
#include "platform/automation/Operators.h"

namespace platform::automation {

namespace {
// Numeric kinds by precision; Date is handled beside them.
enum class Num { Byte, Integer, Long, Single, Double, Currency, Decimal, Date };

// An operand made ready for arithmetic: Empty and Boolean as Integer, a text as Double.
Variant Numeric(const Variant& v) {
  // Callers test for Null before they come here; a kind that is neither listed nor numeric ends in
  // a type mismatch.
  Variant x = ValueOf(v);
  switch (x.Kind()) {
    case VarType::Empty: return Variant::Integer(0);
    // True counts as -1, so True + True gives the Integer -2.
    case VarType::Boolean: return Variant::Integer(x.AsBool() ? -1 : 0);
    case VarType::String: return Variant(CDbl(x));
    case VarType::Date: return x;
    default:
      if (!x.IsNumericKind()) Raise(err::kTypeMismatch);
      return x;
  }
}

// Both operands of a binary operator made ready. Empty beside a value is the weakest kind (a 0
// that takes the other's kind, so Empty * Byte stays a Byte); Empty beside Empty is an Integer.
struct Operands {
  Variant x, y;
};
Operands NumericPair(const Variant& a, const Variant& b) {
  Variant p = ValueOf(a);
  Variant q = ValueOf(b);
  // At most one of these two lines acts: once p is a Byte, q is not Empty. With both Empty neither
  // acts, and Numeric makes each an Integer 0.
  if (p.IsEmpty() && !q.IsEmpty()) p = Variant::Byte(0);
  if (q.IsEmpty() && !p.IsEmpty()) q = Variant::Byte(0);
  return {Numeric(p), Numeric(q)};
}

// Expects a value that Numeric has prepared; whatever is not listed is taken for a Date.
Num NumOf(const Variant& x) {
  switch (x.Kind()) {
    case VarType::Byte: return Num::Byte;
    case VarType::Integer: return Num::Integer;
    case VarType::Long: return Num::Long;
    case VarType::Single: return Num::Single;
    case VarType::Double: return Num::Double;
    case VarType::Currency: return Num::Currency;
    case VarType::Decimal: return Num::Decimal;
    default: return Num::Date;
  }
}

Num Wider(Num a, Num b) {
  // A Single has 24 significant bits and cannot hold each Long exactly (16777217 is the first
  // whole number it misses), so this pair is computed as Double.
  if ((a == Num::Single && b == Num::Long) || (a == Num::Long && b == Num::Single))
    return Num::Double;
  // The order of the Num enumerators is the ranking, so moving one changes the result kinds of the
  // operators.
  return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

// Only for Byte, Integer and Long. The 64-bit result lets callers add, multiply or negate Longs
// without overflow: the largest product, of two values of -2^31, is 2^62.
std::int64_t WholeOf(const Variant& x) {
  switch (x.Kind()) {
    case VarType::Byte: return x.AsByte();
    case VarType::Integer: return x.AsInteger();
    default: return x.AsLong();
  }
}

// A whole result in the smallest kind from `kind` up that holds it.
Variant FitWhole(std::int64_t r, Num kind) {
  // Byte 200 + Byte 100 fails this range and goes on to Integer 300; Byte 3 - Byte 5 becomes
  // Integer -2.
  if (kind == Num::Byte && r >= 0 && r <= 255) return Variant::Byte(static_cast<std::uint8_t>(r));
  // A Byte that outgrew its range is accepted here too, hence the <=. Integer 30000 + 30000 =
  // 60000 does not fit and becomes a Long.
  if (kind <= Num::Integer && r >= INT16_MIN && r <= INT16_MAX)
    return Variant::Integer(static_cast<std::int16_t>(r));
  if (r >= INT32_MIN && r <= INT32_MAX) return Variant::Long(static_cast<std::int32_t>(r));
  // Past the Long range the result turns into a Double instead of raising: 2147483647 + 1 gives
  // 2147483648.0.
  return Variant(static_cast<double>(r));
}

Variant FitSingle(double r) {
  // A finite result too large for a Single is kept as a Double; only an infinite one is an
  // overflow.
  if (std::fabs(r) > static_cast<double>(FLT_MAX)) {
    if (!std::isfinite(r)) Raise(err::kOverflow);
    return Variant(r);
  }
  return Variant::Single(static_cast<float>(r));
}

Variant CheckedDouble(double r) {
  if (!std::isfinite(r)) Raise(err::kOverflow);
  return Variant(r);
}

Variant CheckedDate(double r) {
  // The test is written as a negated range so that NaN, which fails both comparisons, raises as
  // well. The upper limit is exclusive: 2958465.75 passes, 2958466.0 does not.
  if (!(r >= -657434.0 && r < 2958466.0)) Raise(err::kOverflow);
  return Variant::Date(r);
}

enum class Op { Add, Sub, Mul };

double Apply(Op op, double a, double b) {
  switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    default: return a * b;
  }
}

Decimal ApplyDecimal(Op op, const Decimal& a, const Decimal& b) {
  switch (op) {
    case Op::Add: return detail::DecimalAdd(a, b);
    // Subtraction is addition of the negated right operand, so one routine serves both signs.
    case Op::Sub: return detail::DecimalAdd(a, detail::DecimalNegate(b));
    default: return detail::DecimalMul(a, b);
  }
}

// Null must be dealt with before this call. Operands may already be prepared, as Multiply's are;
// preparing them twice changes nothing.
Variant Arithmetic(Op op, const Variant& a, const Variant& b) {
  auto [x, y] = NumericPair(a, b);
  Num nx = NumOf(x);
  Num ny = NumOf(y);
  if (nx == Num::Date || ny == Num::Date) {
    Num other = nx == Num::Date ? ny : nx;
    // Decimal outranks Date here, so a date plus a Decimal is a plain Decimal without the date
    // range check.
    if (other == Num::Decimal) return Variant(ApplyDecimal(op, CDec(x), CDec(y)));
    double r = Apply(op, CDbl(x), CDbl(y));
    // Only the difference of two dates stops being a date: 45000 - 44990 gives the Double 10,
    // while a date less a number, or a number less a date, stays a Date. Products do not get here
    // with a Date, since Multiply has turned it into a Double.
    bool staysDate = (op == Op::Add) || (op == Op::Sub && !(nx == Num::Date && ny == Num::Date));
    return staysDate ? CheckedDate(r) : CheckedDouble(r);
  }
  switch (Wider(nx, ny)) {
    case Num::Byte:
    case Num::Integer:
    case Num::Long: {
      std::int64_t p = WholeOf(x);
      std::int64_t q = WholeOf(y);
      // Computed in 64 bits, so the exact result is known before FitWhole picks its kind.
      std::int64_t r = op == Op::Add ? p + q : op == Op::Sub ? p - q : p * q;
      return FitWhole(r, Wider(nx, ny));
    }
    // Worked out in double and narrowed once at the end, which also lets FitSingle see a result
    // beyond the Single range.
    case Num::Single: return FitSingle(Apply(op, CDbl(x), CDbl(y)));
    case Num::Double: return CheckedDouble(Apply(op, CDbl(x), CDbl(y)));
    case Num::Currency:
      // The sum or product is formed as a Decimal and brought to Currency only at the end, so the
      // operands are not rounded first.
      return Variant(detail::CurrencyFromDecimal(ApplyDecimal(op, CDec(x), CDec(y))));
    default: return Variant(ApplyDecimal(op, CDec(x), CDec(y)));
  }
}

// An error value (the missing argument included) is no operand: error 13, even beside Null.
void RejectErrorValues(const Variant& x, const Variant& y) {
  if (x.Kind() == VarType::Error || y.Kind() == VarType::Error) Raise(err::kTypeMismatch);
}

// True when either operand is Null, after error values were rejected.
bool AnyNull(const Variant& a, const Variant& b) {
  Variant x = ValueOf(a);
  Variant y = ValueOf(b);
  RejectErrorValues(x, y);
  return x.IsNull() || y.IsNull();
}

// The operand of "\" and Mod: a whole number, Long unless it is a Byte or an Integer.
Variant WholeOperand(const Variant& x) {
  // Other kinds are converted before the division, so "\" and Mod work on whole operands and do
  // not cut a fractional quotient.
  if (x.Kind() == VarType::Byte || x.Kind() == VarType::Integer || x.Kind() == VarType::Long)
    return x;
  return Variant::Long(CLng(x));
}
}  // namespace

Variant Add(const Variant& a, const Variant& b) {
  if (AnyNull(a, b)) return Variant::Null();
  Variant x = ValueOf(a);
  Variant y = ValueOf(b);
  // Two texts, or a text beside Empty, are joined.
  if ((x.IsString() || x.IsEmpty()) && (y.IsString() || y.IsEmpty()) &&
      (x.IsString() || y.IsString()))
    return Variant(CStr(x) + CStr(y));
  // A text beside a number is added, not joined: "3" + 4 is the Double 7, while "3" + "4" is "34".
  // Empty + Empty also comes here and gives Integer 0.
  return Arithmetic(Op::Add, x, y);
}

Variant Subtract(const Variant& a, const Variant& b) {
  if (AnyNull(a, b)) return Variant::Null();
  return Arithmetic(Op::Sub, a, b);
}

Variant Multiply(const Variant& a, const Variant& b) {
  if (AnyNull(a, b)) return Variant::Null();
  auto [x, y] = NumericPair(a, b);
  // A date takes part in a product as its number.
  if (x.Kind() == VarType::Date) x = Variant(x.AsDate());
  if (y.Kind() == VarType::Date) y = Variant(y.AsDate());
  // Currency times a floating value (a date or a text included) is a Double, so that small
  // factors are not rounded to four decimals.
  auto floating = [](const Variant& v) {
    // Texts became Doubles in NumericPair and dates just above, so these two kinds cover them.
    return v.Kind() == VarType::Single || v.Kind() == VarType::Double;
  };
  // Must come before Arithmetic, which ranks Currency above Double and would return Currency.
  if ((x.Kind() == VarType::Currency && floating(y)) ||
      (y.Kind() == VarType::Currency && floating(x)))
    return CheckedDouble(CDbl(x) * CDbl(y));
  return Arithmetic(Op::Mul, x, y);
}

Variant Divide(const Variant& a, const Variant& b) {
  if (AnyNull(a, b)) return Variant::Null();
  auto [x, y] = NumericPair(a, b);
  Num nx = NumOf(x);
  Num ny = NumOf(y);
  // Decimals leave before the zero test below; a zero divisor among them is left to DecimalDiv.
  if (nx == Num::Decimal || ny == Num::Decimal)
    return Variant(detail::DecimalDiv(CDec(x), CDec(y)));
  double p = CDbl(x);
  double q = CDbl(y);
  // 0 / 0 raises overflow, 5 / 0 division by zero.
  if (q == 0) Raise(p == 0 ? err::kOverflow : err::kDivisionByZero);
  // A Single divided by a Single or a small whole number stays a Single; all else gives a Double.
  auto small = [](Num n) { return n == Num::Byte || n == Num::Integer || n == Num::Single; };
  // At least one operand must be a Single: Integer 6 / Integer 3 is the Double 2, and Single /
  // Long is a Double too.
  if ((nx == Num::Single || ny == Num::Single) && small(nx) && small(ny)) return FitSingle(p / q);
  return CheckedDouble(p / q);
}

Variant IntDivide(const Variant& a, const Variant& b) {
  if (AnyNull(a, b)) return Variant::Null();
  // Kept because NumericPair replaces an Empty dividend by a Byte 0, and the result kind below
  // depends on whether it was Empty.
  const Variant dividend = ValueOf(a);
  auto [left, right] = NumericPair(dividend, b);
  Variant x = WholeOperand(left);
  Variant y = WholeOperand(right);
  std::int64_t q = WholeOf(y);
  if (q == 0) Raise(err::kDivisionByZero);
  std::int64_t r = WholeOf(x) / q;
  if (r > INT32_MAX) Raise(err::kOverflow);
  // Unlike the other operators, Empty \ Byte gives an Integer.
  Num kind = Wider(NumOf(x), NumOf(y));
  if (dividend.IsEmpty()) kind = Wider(kind, Num::Integer);
  return FitWhole(r, kind);
}

Variant Mod(const Variant& a, const Variant& b) {
  if (AnyNull(a, b)) return Variant::Null();
  auto [left, right] = NumericPair(a, b);
  Variant x = WholeOperand(left);
  Variant y = WholeOperand(right);
  std::int64_t q = WholeOf(y);
  if (q == 0) Raise(err::kDivisionByZero);
  // The remainder takes the sign of the dividend: -7 Mod 3 is -1. In 64 bits, -2147483648 Mod -1
  // is simply 0, where a 32-bit division would overflow.
  return FitWhole(WholeOf(x) % q, Wider(NumOf(x), NumOf(y)));
}

Variant Power(const Variant& a, const Variant& b) {
  if (AnyNull(a, b)) return Variant::Null();
  double base = CDbl(Numeric(a));
  double exponent = CDbl(Numeric(b));
  // A negative base has a real power only for whole exponents: (-2) ^ 3 is -8, (-8) ^ 0.5 raises.
  if (base < 0 && exponent != std::trunc(exponent)) Raise(err::kInvalidProcedureCall);
  // Caught here because pow would return infinity, which CheckedDouble would report as overflow
  // instead.
  if (base == 0 && exponent < 0) Raise(err::kInvalidProcedureCall);
  return CheckedDouble(std::pow(base, exponent));
}

Variant Concat(const Variant& a, const Variant& b) {
  Variant x = ValueOf(a);
  Variant y = ValueOf(b);
  // A missing argument must not quietly become text.
  RejectErrorValues(x, y);
  // One Null alone counts as an empty text, so Null & "a" is "a".
  if (x.IsNull() && y.IsNull()) return Variant::Null();
  return Variant((x.IsNull() ? std::string() : CStr(x)) + (y.IsNull() ? std::string() : CStr(y)));
}

namespace {
enum class Unary { Negate, Abs, Fix, Int };

// Fix and Int differ only below zero: -2.5 gives -2 with Fix and -3 with Int.
double ApplyUnary(Unary op, double v) {
  switch (op) {
    case Unary::Negate: return -v;
    case Unary::Abs: return std::fabs(v);
    case Unary::Fix: return std::trunc(v);
    default: return std::floor(v);
  }
}

Decimal ApplyUnary(Unary op, Decimal d) {
  switch (op) {
    case Unary::Negate: return detail::DecimalNegate(d);
    // The parameter is a copy, so clearing its sign leaves the caller's value alone.
    case Unary::Abs: d.negative = false; return d;
    case Unary::Fix: return detail::DecimalFix(d);
    default: return detail::DecimalInt(d);
  }
}

Variant UnaryOp(Unary op, const Variant& v) {
  Variant raw = ValueOf(v);
  if (raw.IsNull()) return Variant::Null();
  Variant x = Numeric(raw);
  switch (x.Kind()) {
    case VarType::Byte:
      // A Byte has no negative values, so the result starts at Integer, even for 0.
      if (op == Unary::Negate) return FitWhole(-std::int64_t{x.AsByte()}, Num::Integer);
      return x;
    case VarType::Integer:
    case VarType::Long: {
      std::int64_t w = WholeOf(x);
      // Negated in 64 bits, so the lowest value of a kind moves up a kind: Integer -32768 becomes
      // Long 32768, and Long -2147483648 becomes a Double.
      if (op == Unary::Negate) w = -w;
      if (op == Unary::Abs && w < 0) w = -w;
      return FitWhole(w, NumOf(x));
    }
    case VarType::Single: return FitSingle(ApplyUnary(op, x.AsSingle()));
    case VarType::Double: return Variant(ApplyUnary(op, x.AsDouble()));
    // The range is not symmetric, so negating a valid date can raise: 700000 becomes -700000,
    // below the lower limit.
    case VarType::Date: return CheckedDate(ApplyUnary(op, x.AsDate()));
    case VarType::Currency:
      return Variant(
          detail::CurrencyFromDecimal(ApplyUnary(op, detail::DecimalFromCurrency(x.AsCurrency()))));
    default: return Variant(ApplyUnary(op, x.AsDecimal()));
  }
}
}  // namespace

Variant Negate(const Variant& v) { return UnaryOp(Unary::Negate, v); }
Variant Abs(const Variant& v) { return UnaryOp(Unary::Abs, v); }
Variant Fix(const Variant& v) { return UnaryOp(Unary::Fix, v); }
Variant Int(const Variant& v) { return UnaryOp(Unary::Int, v); }

Variant Sgn(const Variant& v) {
  Variant raw = ValueOf(v);
  if (raw.IsNull()) return Variant::Null();
  Variant x = Numeric(raw);
  int sign = 0;
  if (x.Kind() == VarType::Decimal) {
    // Zero is tested before the sign flag, so a zero that carries the flag still gives 0.
    sign = detail::DecimalIsZero(x.AsDecimal()) ? 0 : x.AsDecimal().negative ? -1 : 1;
  } else if (x.Kind() == VarType::Currency) {
    sign = x.AsCurrency().scaled < 0 ? -1 : x.AsCurrency().scaled > 0 ? 1 : 0;
  } else {
    double d = CDbl(x);
    sign = d < 0 ? -1 : d > 0 ? 1 : 0;
  }
  return Variant::Integer(static_cast<std::int16_t>(sign));
}

namespace {
// A floating value rounded by its significant decimal digits.
double RoundFloating(double value, int digits, int significant) {
  if (value == 0 || std::fabs(value) >= 1e15) return value;  // already whole
  // Going through the significant digits keeps binary noise out of the rounding: the Double
  // written 2.675 is stored slightly below it, but at 15 digits it is 2.675 again.
  Decimal d = detail::RoundDecimal(detail::DecimalFromSignificant(value, significant), digits);
  return DecimalToDouble(d);
}
}  // namespace

Variant Round(const Variant& v, int digits) {
  // Checked before Null, so a negative digit count raises even for a Null value.
  if (digits < 0) Raise(err::kInvalidProcedureCall);
  Variant raw = ValueOf(v);
  if (raw.IsNull()) return Variant::Null();
  Variant x = Numeric(raw);
  switch (x.Kind()) {
    case VarType::Single:
      // Seven digits suit a Single: 0.1 widened to double reads 0.10000000149, and seven digits
      // bring back 0.1.
      return Variant::Single(static_cast<float>(RoundFloating(x.AsSingle(), digits, 7)));
    case VarType::Double: return Variant(RoundFloating(x.AsDouble(), digits, 15));
    case VarType::Date: return Variant::Date(RoundFloating(x.AsDate(), digits, 15));
    case VarType::Currency:
      return Variant(detail::CurrencyFromDecimal(
          detail::RoundDecimal(detail::DecimalFromCurrency(x.AsCurrency()), digits)));
    case VarType::Decimal: return Variant(detail::RoundDecimal(x.AsDecimal(), digits));
    // Empty and Boolean end here too, already turned into Integers by Numeric.
    default: return x;  // whole numbers
  }
}

}  // namespace platform::automation

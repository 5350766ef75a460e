/*
 * Checks the operators and numeric functions on Variants for the value and also the kind of the
 * result. Most tests are tables whose expected column is the text made by Shown, so a right number
 * of the wrong kind fails too. The fixture pins the German locale, which is why texts carry a
 * decimal comma. Errors are compared by number: 5 for an invalid argument, 6 for overflow, 11 for
 * division by zero and 13 for a type mismatch.
 */
#include "platform/automation/Operators.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "support/pinned_runtime.h"
#include "support/error_of.h"

namespace {

using nrvtest::ErrorOf;

using namespace platform::automation;

// The helpers make kinds that a plain literal does not give: an int becomes a Long and a
// floating-point literal a Double.
Variant I(std::int16_t v) { return Variant::Integer(v); }
Variant B(std::uint8_t v) { return Variant::Byte(v); }
Variant S(float v) { return Variant::Single(v); }
// Conversion rounds to the four decimals of a Currency.
Variant Cur(double v) { return Variant(CCur(Variant(v))); }
// Takes a text because a Double cannot hold 0,1 exactly. The comma is read under the current
// locale, so call it only while the fixture's runtime is in place.
Variant Dec(const char* text) { return Variant(CDec(Variant(text))); }

// The member is built before the test body runs, so the tables inside the tests are already read
// under the pinned locale.
class Operators : public ::testing::Test {
  nrvtest::PinnedRuntime pinned_;  // German locale
};

// Kind and text of a result, e.g. "3 Long", so one comparison shows both.
std::string Shown(const Variant& v) {
  // Null is shown by its name alone and does not go through CStr.
  if (v.IsNull()) return "Null";
  return CStr(v) + " " + TypeName(v);
}

// Numbers of different kinds compare by value, with True as -1. Empty takes the side of its
// partner: 0 beside a number, so it is greater than -1, and "" beside a text. Text mode ignores
// case, also for umlauts, but does not expand ß to ss.
TEST_F(Operators, CompareVariants) {
  struct Case {
    Variant a, b;
    CompareMode mode;
    int expected;
  } cases[] = {
      {1, 2, CompareMode::Binary, -1},
      {I(1), 1.0, CompareMode::Binary, 0},
      {true, -1, CompareMode::Binary, 0},
      {Variant::Date(2.0), 2.0, CompareMode::Binary, 0},
      {Cur(1.5), 1.5, CompareMode::Binary, 0},
      {Dec("0,1"), 0.1, CompareMode::Binary, 0},
      {Dec("0,30000000000000000000000001"), Dec("0,3"), CompareMode::Binary, 1},
      {"a", "B", CompareMode::Binary, 1},
      {"a", "B", CompareMode::Text, -1},
      {"Straße", "STRASSE", CompareMode::Text, 1},
      {"äÖü", "ÄöÜ", CompareMode::Text, 0},
      {"abc", "abcd", CompareMode::Binary, -1},
      {Variant(), 0, CompareMode::Binary, 0},
      {Variant(), -1, CompareMode::Binary, 1},
      {Variant(), "", CompareMode::Binary, 0},
      {Variant(), "a", CompareMode::Binary, -1},
      {Variant(), Variant(), CompareMode::Binary, 0},
      // Between two variants a number is less than any text, numeric or not.
      {5, "4", CompareMode::Binary, -1},
      {"4", 5, CompareMode::Binary, 1},
      // Two error values compare by their codes.
      {Variant(ErrorValue{0}), Variant(ErrorValue{0}), CompareMode::Binary, 0},
      {Variant::Missing(), Variant::Missing(), CompareMode::Binary, 0},
  };
  for (const Case& c : cases) {
    Variant r = Compare(c.a, c.b, c.mode);
    // 2 is the type number of an Integer: the outcome is itself a Variant, as it has to be able to
    // hold Null.
    ASSERT_EQ(VarTypeOf(r), 2);
    EXPECT_EQ(r.AsInteger(), c.expected) << CStr(c.a) << " vs " << CStr(c.b);
  }
}

TEST_F(Operators, CompareWithNullGivesNull) {
  EXPECT_TRUE(Compare(Variant::Null(), 1).IsNull());
  EXPECT_TRUE(Compare("a", Variant::Null()).IsNull());
  EXPECT_TRUE(Compare(Variant::Null(), Variant::Null()).IsNull());
  // Equals turns the Null outcome into false, so Null does not equal even itself.
  EXPECT_FALSE(Equals(Variant::Null(), Variant::Null()));
  EXPECT_TRUE(Equals("ABC", "abc", CompareMode::Text));
  EXPECT_FALSE(Equals("ABC", "abc"));
}

// With a typed right operand that side decides how to compare, instead of ranking every number
// below every text. Beside the number 9 the text "10" is read as 10 and is greater; beside the
// text "9" the number 10 becomes "10" and is less, as "1" sorts before "9".
TEST_F(Operators, CompareWithTypedRightOperand) {
  auto typed = [](const Variant& a, const Variant& b) {
    return Compare(a, b, CompareMode::Binary, CompareOperands::RightTyped).AsInteger();
  };
  EXPECT_EQ(typed("10", 9), 1);  // the text reads as a number
  EXPECT_EQ(typed("2,5", 2.5), 0);
  EXPECT_EQ(typed(5, "5"), 0);  // the number compares as its text
  EXPECT_EQ(typed(10, "9"), -1);
  EXPECT_EQ(typed(Variant(), 0), 0);
  // A text that is no number cannot be converted for the typed side; between plain variants it
  // would just rank higher.
  EXPECT_EQ(ErrorOf([] { Compare("abc", 9, CompareMode::Binary, CompareOperands::RightTyped); }),
            13);
}

TEST_F(Operators, CompareRejectsArraysAndErrorValues) {
  EXPECT_EQ(ErrorOf([] { Compare(Variant(SafeArray::Of({1})), 1); }), 13);
  // An error value fails beside a number, although two error values compare in the table above.
  EXPECT_EQ(ErrorOf([] { Compare(Variant::Missing(), 1); }), 13);
}

// A result that does not fit moves to the next wider kind: Byte to Integer, Integer to Long, Long
// to Double. A Single with an Integer stays Single, but with a Long becomes Double. Two texts are
// joined, while a text beside a number is read as a number. Empty takes over the kind of its
// partner, and a Date plus a number stays a Date.
TEST_F(Operators, AddWidensAsTheRuntime) {
  struct Case {
    Variant a, b;
    const char* shown;
  } cases[] = {
      {I(1), I(2), "3 Integer"},
      {I(32767), I(1), "32768 Long"},
      {INT32_MAX, 1, "2147483648 Double"},
      {B(200), B(55), "255 Byte"},
      {B(255), B(1), "256 Integer"},
      {true, true, "-2 Integer"},
      {S(1.5f), 1, "2,5 Double"},
      {S(1.5f), I(1), "2,5 Single"},
      {1.5, Cur(1.25), "2,75 Currency"},
      {Cur(1), Dec("0,5"), "1,5 Decimal"},
      {Dec("0,1"), Dec("0,2"), "0,3 Decimal"},
      {0.1, 0.2, "0,3 Double"},
      {"a", "b", "ab String"},
      {"1", 1, "2 Double"},
      {"1,5", I(1), "2,5 Double"},
      {Variant(), Variant(), "0 Integer"},
      {Variant(), "x", "x String"},
      {B(7), Variant(), "7 Byte"},
      {Variant::Date(46027.0), 1, "06.01.2026 Date"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(Add(c.a, c.b)), c.shown);
  EXPECT_TRUE(Add(Variant::Null(), 1).IsNull());
  EXPECT_TRUE(Add("a", Variant::Null()).IsNull());
  EXPECT_EQ(ErrorOf([] { Add("a", 1); }), 13);
  EXPECT_EQ(ErrorOf([] { Add(DBL_MAX, DBL_MAX); }), 6);
  // The sum of 1.8E+15 is beyond the range of a Currency, which does not widen.
  EXPECT_EQ(ErrorOf([] { Add(Cur(900000000000000.0), Cur(900000000000000.0)); }), 6);
}

// The difference of two Dates is a Double, a number of days; a Date minus a number remains a Date.
// A product with a Date is a plain Double. 65536 * 65536 is 2 to the 32nd, too big for a Long, and
// so becomes a Double.
TEST_F(Operators, SubtractAndMultiply) {
  struct Case {
    Variant result;
    const char* shown;
  } cases[] = {
      {Subtract(I(-32768), I(1)), "-32769 Long"},
      {Subtract(B(1), B(2)), "-1 Integer"},
      {Subtract("3", "1"), "2 Double"},
      {Subtract(Variant(), I(1)), "-1 Integer"},
      {Subtract(Variant::Date(46027.5), Variant::Date(46027.0)), "0,5 Double"},
      {Subtract(Variant::Date(46027.0), 1), "04.01.2026 Date"},
      {Multiply(I(200), I(200)), "40000 Long"},
      {Multiply(65536, 65536), "4294967296 Double"},
      {Multiply(I(3), 0.5), "1,5 Double"},
      {Multiply(S(2), 3), "6 Double"},
      {Multiply(Cur(1.5), Cur(1.5)), "2,25 Currency"},
      {Multiply(Cur(0.0001), Cur(0.5)), "0 Currency"},  // 0.00005 rounds half to even
      {Multiply(Dec("1,5"), Dec("1,5")), "2,25 Decimal"},
      {Multiply(Variant::Date(2.0), 2), "4 Double"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.result), c.shown);
  EXPECT_TRUE(Subtract(1, Variant::Null()).IsNull());
  EXPECT_TRUE(Multiply(Variant::Null(), 2).IsNull());
  EXPECT_EQ(ErrorOf([] { Multiply(1e308, 10); }), 6);
  EXPECT_EQ(ErrorOf([] { Multiply("x", 10); }), 13);
}

// Division gives a Double even for whole numbers and for a Currency. The exceptions here are a
// Single with an Integer, which stays Single, and Decimals.
TEST_F(Operators, Divide) {
  EXPECT_EQ(Shown(Divide(I(1), I(2))), "0,5 Double");
  EXPECT_EQ(Shown(Divide(S(1), I(4))), "0,25 Single");
  EXPECT_EQ(Shown(Divide(1, 3)), "0,333333333333333 Double");
  EXPECT_EQ(Shown(Divide(Dec("1"), 3)), "0,3333333333333333333333333333 Decimal");
  EXPECT_EQ(Shown(Divide(Dec("10"), Dec("4"))), "2,5 Decimal");
  EXPECT_EQ(Shown(Divide(Cur(1), 4)), "0,25 Double");
  EXPECT_EQ(Shown(Divide("9", "3")), "3 Double");
  // Null wins over the zero divisor.
  EXPECT_TRUE(Divide(Variant::Null(), 0).IsNull());
  EXPECT_EQ(ErrorOf([] { Divide(1, 0); }), 11);
  // Empty divides as 0.
  EXPECT_EQ(ErrorOf([] { Divide(1, Variant()); }), 11);
  EXPECT_EQ(ErrorOf([] { Divide(0, 0); }), 6);  // the runtime's 0 / 0
  EXPECT_EQ(ErrorOf([] { Divide(Dec("1"), Dec("0")); }), 11);
  EXPECT_EQ(ErrorOf([] { Divide(Dec("0"), Dec("0")); }), 11);
  // The quotient, 1E+616, is beyond the range of a Double.
  EXPECT_EQ(ErrorOf([] { Divide(1e308, 1e-308); }), 6);
}

TEST_F(Operators, IntDivideAndMod) {
  struct Case {
    Variant result;
    const char* shown;
  } cases[] = {
      {IntDivide(I(7), I(2)), "3 Integer"},
      {IntDivide(-7, 2), "-3 Long"},
      {IntDivide(7.5, 2), "4 Long"},  // 7.5 rounds to 8
      {IntDivide(6.5, 2), "3 Long"},  // 6.5 rounds to 6
      {IntDivide(B(9), B(2)), "4 Byte"},
      {IntDivide(Variant(), B(1)), "0 Integer"},  // Empty \ Byte is an Integer
      {IntDivide(Variant(), B(200)), "0 Integer"},
      {IntDivide(I(-32768), I(-1)), "32768 Long"},
      {IntDivide("10", 3), "3 Long"},
      {Mod(10.5, 3), "1 Long"},
      {Mod(-7, 3), "-1 Long"},
      {Mod(7, -3), "1 Long"},
      {Mod(I(7), I(4)), "3 Integer"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.result), c.shown);
  EXPECT_TRUE(Mod(Variant::Null(), 0).IsNull());
  EXPECT_EQ(ErrorOf([] { IntDivide(1, 0); }), 11);
  EXPECT_EQ(ErrorOf([] { Mod(5, 0.4); }), 11);  // 0.4 rounds to 0
  // The rounded operand has to fit a Long, and 1E+10 does not.
  EXPECT_EQ(ErrorOf([] { Mod(1e10, 3); }), 6);
}

TEST_F(Operators, PowerAndConcat) {
  EXPECT_EQ(Shown(Power(I(2), I(10))), "1024 Double");
  EXPECT_EQ(Shown(Power(-8, 3)), "-512 Double");
  EXPECT_EQ(Shown(Power(0, 0)), "1 Double");
  EXPECT_EQ(Shown(Power("4", 0.5)), "2 Double");
  EXPECT_TRUE(Power(Variant::Null(), 2).IsNull());
  // A negative base needs a whole exponent; -8 to the power of 3 above is fine.
  EXPECT_EQ(ErrorOf([] { Power(-8, 1.0 / 3); }), 5);
  EXPECT_EQ(ErrorOf([] { Power(0, -1); }), 5);
  EXPECT_EQ(ErrorOf([] { Power(10, 400); }), 6);

  // The joined text "1" and "2,5" looks like a number but is a String.
  EXPECT_EQ(Shown(Concat(1, 2.5)), "12,5 String");
  EXPECT_EQ(Shown(Concat(true, Variant())), "True String");
  // Null counts as an empty text as long as the other side is not Null as well.
  EXPECT_EQ(Shown(Concat(Variant::Null(), "a")), "a String");
  EXPECT_TRUE(Concat(Variant::Null(), Variant::Null()).IsNull());
  EXPECT_EQ(ErrorOf([] { Concat(Variant(SafeArray::Of({1})), "a"); }), 13);
}

// Puts an error value on each side of every operator. Beside Null the outcome must be error 13, so
// operands have to be checked for errors before Null is passed on.
TEST_F(Operators, ErrorValuesRaiseBeforeNullPropagates) {
  using Binary = Variant (*)(const Variant&, const Variant&);
  // Compare takes further parameters with defaults, which a function pointer cannot supply; the
  // lambda brings it to the common signature.
  auto compare = [](const Variant& a, const Variant& b) { return Compare(a, b); };
  struct Case {
    const char* op;
    Binary f;
  } cases[] = {
      {"+", Add},   {"-", Subtract}, {"*", Multiply}, {"/", Divide},        {"\\", IntDivide},
      {"Mod", Mod}, {"^", Power},    {"&", Concat},   {"compare", compare},
  };
  // The code is above the largest int32, hence the unsigned literal and the cast.
  const Variant error(ErrorValue{static_cast<std::int32_t>(0x800A0005u)});
  for (const Case& c : cases) {
    for (const Variant& other : {Variant::Null(), Variant(1), Variant("a"), Variant()}) {
      EXPECT_EQ(ErrorOf([&] { c.f(Variant::Missing(), other); }), 13) << c.op;
      EXPECT_EQ(ErrorOf([&] { c.f(other, error); }), 13) << c.op;
    }
  }
}

// Empty beside a Byte keeps the Byte, and beside a Boolean gives an Integer. A Currency times a
// Double, Single, Date or text is a Double, so 0,00001 survives. In a sum the Currency stays, and
// 1,00001 is rounded to its four decimals, which leaves 1.
TEST_F(Operators, ResultKindsOfEmptyAndCurrency) {
  struct Case {
    Variant result;
    const char* shown;
  } cases[] = {
      {Add(Variant(), true), "-1 Integer"},
      {Add(false, Variant()), "0 Integer"},
      {Add(Variant(), B(7)), "7 Byte"},
      {Subtract(B(7), Variant()), "7 Byte"},
      {Subtract(Variant(), B(0)), "0 Byte"},
      {Multiply(Variant(), B(7)), "0 Byte"},
      {Mod(Variant(), B(7)), "0 Byte"},
      {Add(Variant(), S(1.5f)), "1,5 Single"},
      {Add(Variant(), Cur(1.5)), "1,5 Currency"},
      {Add(Variant(), Variant::Date(46027.0)), "05.01.2026 Date"},
      {Add(Variant(), "1,5"), "1,5 String"},
      {Multiply(Variant(), Variant()), "0 Integer"},
      {Multiply(Cur(1), 0.00001), "0,00001 Double"},
      {Multiply(0.5, Cur(3)), "1,5 Double"},
      {Multiply(Cur(2), S(0.25f)), "0,5 Double"},
      {Multiply(Variant::Date(2.0), Cur(2)), "4 Double"},
      {Multiply(Cur(2), "1,5"), "3 Double"},
      {Multiply(Cur(2), I(3)), "6 Currency"},
      {Multiply(Cur(2), true), "-2 Currency"},
      {Multiply(Cur(2), Dec("0,5")), "1 Decimal"},
      {Add(Cur(1), 0.00001), "1 Currency"},  // a sum keeps the Currency
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.result), c.shown);
}

// Widened to Double, 0.1f is about 0.1000000015 and would be greater than 0.1, so the Double is
// narrowed to Single instead. The last case must not do this: 16777217 is 2 to the 24th plus 1,
// which a Single cannot hold, and narrowing would make both sides equal.
TEST_F(Operators, SingleComparesAtItsOwnPrecision) {
  struct Case {
    Variant a, b;
    int expected;
  } cases[] = {
      {S(0.1f), 0.1, 0},
      {0.1, S(0.1f), 0},
      {S(0.1f), Variant::Date(0.1), 0},
      {S(0.1f), 0.2, -1},
      {S(16777216.0f), 16777217, -1},  // beside a Long the Single is not narrowed
  };
  for (const Case& c : cases)
    EXPECT_EQ(Compare(c.a, c.b).AsInteger(), c.expected) << CStr(c.a) << " vs " << CStr(c.b);
}

TEST_F(Operators, UnaryFunctionsKeepTheKind) {
  struct Case {
    Variant result;
    const char* shown;
  } cases[] = {
      {Negate(I(-32768)), "32768 Long"},
      {Negate(INT32_MIN), "2147483648 Double"},
      {Negate(true), "1 Integer"},
      {Negate(B(5)), "-5 Integer"},
      {Negate(Variant()), "0 Integer"},
      {Negate("3"), "-3 Double"},
      {Negate(Cur(1.5)), "-1,5 Currency"},
      {Negate(Dec("0,1")), "-0,1 Decimal"},
      {Abs(I(-5)), "5 Integer"},
      {Abs(INT32_MIN), "2147483648 Double"},
      {Abs(true), "1 Integer"},
      {Abs("-2,5"), "2,5 Double"},
      {Fix(-2.5), "-2 Double"},
      {Int(-2.5), "-3 Double"},
      {Int(S(2.5f)), "2 Single"},
      {Int(Cur(-2.5)), "-3 Currency"},
      {Fix(Dec("-2,5")), "-2 Decimal"},
      {Int(Dec("-2,5")), "-3 Decimal"},
      {Int(Variant::Date(46027.75)), "05.01.2026 Date"},
      {Sgn(-0.1), "-1 Integer"},
      {Sgn(Variant()), "0 Integer"},
      {Sgn(Dec("0,5")), "1 Integer"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.result), c.shown);
  for (auto f : {Negate, Abs, Fix, Int, Sgn}) EXPECT_TRUE(f(Variant::Null()).IsNull());
  EXPECT_EQ(ErrorOf([] { Negate("x"); }), 13);
  // The lowest Currency has no positive counterpart, and unlike a Long it is not widened, so it
  // overflows.
  EXPECT_EQ(ErrorOf([] { Abs(Variant::CurrencyFromScaled(INT64_MIN)); }), 6);
}

// Halves go to the even neighbour, unlike in Format: 2.5 gives 2 and 3.5 gives 4. The half is
// judged on the decimal digits, not the stored binary value, so 2.675 counts as a true half and
// goes to 2,68. Integer, Single, Currency and Decimal keep their kind, a text becomes a Double and
// Empty an Integer.
TEST_F(Operators, RoundHalfToEven) {
  struct Case {
    Variant value;
    int digits;
    const char* shown;
  } cases[] = {
      {2.5, 0, "2 Double"},
      {3.5, 0, "4 Double"},
      {-2.5, 0, "-2 Double"},
      {0.125, 2, "0,12 Double"},
      {0.135, 2, "0,14 Double"},
      {2.675, 2, "2,68 Double"},
      {1e20, 2, "1E+20 Double"},
      {Cur(2.345), 2, "2,34 Currency"},
      {Dec("2,345"), 2, "2,34 Decimal"},
      {I(7), 0, "7 Integer"},
      {"2,5", 0, "2 Double"},
      {Variant(), 0, "0 Integer"},
      {S(1.25f), 1, "1,2 Single"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(Round(c.value, c.digits)), c.shown);
  EXPECT_TRUE(Round(Variant::Null()).IsNull());
  EXPECT_EQ(ErrorOf([] { Round(1.5, -1); }), 5);
}

}  // namespace

/*
 * Checks how values change kind: the rounding, the text forms, the reading of numbers and dates
 * from text, and the error numbers raised when a conversion fails. The fixtures hold a
 * PinnedRuntime built for German or English, and the conversions take their decimal sign, date
 * order and names from that locale, so one text can mean different values in the two fixtures.
 * Many tests run a table of cases through one conversion and label a failing row with its input.
 * Expected dates are built from calendar parts, and expected failures run inside ErrorOf, which
 * hands back the raised number for comparison.
 */
#include "platform/automation/Convert.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/OleDate.h"
#include "support/pinned_runtime.h"
#include "support/error_of.h"

namespace {

using nrvtest::ErrorOf;

using namespace platform::automation;

// Builds the expected OLE date, a count of days from 30 December 1899 with the time as a fraction.
// Leaving out the time gives midnight, and At(1899, 12, 30, h) is a bare time because its day
// count is zero.
double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return OleDateFromParts(DateParts{y, mo, d, h, mi, s, 0});
}

// Reads the Decimal from text so that no digit is lost in a Double on the way. The text follows
// the current locale, so the German tests write a decimal comma.
Variant Dec(const char* text) { return Variant(CDec(Variant(text))); }

// An object whose default member answers a fixed value.
class WithDefault : public Dispatch {
 public:
  explicit WithDefault(Variant value) : value_(std::move(value)) {}
  Variant Invoke(std::string_view name, InvokeKind kind, Args& args) override {
    // The empty name stands for the default member. Other names and kinds go to the base class,
    // which knows no members and raises 438.
    if (name.empty() && kind == InvokeKind::PropertyGet) return value_;
    return Dispatch::Invoke(name, kind, args);
  }

 private:
  Variant value_;
};

// The runtime stays private here because no German test has to move the clock or change the locale
// itself.
class ConvertGerman : public ::testing::Test {
  nrvtest::PinnedRuntime pinned_{Locale::German()};
};
class ConvertEnglish : public ::testing::Test {
 protected:
  // Protected, as LooseDateAndTimeTexts moves the clock through it.
  nrvtest::PinnedRuntime pinned_{Locale::English()};
};

// A value exactly halfway goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while
// 2.5000001 is past the half and gives 3. The rule is the same for text, Currency and Decimal.
// Currency counts ten-thousandths, so 25000 is 2.5, and the date 1 January 1900 18:00 is 2.75,
// which gives 3.
TEST_F(ConvertGerman, WholeNumbersRoundHalfToEven) {
  struct Case {
    Variant value;
    std::int32_t expected;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {0.5, 0},
      {1.5, 2},
      {2.5000001, 3},
      {true, -1},
      {false, 0},
      {Variant(), 0},
      {"2,5", 2},
      {" 7 ", 7},
      {"&H10", 16},
      {Variant(Currency{25000}), 2},
      {Dec("3,5"), 4},
      {Variant::Date(At(1900, 1, 1, 18)), 3},
  };
  for (const Case& c : cases) EXPECT_EQ(CLng(c.value), c.expected) << CStr(c.value);
  EXPECT_EQ(CInt(Variant(1.5)), 2);
  // Rounding comes before the range check: -32768.5 lies outside the Integer range, but its even
  // neighbour -32768 fits.
  EXPECT_EQ(CInt(Variant(-32768.5)), -32768);
  EXPECT_EQ(CByte(Variant(254.5)), 254);
}

// The numbers are 6 for overflow, 13 for a type mismatch, 94 for an invalid use of Null and 91 for
// an object variable that is not set. 32767.5 overflows because its even neighbour is 32768, one
// past the largest Integer. The Currency and Decimal texts are each one unit past the largest
// value of their kind.
TEST_F(ConvertGerman, ConversionErrors) {
  struct Case {
    const char* what;
    // Wrapped in a function so that the conversion raises inside ErrorOf and not while the table
    // is being built.
    std::function<void()> f;
    int number;
  } cases[] = {
      {"CInt overflow after rounding", [] { CInt(Variant(32767.5)); }, 6},
      {"CByte negative", [] { CByte(Variant(-1)); }, 6},
      {"CLng beyond Long", [] { CLng(Variant(2147483648.0)); }, 6},
      {"CSng beyond Single", [] { CSng(Variant(1e300)); }, 6},
      {"CCur beyond Currency", [] { CCur(Variant("922337203685477,5808")); }, 6},
      {"CDec beyond Decimal", [] { CDec(Variant("79228162514264337593543950336")); }, 6},
      {"CDbl beyond Double", [] { CDbl(Variant("1E400")); }, 6},
      {"CDate beyond year 9999", [] { CDate(Variant(3e6)); }, 6},
      {"CLng of a word", [] { CLng(Variant("abc")); }, 13},
      {"CDbl of the empty text", [] { CDbl(Variant("")); }, 13},
      {"CDbl with two decimal signs", [] { CDbl(Variant("1,2,3")); }, 13},
      {"CDbl with a thousands separator after the decimal sign", [] { CDbl(Variant("1,2.3")); },
       13},
      {"CBool of a word", [] { CBool(Variant("yes")); }, 13},
      {"CLng of an array", [] { CLng(Variant(SafeArray::Of({1}))); }, 13},
      {"CDate of a word", [] { CDate(Variant("abc")); }, 13},
      {"CStr of Null", [] { CStr(Variant::Null()); }, 94},
      {"CLng of Null", [] { CLng(Variant::Null()); }, 94},
      {"CDate of Null", [] { CDate(Variant::Null()); }, 94},
      {"CStr of Nothing", [] { CStr(Variant::Nothing()); }, 91},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.f), c.number) << c.what;
}

// A Double shows at most 15 significant digits, which turns 0.1 + 0.2 into 0,3 and rounds the 16
// digits of 1234567890123456 to 1,23456789012346E+15. A Single shows seven. A Decimal keeps its
// digits but drops trailing zeros, so 0,10 becomes 0,1. Currency{-1} is minus one ten-thousandth.
// An error value shows the low 16 bits of its code, here 5.
TEST_F(ConvertGerman, TextOfValues) {
  struct Case {
    Variant value;
    const char* text;
  } cases[] = {
      {true, "True"},
      {false, "False"},
      {Variant(), ""},
      {Variant::Integer(-5), "-5"},
      {Variant::Byte(255), "255"},
      {2.1, "2,1"},
      {0.1 + 0.2, "0,3"},
      {-0.5, "-0,5"},
      {1e20, "1E+20"},
      {1e-5, "0,00001"},
      {0.0001, "0,0001"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1,23456789012346E+15"},
      {1.0 / 3.0, "0,333333333333333"},
      {Variant::Single(0.1f), "0,1"},
      {Variant::Single(1.0f / 3.0f), "0,3333333"},
      {Variant(Currency{15000}), "1,5"},
      {Variant(Currency{-1}), "-0,0001"},
      {Dec("1234567890123456789012345678"), "1234567890123456789012345678"},
      {Dec("0,10"), "0,1"},
      {Variant(ErrorValue{static_cast<std::int32_t>(0x800A0005u)}), "Error 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(CStr(c.value), c.text);
}

// 5.6789E-11 is the last plain row of its series: its first digit stands at place 11 and its fifth
// at place 15, the limit for a Double. 999999999999999 has 15 digits and stays plain, while 1e15
// needs 16. 654322.25f is exact in a Single, so it is a true half, and rounding to even would give
// 654322.2. 9999999.5f is already 10000000 when stored, since a Single of that size has no room
// for a fraction.
TEST_F(ConvertEnglish, TextOfFloatingNumbers) {
  struct Case {
    Variant value;
    const char* text;
  } cases[] = {
      // Plain decimals down to the fifth place, and below it while the digits end within as many
      // places after the point as the kind has significant digits (15, a Single 7); E-notation
      // beyond.
      {5.6789E-05, "0.000056789"},
      {-1e-5, "-0.00001"},
      {0.000123456789012345, "0.000123456789012345"},
      {5.6789E-06, "0.0000056789"},
      {5.6789E-07, "0.00000056789"},
      {5.6789E-08, "0.000000056789"},
      {5.6789E-09, "0.0000000056789"},
      {5.6789E-10, "0.00000000056789"},
      {5.6789E-11, "0.000000000056789"},
      {-5.6789E-11, "-0.000000000056789"},
      {9.9999e-6, "0.0000099999"},
      {1e-6, "0.000001"},
      {-1.5e-300, "-1.5E-300"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E+15"},
      {123.456, "123.456"},
      // A Single rounds half away from zero at seven significant digits.
      {Variant::Single(654322.25f), "654322.3"},
      {Variant::Single(-654322.25f), "-654322.3"},
      {Variant::Single(0.00001f), "0.00001"},
      {Variant::Single(5E-06f), "0.000005"},
      {Variant::Single(12345678.0f), "1.234568E+07"},
      {Variant::Single(9999999.5f), "1E+07"},
  };
  for (const Case& c : cases) EXPECT_EQ(CStr(c.value), c.text);
}

// The values match rows of the German TextOfValues, so just the decimal sign may differ.
TEST_F(ConvertEnglish, TextUsesThePeriod) {
  EXPECT_EQ(CStr(Variant(2.1)), "2.1");
  EXPECT_EQ(CStr(Variant(0.1 + 0.2)), "0.3");
  EXPECT_EQ(CStr(Variant(Currency{15000})), "1.5");
}

// In German the period is the thousands separator, and the size of the groups is not checked, so
// "2.1" reads as 21. A minus behind the number or parentheses around it make it negative.
// Hexadecimal text that fits 16 bits is read as a signed Integer, so &HFFFF is -1, while &H10000
// needs more bits and gives 65536.
TEST_F(ConvertGerman, NumbersFromTextFollowTheLocale) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1.234,5", 1234.5}, {" 12 ", 12},     {"-3,5", -3.5}, {"3,5-", -3.5}, {"(2)", -2},
      {"1,5E3", 1500},     {"1,5e-1", 0.15}, {"2.1", 21},    {"&H10", 16},   {"&HFFFF", -1},
      {"&H10000", 65536},  {"&O17", 15},     {",5", 0.5},    {"5 €", 5},     {"+7", 7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CDbl(Variant(c.text)), c.value) << c.text;
}

// Comma and period swap their parts here: "2.1" is 2.1, where the German fixture reads 21.
TEST_F(ConvertEnglish, NumbersFromTextFollowTheLocale) {
  EXPECT_DOUBLE_EQ(CDbl(Variant("1,234.5")), 1234.5);
  EXPECT_DOUBLE_EQ(CDbl(Variant("2.1")), 2.1);
  EXPECT_DOUBLE_EQ(CDbl(Variant("$5")), 5);
}

// An Empty value counts as numeric, but empty or blank text does not. "1E400" has the form of a
// number and still fails because no Double can hold it. Dates are not numeric although they are
// stored as a number.
TEST_F(ConvertGerman, IsNumeric) {
  struct Case {
    Variant value;
    bool numeric;
  } cases[] = {
      {"&H10", true},
      {" 12 ", true},
      {"1.234,5", true},
      {"-1,5E2", true},
      {"", false},
      {" ", false},
      {"abc", false},
      {"12abc", false},
      {"1E400", false},
      {Variant(), true},
      {Variant::Null(), false},
      {true, true},
      {Variant(Currency{}), true},
      {Variant::Date(1.0), false},
      {Variant(SafeArray::Of({1})), false},
      {Variant::Missing(), false},
  };
  // The label is the kind and not the text, since CStr would raise 94 on the Null row.
  for (const Case& c : cases) EXPECT_EQ(IsNumeric(c.value), c.numeric) << VarTypeOf(c.value);
}

// The words True and False are read in any case, and other text has to be a number, which is true
// when it is not zero. 0.5 is true, so the value is tested as it is; rounding it to a whole number
// first would give 0 and False.
TEST_F(ConvertGerman, Booleans) {
  EXPECT_TRUE(CBool(Variant("True")));
  EXPECT_TRUE(CBool(Variant("tRUE")));
  EXPECT_FALSE(CBool(Variant("FALSE")));
  EXPECT_FALSE(CBool(Variant("0")));
  EXPECT_TRUE(CBool(Variant("-1")));
  EXPECT_TRUE(CBool(Variant(0.5)));
  EXPECT_FALSE(CBool(Variant()));
  // The Write # forms are read as written, in capitals.
  EXPECT_TRUE(CBool(Variant("#TRUE#")));
  EXPECT_FALSE(CBool(Variant("#FALSE#")));
  // Mixed or small letters between the number signs are refused, though the bare word "tRUE" is
  // accepted.
  EXPECT_EQ(ErrorOf([] { CBool(Variant("#False#")); }), 13);
  EXPECT_EQ(ErrorOf([] { CBool(Variant("#true#")); }), 13);
  // True is -1, with all bits set. In a Byte that leaves 255, whereas the number -1 raises
  // overflow in CByte.
  EXPECT_EQ(CByte(Variant(true)), 255);
  EXPECT_EQ(CInt(Variant(true)), -1);
  // Empty text is a type mismatch, unlike an Empty value, which is False. A form that lacks its
  // closing sign fails too.
  EXPECT_EQ(ErrorOf([] { CBool(Variant("")); }), 13);
  EXPECT_EQ(ErrorOf([] { CBool(Variant("#TRUE")); }), 13);
}

// Currency is a 64-bit count of ten-thousandths, so its limits are those of the integer. The 19
// digits of the limits do not fit a Double, so text has to reach Currency without passing through
// one.
TEST_F(ConvertGerman, CurrencyAndDecimalAreExact) {
  EXPECT_EQ(CCur(Variant("922337203685477,5807")).scaled, INT64_MAX);
  EXPECT_EQ(CCur(Variant("-922337203685477,5808")).scaled, INT64_MIN);
  EXPECT_EQ(CCur(Variant("0,00005")).scaled, 0);  // half to even
  // 0,00015 is 1.5 units and goes to the even 2, where 0,00005 is half a unit and goes to 0.
  EXPECT_EQ(CCur(Variant("0,00015")).scaled, 2);
  EXPECT_EQ(CCur(Variant(2.5)).scaled, 25000);
  // 1,23456 is 12345.6 units, which rounds to 12346.
  EXPECT_EQ(CCur(Dec("1,23456")).scaled, 12346);
  // A Double enters a Decimal with its 15 significant digits.
  EXPECT_EQ(CStr(Variant(CDec(Variant(0.1)))), "0,1");
  // The last of the 28 decimal places a Decimal can hold, and the sign, both survive the way to
  // text and back.
  EXPECT_EQ(CStr(Dec("-0,0000000000000000000000000001")), "-0,0000000000000000000000000001");
  // Beyond 29 digits the last ones are rounded away.
  EXPECT_EQ(CStr(Dec("1,23456789012345678901234567891")), "1,2345678901234567890123456789");
  // The largest Decimal; one more raises 6 in ConversionErrors.
  EXPECT_EQ(CStr(Dec("79228162514264337593543950335")), "79228162514264337593543950335");
  EXPECT_DOUBLE_EQ(CDbl(Dec("2,5")), 2.5);
  EXPECT_EQ(CCur(Variant(Dec("2,5"))).scaled, 25000);
}

// 922337203685476.0 in units is too large for a Double to hold exactly, as neighbouring Doubles
// are 1024 apart there, so the scaling must be done in exact arithmetic. The Double 0.00005 gives
// 1 because its binary value lies a little above the half, while the text "0,00005" is a true half
// and gives 0.
TEST_F(ConvertGerman, CurrencyOfFloatingValuesIsExact) {
  // The binary value itself, rounded half to even to four decimals.
  struct Case {
    Variant value;
    std::int64_t scaled;
  } cases[] = {
      {922337203685476.0, 9223372036854760000},
      {-922337203685477.5, -9223372036854775000},
      {2.5, 25000},
      {-0.00025, -3},  // the Double 0.00025 lies just above the half
      {0.00005, 1},
      {1e-300, 0},
      {Variant::Single(0.1f), 1000},
      {123456.78901, 1234567890},
  };
  for (const Case& c : cases) EXPECT_EQ(CCur(c.value).scaled, c.scaled) << CStr(c.value);
  // Doubles of this size are 0.125 apart, so the value is held as 922337203685477.625 and exceeds
  // the limit of 922337203685477.5807.
  EXPECT_EQ(ErrorOf([] { CCur(Variant(922337203685477.6)); }), 6);
  EXPECT_EQ(ErrorOf([] { CCur(Variant(-1e300)); }), 6);
}

// Val reads as much of the start of the text as forms a number and ignores the rest, and it gives
// 0 where there is none instead of raising an error. Blanks between digits are skipped, so "1 2 3"
// is 123. The German fixture shows that the locale has no say: "2,5" stops at the comma. A closing
// & makes &HFFFF a Long, 65535 instead of -1, and an "e" without digits is dropped.
TEST_F(ConvertGerman, ValReadsWithThePeriod) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"  12.5e2xyz", 1250},
      {"1 2 3", 123},
      {"2,5", 2},
      {"-.5", -0.5},
      {"&HFFFF", -1},
      {"&HFFFF&", 65535},
      {"&O17", 15},
      {"&H1G", 1},
      {"abc", 0},
      {"", 0},
      {"1e", 1},
      {"+4", 4},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

// The kind of the value sets the width of a negative number: -1 has four digits as an Integer and
// eight as a Long. Fractions are rounded half to even first, so 2.5 shows as 2.
TEST_F(ConvertGerman, HexAndOct) {
  EXPECT_EQ(Hex(Variant(255)), "FF");
  EXPECT_EQ(Hex(Variant::Integer(-1)), "FFFF");
  EXPECT_EQ(Hex(Variant(-1)), "FFFFFFFF");
  EXPECT_EQ(Hex(Variant(2.5)), "2");
  EXPECT_EQ(Hex(Variant()), "0");
  EXPECT_EQ(Oct(Variant(8)), "10");
  EXPECT_EQ(ErrorOf([] { Hex(Variant::Null()); }), 94);
}

// A time of midnight is left out, and so is the date when the day count is zero. When both are
// zero the time is shown, so the text is never empty.
TEST_F(ConvertGerman, GeneralDateText) {
  EXPECT_EQ(CStr(Variant::Date(At(2026, 1, 5, 14, 3, 27))), "05.01.2026 14:03:27");
  EXPECT_EQ(CStr(Variant::Date(At(2026, 1, 5))), "05.01.2026");
  EXPECT_EQ(CStr(Variant::Date(At(1899, 12, 30, 9, 5, 3))), "09:05:03");
  EXPECT_EQ(CStr(Variant::Date(0.0)), "00:00:00");
  // Below zero the whole part carries the sign while the fraction still counts forward from
  // midnight. This date is -1.25, which means 6:00 on the 29th and not 18:00 on the 28th.
  EXPECT_EQ(GeneralDateText(At(1899, 12, 29, 6)), "29.12.1899 06:00:00");
  // A year before 1000 shows without leading zeros; a picture's "yyyy" keeps four digits.
  EXPECT_EQ(CStr(Variant::Date(At(100, 1, 1))), "01.01.100");
  EXPECT_EQ(CStr(Variant::Date(At(999, 12, 31, 12))), "31.12.999 12:00:00");
  EXPECT_EQ(FormatDatePicture(At(100, 1, 1), "dd.MM.yyyy"), "01.01.0100");
}

// The English form uses a 12-hour clock without leading zeros for month, day and hour, and
// midnight shows as 12.
TEST_F(ConvertEnglish, GeneralDateText) {
  EXPECT_EQ(CStr(Variant::Date(At(2026, 1, 5, 14, 3, 27))), "1/5/2026 2:03:27 PM");
  EXPECT_EQ(CStr(Variant::Date(0.0)), "12:00:00 AM");
}

// The length of a run of letters picks the form, from the bare number to the full name. Case
// matters: M is the month and m the minute, H counts 24 hours and h twelve. Quoted text is copied,
// with a doubled quote giving one. An empty designator leaves the blank before it in place, hence
// "02 ".
TEST_F(ConvertGerman, DatePictures) {
  double d = At(2026, 1, 5, 14, 3, 27);
  struct Case {
    const char* picture;
    const char* text;
  } cases[] = {
      {"dd.MM.yyyy", "05.01.2026"},
      {"d.M.yy", "5.1.26"},
      {"y", "26"},
      {"dddd, d. MMMM yyyy", "Montag, 5. Januar 2026"},
      {"ddd MMM", "Mo Jan"},
      {"HH:mm:ss", "14:03:27"},
      {"h:m:s", "2:3:27"},
      {"hh tt", "02 "},  // the German locale has no AM/PM designators
      {"'Uhr' H", "Uhr 14"},
      {"'It''s' yyyy", "It's 2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDatePicture(d, c.picture), c.text) << c.picture;
  // Seconds round to the nearest.
  EXPECT_EQ(FormatDatePicture(d + 0.6 / 86400, "HH:mm:ss"), "14:03:28");
  // The short name comes from the locale and is not the first three letters of the long one.
  EXPECT_EQ(FormatDatePicture(At(2026, 3, 1), "MMMM MMM"), "März Mrz");
}

TEST_F(ConvertEnglish, DatePicturesUseTheLocaleNames) {
  double d = At(2026, 1, 5, 0, 30);
  EXPECT_EQ(FormatDatePicture(d, "dddd, MMMM d, yyyy"), "Monday, January 5, 2026");
  EXPECT_EQ(FormatDatePicture(d, "h:mm tt"), "12:30 AM");
  // Half a day moves 0:30 to 12:30, and a single t keeps the first letter of PM.
  EXPECT_EQ(FormatDatePicture(d + 0.5, "h:mm t"), "12:30 P");
}

// Text with a time alone gets day zero, 30 December 1899. The missing year of "5.1." comes from
// the pinned clock, which stands in 2026. The two-digit year 26 falls in the 2000s and 45 in the
// 1900s.
TEST_F(ConvertGerman, DatesFromText) {
  struct Case {
    const char* text;
    double date;
  } cases[] = {
      {"05.01.2026", At(2026, 1, 5)},
      {"5.1.2026", At(2026, 1, 5)},
      {"05.01.26", At(2026, 1, 5)},
      {"05.01.45", At(1945, 1, 5)},
      {"5.1.", At(2026, 1, 5)},  // the current year
      {"Montag, 5. Januar 2026", At(2026, 1, 5)},
      {"5. Jan. 2026", At(2026, 1, 5)},
      {"2026-01-05", At(2026, 1, 5)},
      {"2026-01-05 14:03:27", At(2026, 1, 5, 14, 3, 27)},
      {"2026-01-05T14:03", At(2026, 1, 5, 14, 3)},
      {"05.01.2026 14:03", At(2026, 1, 5, 14, 3)},
      {"14:03:27", At(1899, 12, 30, 14, 3, 27)},
      {"29.02.2024", At(2024, 2, 29)},
  };
  // IsDate has to agree with CDate in both loops: true where the text converts, false where CDate
  // raises 13.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CDate(Variant(c.text)), c.date) << c.text;
    EXPECT_TRUE(IsDate(Variant(c.text))) << c.text;
  }
  // Days that the month does not have are refused and not carried over. A single number such as
  // "12" is no date, nor is "1,5", although it reads as a number.
  for (const char* text :
       {"31.02.2026", "29.02.2025", "abc", "", "25:00", "12", "05.01.2026 abc", "1.2.3.4", "1,5"}) {
    EXPECT_EQ(ErrorOf([&] { CDate(Variant(text)); }), 13) << text;
    EXPECT_FALSE(IsDate(Variant(text))) << text;
  }
  EXPECT_TRUE(IsDate(Variant::Date(5.0)));
  // CDate does take numbers, but IsDate is false for a plain one.
  EXPECT_FALSE(IsDate(Variant(5)));
  // True is -1, the day before day zero.
  EXPECT_DOUBLE_EQ(CDate(Variant(true)), -1.0);
}

TEST_F(ConvertEnglish, DatesFromText) {
  EXPECT_DOUBLE_EQ(CDate(Variant("1/5/2026")), At(2026, 1, 5));
  EXPECT_DOUBLE_EQ(CDate(Variant("1/5/2026 2:03:27 PM")), At(2026, 1, 5, 14, 3, 27));
  EXPECT_DOUBLE_EQ(CDate(Variant("12:00 AM")), 0.0);
  // The designator makes a lone hour a time, where a lone number would be no date.
  EXPECT_DOUBLE_EQ(CDate(Variant("3 PM")), At(1899, 12, 30, 15));
  EXPECT_DOUBLE_EQ(CDate(Variant("Monday, January 5, 2026")), At(2026, 1, 5));
  // A day and month that cannot stand in the locale's order are read the other way round.
  EXPECT_DOUBLE_EQ(CDate(Variant("13/1/2026")), At(2026, 1, 13));
}

// "14 2 3" cannot be month-day-year, since there is no month 14, so it is read as year-month-day,
// 3 February 2014. "30 2" fails as a month and day in both orders, as February has no day 30, so
// it becomes February 1930 with day 1. "0.40" is forty minutes past midnight and not a fraction of
// a day.
TEST_F(ConvertEnglish, LooseDateAndTimeTexts) {
  // Beside "/" as the date separator a "." separates the parts of a time. Date numbers are tried in
  // the locale's order, then year-month-day, year-day-month and day-month-year; two of them are a
  // month and day of the current year, else a month and year. A time stands before or after the
  // date numbers, never between them.
  struct Case {
    const char* text;
    double date;
  } cases[] = {
      {"0.1", At(1899, 12, 30, 0, 1)},
      {"0.1.0", At(1899, 12, 30, 0, 1)},
      {"0.40", At(1899, 12, 30, 0, 40)},
      {"2.5", At(1899, 12, 30, 2, 5)},
      {"1.5.2", At(1899, 12, 30, 1, 5, 2)},
      {"14 2 3", At(2014, 2, 3)},
      {"1.2 3 4", At(2026, 3, 4, 1, 2)},
      {"3 4 1.2", At(2026, 3, 4, 1, 2)},
      {"1.2.3 4 5", At(2026, 4, 5, 1, 2, 3)},
      {"1.2 3 4 5", At(2005, 3, 4, 1, 2)},
      {"1 2 3 4.5", At(2003, 1, 2, 4, 5)},
      {"1.2.3 4 5 6", At(2006, 4, 5, 1, 2, 3)},
      {"1 2 3 4.5.6", At(2003, 1, 2, 4, 5, 6)},
      {"6/30/2011\xE3\x80\x80"
       "1:20:34",
       At(2011, 6, 30, 1, 20, 34)},  // U+3000, the ideographic space
      {"30 2", At(1930, 2, 1)},      // two-digit years from 30 on fall in the 1900s
      {"2 30", At(1930, 2, 1)},
      {"32 2 3", At(1932, 2, 3)},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CDate(Variant(c.text)), c.date) << c.text;
  // "2 am" stands between the date numbers 1 and 3, so the text is refused.
  EXPECT_EQ(ErrorOf([] { CDate(Variant("1 2 am 3")); }), 13);
  // The current year is the clock's.
  pinned_.Clock().SetUtcMicros(INT64_C(1924992000) * 1000000);  // 1 January 2031
  // The same text gave 2026 in the table, so the year is looked up at the time of the conversion.
  EXPECT_DOUBLE_EQ(CDate(Variant("1.2 3 4")), At(2031, 3, 4, 1, 2));
}

// "0:30 PM" gains twelve hours and becomes 12:30, while "13:00 PM" stays 13:00.
TEST_F(ConvertEnglish, HoursWithDesignators) {
  // Hours 0 to 11 fall on the designator's half of the day, 12 AM is midnight, and an hour past 12
  // already names its half.
  struct Case {
    const char* text;
    int hour, minute;
  } cases[] = {
      {"00:30 AM", 0, 30},  {"0:30 PM", 12, 30}, {"12:30 AM", 0, 30},  {"12:30 PM", 12, 30},
      {"11:59 PM", 23, 59}, {"13:00 PM", 13, 0}, {"23:15 PM", 23, 15}, {"00 PM", 12, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CDate(Variant(c.text)), At(1899, 12, 30, c.hour, c.minute)) << c.text;
  // The designator does not widen the ranges: hour 24 and minute 60 are refused and not carried
  // over.
  for (const char* text : {"24:00 PM", "12:60 AM"})
    EXPECT_EQ(ErrorOf([&] { CDate(Variant(text)); }), 13) << text;
}

TEST_F(ConvertGerman, ConvertToKinds) {
  Variant l = ConvertTo(Variant("12"), VarType::Long);
  EXPECT_EQ(VarTypeOf(l), 3);
  EXPECT_EQ(l.AsLong(), 12);
  EXPECT_EQ(ConvertTo(Variant(2.5), VarType::Integer).AsInteger(), 2);
  EXPECT_EQ(ConvertTo(Variant(), VarType::String).AsString(), "");
  EXPECT_EQ(ConvertTo(Variant(1.5), VarType::String).AsString(), "1,5");
  EXPECT_EQ(ConvertTo(Variant("05.01.2026"), VarType::Date).AsDate(), At(2026, 1, 5));
  // The Double 0.1 enters with 15 significant digits, so it equals the Decimal read from text and
  // shows no binary remainder.
  EXPECT_EQ(ConvertTo(Variant(0.1), VarType::Decimal).AsDecimal(), CDec(Variant("0,1")));
  // Null passes through unchanged when the target is a Variant, but a typed target cannot hold it
  // and raises 94.
  EXPECT_TRUE(ConvertTo(Variant::Null(), VarType::Variant).IsNull());
  EXPECT_EQ(ErrorOf([] { ConvertTo(Variant::Null(), VarType::Long); }), 94);
  EXPECT_EQ(ErrorOf([] { ConvertTo(Variant(5), VarType::Object); }), 13);
}

// The object is first replaced by the value of its default member, and that value is then
// converted by the usual rules: the text "42" gives the number 42.
TEST_F(ConvertGerman, ObjectsConvertThroughTheirDefaultMember) {
  Variant o(ObjectRef(std::make_shared<WithDefault>(Variant("42"))));
  EXPECT_EQ(CStr(o), "42");
  EXPECT_EQ(CLng(o), 42);
  // A bare Dispatch has no default member, so the conversion ends with the 438 of the failed call.
  Variant none(ObjectRef(std::make_shared<Dispatch>()));
  EXPECT_EQ(ErrorOf([&] { CStr(none); }), 438);
}

}  // namespace

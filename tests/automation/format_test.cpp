// Format and the FormatNumber family under the German and English locales.
#include "platform/automation/Format.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/OleDate.h"
#include "support/pinned_runtime.h"
#include "support/error_of.h"

namespace {

using nrvtest::ErrorOf;

using namespace platform::automation;
using nrvtest::PinnedRuntime;

// Builds a Date variant from calendar parts. Without a time it is midnight, a whole day number.
Variant At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millis = 0) {
  return Variant::Date(OleDateFromParts({year, month, day, hour, minute, second, millis}));
}

// Saturday, 7 March 2026, 14:05:09.
const Variant kSaturday = At(2026, 3, 7, 14, 5, 9);

// One value and pattern with the text expected under each locale.
struct Case {
  Variant value;
  const char* pattern;
  const char* german;
  const char* english;  // nullptr: same as German
};

// Formats each case under both locales and names locale and pattern on failure, as the failing
// line is the same for the whole table.
void ExpectCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    {
      // The inner block ends the German runtime before the English one is set up.
      PinnedRuntime pinned(Locale::German());
      EXPECT_EQ(Format(c.value, c.pattern), c.german) << "German, pattern " << c.pattern;
    }
    PinnedRuntime pinned(Locale::English());
    EXPECT_EQ(Format(c.value, c.pattern), c.english ? c.english : c.german)
        << "English, pattern " << c.pattern;
  }
}

// "0" shows a digit in any case, "#" only a significant one. Scaling comes before rounding:
// 1234567 with one trailing comma is 1234.567, rounds to 1235 and is then grouped as 1.235.
// Rounding can add a digit, as 999.996 becomes 1.000,00. In binary 1.005 lies just below the half,
// so rounding the stored value directly would give 1,00 instead of 1,01.
TEST(Format, DigitPlaceholdersPointAndGrouping) {
  ExpectCases({
      {1234.5, "#,##0.00", "1.234,50", "1,234.50"},
      {1234567.891, "#,##0.0", "1.234.567,9", "1,234,567.9"},
      {0, "###0.###", "0,", "0."},  // the point shows even without digits after it
      {0, "#.0", ",0", ".0"},
      {0.5, "#.##", ",5", ".5"},
      {2.1, "0.0", "2,1", "2.1"},
      {8, "000", "008", nullptr},
      {42, "0000", "0042", nullptr},
      {123456, "00", "123456", nullptr},  // digits beyond the placeholders all show
      {0.4, "#", "", nullptr},
      {0.5, "#", "1", nullptr},  // halves round away from zero
      {2.5, "0", "3", nullptr},
      {-2.5, "0", "-3", nullptr},
      {1.005, "0.00", "1,01", "1.01"},  // rounded on the 15 significant digits
      {2.675, "0.00", "2,68", "2.68"},
      {1.5, "0.0#", "1,5", "1.5"},
      {1.25, "0.0#", "1,25", "1.25"},
      {999.996, "#,##0.00", "1.000,00", "1,000.00"},
      {1234567, "#,##0,", "1.235", "1,235"},  // a comma before the point scales by 1000
      {1234567, "0,,", "1", nullptr},
      {0.256, "0.0%", "25,6%", "25.6%"},
      {1234.5, ".00", "1234,50", "1234.50"},
  });
}

// In "#0#" with 0 the first "#" shows nothing, the "0" shows its zero and the "#" after it then
// shows one too, which gives "00". In "#, ##0" the last three digits of 1234567 take "##0" and the
// rest pile up at the first "#", so the blank lands between 1.234. and 567. An exponent of 0 under
// "##" leaves nothing after the sign.
TEST(Format, DigitRunsAsTheRuntimeLaysThemOut) {
  ExpectCases({
      // After a shown digit a "#" in the integer part shows its zero.
      {0, "0#", "00", nullptr},
      {0.5, "0#.0", "00,5", "00.5"},
      {5, "0###", "0005", nullptr},
      {0, "#0#", "00", nullptr},
      {0, "##", "", nullptr},
      // The separator of a comma followed by blanks stands where the comma stands.
      {1234567, "#, ##0", "1.234. 567", "1,234, 567"},
      {1234, "0,  000", "1.  234", "1,  234"},
      // In an exponent "#" shows no zero of its own, wherever it stands: the exponent has as many
      // digits as it needs, at least one for each "0".
      {1.5, "0.0E+##", "1,5E+", "1.5E+"},
      {150000, "0.0E+##", "1,5E+5", "1.5E+5"},
      {1.5, "0.0E+#0", "1,5E+0", "1.5E+0"},
      {1.5e-12, "0.0E-##", "1,5E-12", "1.5E-12"},
      {1.7, "0.0000e+0#", "1,7000e+0", "1.7000e+0"},
      {29.123456789, "0.#####E-#0#0", "2,91235E01", "2.91235E01"},
      {29.123456789, "0.#####E-0#0#", "2,91235E01", "2.91235E01"},
  });
}

// The scaled Currency 12345678 is 1234.5678, which rounds to 1234,568. A Single is formatted from
// its own digits: widened to Double, 0.1f would show 0,100000001 here. True counts as -1 and a
// Date as its day number.
TEST(Format, ValueKindsUnderNumberPatterns) {
  ExpectCases({
      {"12", "0.00", "12,00", "12.00"},  // a text that reads as a number is formatted as one
      {"abc", "0.00", "abc", nullptr},   // any other text comes back unchanged
      {"", "0.00", "", nullptr},
      {Variant(), "0.00", "0,00", "0.00"},  // Empty is 0
      {true, "0", "-1", nullptr},
      {Variant::CurrencyFromScaled(12345678), "0.000", "1234,568", "1234.568"},
      {Variant::Single(0.1f), "0.000000000", "0,100000000", "0.100000000"},
      {Variant::Date(46027.375), "0.000", "46027,375", "46027.375"},
      {Variant::Integer(-7), "00", "-07", nullptr},
  });
  // Texts are read under the current locale, so these two cases hold for German only and stay out
  // of the table.
  PinnedRuntime pinned(Locale::German());
  EXPECT_EQ(Format("1,5", "0.00"), "1,50");         // read under the locale
  EXPECT_EQ(Format("07.03.2026", "yyyy"), "2026");  // a text that reads as a date serves as one
}

// Sections stand in the order positive, negative, zero, Null. An empty zero section falls back to
// the first one, as the empty negative one does: 0 under "0;-0;" shows 0. Null without a section
// of its own gives an empty text. A section may hold only literals, so -5 can show as a;b.
TEST(Format, SectionsAndLiterals) {
  ExpectCases({
      {5, "0;(0)", "5", nullptr},
      {-5, "0;(0)", "(5)", nullptr},  // the negative section shows no sign of its own
      {0, "0;(0)", "0", nullptr},
      {0, "0.0;(0.0);\"null\"", "null", nullptr},
      {-5, "0;;\"z\"", "-5", nullptr},  // an empty negative section falls back to the first
      {0, "0;-0;", "0", nullptr},
      {Variant::Null(), "0;-0;0;\"leer\"", "leer", nullptr},
      {Variant::Null(), "0.00", "", nullptr},
      {5, "$0.00", "$5,00", "$5.00"},
      {5, "\"Stück: \"0", "Stück: 5", nullptr},
      {5, "\\A 0 \\€", "A 5 €", nullptr},
      {7, "+0 (x)", "+7 (x)", nullptr},
      {5, "0;\"a;b\"", "5", nullptr},  // a quoted ";" separates nothing
      {-5, "0;\"a;b\"", "a;b", nullptr},
  });
}

// The mantissa gets as many integer digits as there are placeholders before the point: 1234.5 is
// 12,3E+02 under "00.0E+00". "E+" shows the sign of every exponent, "E-" only a minus, hence
// 1,2E03 but 1,2E-04.
TEST(Format, Scientific) {
  ExpectCases({
      {1234.5, "0.00E+00", "1,23E+03", "1.23E+03"},
      {1234.5, "0.00e+00", "1,23e+03", "1.23e+03"},
      {0.00012, "0.0E-00", "1,2E-04", "1.2E-04"},
      {1234.5, "0.0E-00", "1,2E03", "1.2E03"},
      {12345, "0E+0", "1E+4", nullptr},
      {99999, "0.0E+00", "1,0E+05", "1.0E+05"},  // 9.9999 rounds up into the next power
      {1234.5, "00.0E+00", "12,3E+02", "12.3E+02"},
      {0, "0.00E+00", "0,00E+00", "0.00E+00"},
      {-0.5, "0.0E+00", "-5,0E-01", "-5.0E-01"},
  });
}

// Placeholders fill from the right unless "!" turns the direction. Where no character is left, "@"
// shows a blank and "&" nothing: "abc" in "&&-&&" leaves the first place empty and gives a-bc. The
// second section serves both the empty text and Null. Changing case covers umlauts too.
TEST(Format, TextPlaceholders) {
  ExpectCases({
      {"ab", "@@@@", "  ab", nullptr},
      {"ab", "!@@@@", "ab  ", nullptr},
      {"ab", "&&&&", "ab", nullptr},
      {"abcdef", "@@@", "abcdef", nullptr},  // no character is dropped
      {"abc", "&&-&&", "a-bc", nullptr},
      {"abc", ">", "ABC", nullptr},
      {"Müller", ">@", "MÜLLER", nullptr},
      {"ABC", "<@@@", "abc", nullptr},
      {"", "@;\"leer\"", "leer", nullptr},
      {Variant::Null(), "@;\"leer\"", "leer", nullptr},
      {Variant::Null(), "@", "", nullptr},
      {123, "@@@@@", "  123", nullptr},
      {"ab", "\\(@@@\\)", "( ab)", nullptr},
  });
}

// With "testing" in "\x@\x@" t and e take the two places and "sting" follows, which gives
// xtxesting. With fewer characters than places the fill from the right still holds: "ab" in "@-@@"
// gives a blank, the dash and ab.
TEST(Format, TextLongerThanItsPlaceholders) {
  // The characters fill the placeholders in order and the rest follows the whole section,
  // whichever way the section fills; the first case marker of a section wins.
  ExpectCases({
      {"testing", "\\x@\\x@", "xtxesting", nullptr},
      {"testing", "@\\x", "txesting", nullptr},
      {"testing", "!\\x@\\x@", "xtxesting", nullptr},
      {"abcdef", "@-@@", "a-bcdef", nullptr},
      {"abcd", "&-&&&", "a-bcd", nullptr},
      {"ab", "@-@@", " -ab", nullptr},
      {"AbC", "<>@@@", "abc", nullptr},
      {"AbC", "><", "ABC", nullptr},
  });
}

// "m" is the month unless an hour token comes before it, even with a literal between them, as in
// "hh\h mm"; "n" is the minute anywhere. "y" is the day of the year: 31 + 28 + 7 = 66. Fractions
// round to whole seconds before the fields are taken, so 23:59:59.7 on 31 December carries into
// the next year. German has no AM/PM designators, so "AMPM" leaves just the blank before it.
TEST(Format, DateTokens) {
  ExpectCases({
      {kSaturday, "dd.mm.yyyy", "07.03.2026", nullptr},
      {kSaturday, "hh:mm:ss", "14:05:09", nullptr},  // m after h is the minute
      {kSaturday, "yyyymmdd", "20260307", nullptr},
      {kSaturday, "hhmmss", "140509", nullptr},
      {kSaturday, "d/m/yy", "7.3.26", "7/3/26"},  // "/" is the locale's date separator
      {kSaturday, "DD/MM/YYYY", "07.03.2026", "07/03/2026"},
      {kSaturday, "ddd dddd", "Sa Samstag", "Sat Saturday"},
      {kSaturday, "mmm mmmm", "Mrz März", "Mar March"},
      {kSaturday, "mm", "03", nullptr},
      {kSaturday, "hh\\h mm", "14h 05", nullptr},
      {kSaturday, "q y", "1 66", nullptr},
      {kSaturday, "h:n:s", "14:5:9", nullptr},
      {kSaturday, "hh:nn AM/PM", "02:05 PM", nullptr},
      {kSaturday, "h am/pm", "2 pm", nullptr},
      {kSaturday, "h a/p", "2 p", nullptr},
      {At(2026, 3, 7, 0, 30), "h:nn A/P", "12:30 A", nullptr},
      {kSaturday, "hh:nn AMPM", "02:05 ", "02:05 PM"},  // the locale's designators
      {kSaturday, "ddddd", "07.03.2026", "3/7/2026"},
      {kSaturday, "dddddd", "Samstag, 7. März 2026", "Saturday, March 7, 2026"},
      {kSaturday, "ttttt", "14:05:09", "2:05:09 PM"},
      {kSaturday, "c", "07.03.2026 14:05:09", "3/7/2026 2:05:09 PM"},
      {kSaturday, "yyyy-mm-ddThh:nn:ss", "2026-03-07T14:05:09", nullptr},
      {kSaturday, "\"Datum: \"dd.mm.", "Datum: 07.03.", nullptr},
      {At(2026, 3, 7, 14, 5, 9, 600), "hh:nn:ss", "14:05:10", nullptr},  // whole seconds
      {At(2026, 12, 31, 23, 59, 59, 700), "dd.mm.yyyy hh:nn:ss", "01.01.2027 00:00:00", nullptr},
      {0.5, "hh:nn", "12:00", nullptr},  // a number serves as a date
      {"abc", "yyyy", "abc", nullptr},
      {Variant::Null(), "dd.mm.yyyy", "", nullptr},
  });
}

// The arguments after the pattern are the first day of the week and the rule for the first week of
// the year. The dates lie around New Year, where the rules differ; 1 January 2026 is a Thursday.
TEST(Format, WeekTokensFollowFirstDayAndWeek) {
  PinnedRuntime pinned;
  // Without an argument the week starts on Sunday, even under the German locale; with 2 it starts
  // on Monday.
  EXPECT_EQ(Format(kSaturday, "w"), "7");
  EXPECT_EQ(Format(kSaturday, "w", 2), "6");
  EXPECT_EQ(Format(kSaturday, "ww"), "10");
  EXPECT_EQ(Format(At(2026, 1, 3), "ww", 1, 1), "1");
  // 4 January 2026 is a Sunday and opens the second week, as the week of 1 January is the first.
  EXPECT_EQ(Format(At(2026, 1, 4), "ww", 1, 1), "2");
  // The week from Monday 29 December to this Sunday has four days in 2026, just enough to be its
  // first.
  EXPECT_EQ(Format(At(2026, 1, 4), "ww", 2, 2), "1");
  EXPECT_EQ(Format(At(2025, 12, 29), "ww", 2, 2), "1");  // belongs to the first week of 2026
  // A Friday: its week has only three days in 2027 and so still counts for 2026.
  EXPECT_EQ(Format(At(2027, 1, 1), "ww", 2, 2), "53");
  EXPECT_EQ(Format(At(2026, 1, 1), "ww", 2, 3), "52");   // before the first full week
  // Zeros take both settings from the locale, unlike leaving the arguments out.
  EXPECT_EQ(Format(At(2025, 12, 29), "ww", 0, 0), "1");  // German defaults: Monday, four days
}

// Names are matched without regard to case. The words of "Yes/No", "True/False" and "On/Off" stay
// English under both locales, and any number but 0 gives the first word. The currency layout, also
// for negative amounts, comes from the locale.
TEST(Format, NamedFormats) {
  const Variant date = kSaturday;
  ExpectCases({
      {1234.5, "General Number", "1234,5", "1234.5"},
      {1234.5, "Currency", "1.234,50 €", "$1,234.50"},
      {-1234.5, "Currency", "-1.234,50 €", "($1,234.50)"},
      {1234.5, "Fixed", "1234,50", "1234.50"},
      {1234.5, "Standard", "1.234,50", "1,234.50"},
      {0.256, "Percent", "25,60%", "25.60%"},
      {1234.5, "Scientific", "1,23E+03", "1.23E+03"},
      {0, "Yes/No", "No", nullptr},
      {5, "Yes/No", "Yes", nullptr},
      {0, "True/False", "False", nullptr},
      {-1, "On/Off", "On", nullptr},
      {date, "General Date", "07.03.2026 14:05:09", "3/7/2026 2:05:09 PM"},
      {date, "Long Date", "Samstag, 7. März 2026", "Saturday, March 7, 2026"},
      {date, "Medium Date", "07-Mrz-26", "07-Mar-26"},
      {date, "Short Date", "07.03.2026", "3/7/2026"},
      {date, "short date", "07.03.2026", "3/7/2026"},
      {date, "Long Time", "14:05:09", "2:05:09 PM"},
      {date, "Medium Time", "14:05", "02:05 PM"},
      {date, "Short Time", "14:05", nullptr},
      {"abc", "Standard", "abc", nullptr},
      {Variant::Null(), "Short Date", "", nullptr},
  });
}

// Numbers and dates follow the locale, while True stays English. Empty and Null both give an empty
// text.
TEST(Format, NoPatternGivesTheTextOfTheValue) {
  ExpectCases({
      {1234.5, "", "1234,5", "1234.5"},
      {"text", "", "text", nullptr},
      {true, "", "True", nullptr},
      {Variant(), "", "", nullptr},
      {Variant::Null(), "", "", nullptr},
      {kSaturday, "", "07.03.2026 14:05:09", "3/7/2026 2:05:09 PM"},
  });
}

TEST(Format, LogAndDefinitionFilePatternsOnThePinnedClock) {
  PinnedRuntime pinned;  // Monday, 5 January 2026, 09:00:00 local
  const Variant now = Variant::Date(NowOleDate());
  EXPECT_EQ(Format(now, "dd.mm.yyyy"), "05.01.2026");
  EXPECT_EQ(Format(now, "hh:mm:ss"), "09:00:00");
  EXPECT_EQ(Format(now, "yyyymmdd"), "20260105");
  EXPECT_EQ(Format(now, "hhmmss"), "090000");
  // The mask leaves 8 as it is; the three zeros pad it to 008.
  EXPECT_EQ(Format(8 & 63, "000"), "008");
  EXPECT_EQ(Format(2.1, "0.0"), "2,1");
}

TEST(Format, Errors) {
  PinnedRuntime pinned;
  EXPECT_EQ(ErrorOf([] { Format(Variant(SafeArray::Of({1, 2})), "0"); }), err::kTypeMismatch);
  // 8 lies past the seven weekdays, and 4 in the next line past the three week rules used above.
  EXPECT_EQ(ErrorOf([] { Format(1, "0", 8); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { Format(1, "0", 1, 4); }), err::kInvalidProcedureCall);
}

// After the value come the digits, the leading zero, the parentheses for negatives and the
// grouping. vbUseDefault leaves a choice to the locale.
TEST(FormatNumber, DigitsLeadingZeroParenthesesAndGrouping) {
  PinnedRuntime pinned;
  EXPECT_EQ(FormatNumber(1234.5), "1.234,50");
  EXPECT_EQ(FormatNumber(-1234.5), "-1.234,50");
  EXPECT_EQ(FormatNumber(-1234.5, 2, vbUseDefault, vbTrue), "(1.234,50)");
  EXPECT_EQ(FormatNumber(0.5, 2, vbFalse), ",50");
  EXPECT_EQ(FormatNumber(0.5, 2, vbTrue), "0,50");
  // Halves round away from zero, as in Format.
  EXPECT_EQ(FormatNumber(1234.5, 0), "1.235");
  EXPECT_EQ(FormatNumber(1234.5, 3, vbUseDefault, vbUseDefault, vbFalse), "1234,500");
  EXPECT_EQ(FormatNumber("1234,5"), "1.234,50");
  EXPECT_EQ(FormatNumber(Variant()), "0,00");
  EXPECT_EQ(FormatPercent(0.256), "25,60%");
  EXPECT_EQ(FormatPercent(-0.256, 1, vbUseDefault, vbTrue), "(25,6%)");
  // The value is multiplied by 100 before rounding, and the result is grouped like any other
  // number.
  EXPECT_EQ(FormatPercent(12.5, 0), "1.250%");
  // Format returns such a text unchanged; here it is an error.
  EXPECT_EQ(ErrorOf([] { FormatNumber("abc"); }), err::kTypeMismatch);
  EXPECT_EQ(ErrorOf([] { FormatNumber(1, -3); }), err::kInvalidProcedureCall);

  // Switches the locale within the pinned runtime; the calls below pick it up at once.
  SetCurrentLocale(Locale::English());
  EXPECT_EQ(FormatNumber(1234567.891, 1), "1,234,567.9");
  EXPECT_EQ(FormatPercent(0.5, 0), "50%");
}

TEST(FormatCurrency, LocaleLayoutsAndParentheses) {
  PinnedRuntime pinned;
  EXPECT_EQ(FormatCurrency(1234.5), "1.234,50 €");
  EXPECT_EQ(FormatCurrency(-1234.5), "-1.234,50 €");
  // The symbol stays inside the parentheses.
  EXPECT_EQ(FormatCurrency(-1234.5, 0, vbUseDefault, vbTrue), "(1.235 €)");

  SetCurrentLocale(Locale::English());
  EXPECT_EQ(FormatCurrency(1234.5), "$1,234.50");
  EXPECT_EQ(FormatCurrency(-1234.5), "($1,234.50)");
  // English puts negative amounts in parentheses by default, so vbFalse is needed to get the minus
  // sign.
  EXPECT_EQ(FormatCurrency(-1234.5, 2, vbUseDefault, vbFalse), "-$1,234.50");
  EXPECT_EQ(FormatCurrency(0.5, 2, vbFalse), "$.50");
}

TEST(FormatDateTime, NamedFormats) {
  struct {
    int named;
    const char* german;
    const char* english;
  } cases[] = {
      {vbGeneralDate, "07.03.2026 14:05:09", "3/7/2026 2:05:09 PM"},
      {vbLongDate, "Samstag, 7. März 2026", "Saturday, March 7, 2026"},
      {vbShortDate, "07.03.2026", "3/7/2026"},
      {vbLongTime, "14:05:09", "2:05:09 PM"},
      {vbShortTime, "14:05", "14:05"},
  };
  for (const auto& c : cases) {
    // A fresh runtime for each case, because the body switches the locale to English further down.
    PinnedRuntime german(Locale::German());
    EXPECT_EQ(FormatDateTime(kSaturday, c.named), c.german);
    SetCurrentLocale(Locale::English());
    EXPECT_EQ(FormatDateTime(kSaturday, c.named), c.english);
  }
  PinnedRuntime pinned;
  EXPECT_EQ(FormatDateTime(At(2026, 3, 7)), "07.03.2026");  // no time, no time shown
  // A text is first read as a date under the pinned German locale.
  EXPECT_EQ(FormatDateTime("07.03.2026 14:05:09", vbShortTime), "14:05");
  // 5 is one past vbShortTime, the last named format.
  EXPECT_EQ(ErrorOf([] { FormatDateTime(kSaturday, 5); }), err::kInvalidProcedureCall);
}

}  // namespace

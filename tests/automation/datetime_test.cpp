// Date functions, date arithmetic and the clock functions on the pinned virtual clock.
#include "platform/automation/DateTime.h"

#include <gtest/gtest.h>

#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "support/pinned_runtime.h"
#include "support/error_of.h"

namespace {

using nrvtest::ErrorOf;

using namespace platform::automation;
using nrvtest::PinnedRuntime;

// Unlike a plain Double, the result carries the kind Date. Milliseconds can be given to test how
// parts are rounded.
Variant At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millis = 0) {
  return Variant::Date(OleDateFromParts({year, month, day, hour, minute, second, millis}));
}

// Turns a date into text of one fixed form, so that results are compared by their parts and not by
// binary fractions of a day. The minutes are nn, as mm is the month.
std::string Text(const Variant& date) { return Format(date, "yyyy-mm-dd hh:nn:ss"); }

// GoogleTest builds a new fixture for each test, so the tests start from the same moment.
class DateTimeTest : public ::testing::Test {
 protected:
  PinnedRuntime pinned_;  // Monday, 5 January 2026, 09:00:00 local, German locale
};

// Nine o'clock is 9/24 of a day, 0.375, and 9 * 3600 = 32400 seconds since midnight. The tick
// count starts at zero and follows the virtual clock.
TEST_F(DateTimeTest, ClockFunctionsReadThePinnedClock) {
  EXPECT_EQ(Now().Type(), VarType::Date);
  EXPECT_EQ(Text(Now()), "2026-01-05 09:00:00");
  EXPECT_EQ(Text(Date()), "2026-01-05 00:00:00");
  EXPECT_DOUBLE_EQ(Time().AsDate(), 0.375);
  EXPECT_FLOAT_EQ(Timer(), 32400.0f);
  EXPECT_EQ(GetTickCount(), 0u);

  // Now drops the 239 ms, and Timer cuts them to 0.23, where rounding would give 0.24.
  pinned_.Clock().AdvanceMillis(1239);
  EXPECT_EQ(Text(Now()), "2026-01-05 09:00:01");  // whole seconds
  EXPECT_FLOAT_EQ(Timer(), 32401.23f);            // hundredths
  EXPECT_EQ(GetTickCount(), 1239u);

  // Fifteen hours lead from 09:00:01.239 to 00:00:01.239 of the next day, where Timer starts again
  // from midnight.
  pinned_.Clock().AdvanceMillis(15LL * 3600 * 1000);  // past midnight
  EXPECT_EQ(Text(Now()), "2026-01-06 00:00:01");
  EXPECT_FLOAT_EQ(Timer(), 1.23f);
}

// Years 0 to 29 mean the 2000s and 30 to 99 the 1900s, settled before the months carry: year 99
// with month 13 is January 2000. Months carry next and days last, so month 25 of 2026 is January
// 2028, and its day 31 exists. Day 0 is the last day of the month before.
TEST_F(DateTimeTest, DateSerialCarriesMonthsAndDays) {
  struct {
    int year, month, day;
    const char* expected;
  } cases[] = {
      {2026, 13, 1, "2027-01-01"}, {2026, 0, 1, "2025-12-01"},   {2026, -1, 1, "2025-11-01"},
      {2026, 1, 0, "2025-12-31"},  {2026, 3, 0, "2026-02-28"},   {2024, 2, 30, "2024-03-01"},
      {2026, 1, -1, "2025-12-30"}, {2026, 25, 31, "2028-01-31"}, {26, 1, 5, "2026-01-05"},
      {29, 12, 31, "2029-12-31"},  {30, 1, 1, "1930-01-01"},     {99, 13, 1, "2000-01-01"},
      {100, 1, 1, "0100-01-01"},   {9999, 12, 31, "9999-12-31"},
  };
  for (const auto& c : cases) {
    const Variant date = DateSerial(c.year, c.month, c.day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", Year(date), Month(date), Day(date));
    EXPECT_STREQ(buffer, c.expected) << c.year << "/" << c.month << "/" << c.day;
  }
  // Dates outside the years 100 to 9999 are refused, and day 0 of January 100 falls in year 99.
  // 40000 fails earlier with an overflow, as it does not fit a 16-bit Integer.
  EXPECT_EQ(ErrorOf([] { DateSerial(10000, 1, 1); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { DateSerial(100, 1, 0); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { DateSerial(40000, 1, 1); }), err::kOverflow);
}

// The parts are added up with their signs, so 6 hours less 15 minutes is 05:45. Totals past a day
// move the date off 30 December 1899, forward for 25 hours and back for minus one minute.
TEST_F(DateTimeTest, TimeSerialCarriesIntoDays) {
  EXPECT_EQ(Text(TimeSerial(12 - 6, -15, 0)), "1899-12-30 05:45:00");
  EXPECT_EQ(Text(TimeSerial(25, 0, 0)), "1899-12-31 01:00:00");
  EXPECT_EQ(Text(TimeSerial(0, -1, 0)), "1899-12-29 23:59:00");
  EXPECT_EQ(Text(TimeSerial(0, 0, 3661)), "1899-12-30 01:01:01");
  EXPECT_DOUBLE_EQ(TimeSerial(18, 0, 0).AsDate(), 0.75);
  EXPECT_EQ(ErrorOf([] { TimeSerial(0, 0, 40000); }), err::kOverflow);
}

TEST_F(DateTimeTest, ValuesAndParts) {
  EXPECT_EQ(Text(DateValueOf("05.01.2026 10:30")), "2026-01-05 00:00:00");
  EXPECT_EQ(Format(TimeValueOf("05.01.2026 10:30"), "hh:nn:ss"), "10:30:00");
  // The stored value is -1.25, and its time is the fraction without the sign.
  EXPECT_DOUBLE_EQ(TimeValueOf(At(1899, 12, 29, 6)).AsDate(), 0.25);  // before 1899 too

  const Variant date = At(2026, 3, 7, 14, 5, 9);
  EXPECT_EQ(Year(date), 2026);
  EXPECT_EQ(Month(date), 3);
  EXPECT_EQ(Day(date), 7);
  EXPECT_EQ(Hour(date), 14);
  EXPECT_EQ(Minute(date), 5);
  EXPECT_EQ(Second(date), 9);
  EXPECT_EQ(Second(At(2026, 3, 7, 14, 5, 9, 600)), 10);  // rounded to the second
  // Rounding up the half second passes midnight, so the day changes with it.
  EXPECT_EQ(Day(At(2026, 3, 7, 23, 59, 59, 500)), 8);
  EXPECT_EQ(Year("07.03.2026"), 2026);
  EXPECT_EQ(ErrorOf([] { Year(Variant::Null()); }), err::kInvalidUseOfNull);
}

// The result counts from 1 at the chosen first day, which is Sunday unless given: Monday is 2, and
// 3 when the week starts on Saturday.
TEST_F(DateTimeTest, WeekdayCountsFromTheFirstDay) {
  const Variant monday = At(2026, 1, 5);
  EXPECT_EQ(Weekday(monday), 2);
  EXPECT_EQ(Weekday(monday, vbMonday), 1);
  EXPECT_EQ(Weekday(monday, vbSaturday), 3);
  EXPECT_EQ(Weekday(monday, vbUseSystemDayOfWeek), 1);  // German weeks begin on Monday
  // Day zero was a Saturday, so the day before it is a Friday even though its number is negative.
  EXPECT_EQ(Weekday(At(1899, 12, 29)), 6);
  EXPECT_EQ(ErrorOf([&] { Weekday(monday, 8); }), err::kInvalidProcedureCall);
}

// Adding months, quarters or years keeps the day but cuts it to the length of the target month: 31
// January plus one month is 28 February. The intervals d, y and w each add single days, and ww
// adds seven. The last row crosses day zero, where the result must be stored as about -1.79 and
// not as the plain difference -0.21.
TEST_F(DateTimeTest, DateAddByInterval) {
  struct {
    const char* interval;
    double number;
    Variant date;
    const char* expected;
  } cases[] = {
      {"m", 1, At(2026, 1, 31), "2026-02-28 00:00:00"},
      {"m", -2, At(2026, 3, 31, 8), "2026-01-31 08:00:00"},
      {"yyyy", 1, At(2024, 2, 29), "2025-02-28 00:00:00"},
      {"q", 1, At(2026, 1, 31), "2026-04-30 00:00:00"},
      {"d", -5, At(2026, 1, 3, 12), "2025-12-29 12:00:00"},
      {"y", 1, At(2026, 12, 31), "2027-01-01 00:00:00"},
      {"w", 1, At(2026, 1, 5), "2026-01-06 00:00:00"},
      {"ww", 2, At(2026, 1, 5), "2026-01-19 00:00:00"},
      {"h", 25, At(2026, 1, 5, 9), "2026-01-06 10:00:00"},
      {"n", -600, At(2026, 1, 5, 9), "2026-01-04 23:00:00"},
      {"s", 86401, At(2026, 1, 5), "2026-01-06 00:00:01"},
      {"D", 1.9, At(2026, 1, 5), "2026-01-06 00:00:00"},  // the fraction is dropped
      {"h", -10, At(1899, 12, 30, 5), "1899-12-29 19:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(DateAdd(c.interval, c.number, c.date)), c.expected)
        << c.interval << " " << c.number;
  }
  EXPECT_EQ(ErrorOf([] { DateAdd("x", 1, At(2026, 1, 5)); }), err::kInvalidProcedureCall);
  // The year would be 10026, past the last valid one.
  EXPECT_EQ(ErrorOf([] { DateAdd("yyyy", 8000, At(2026, 1, 5)); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { DateAdd("s", 1e15, At(2026, 1, 5)); }), err::kInvalidProcedureCall);
}

// Counts the boundaries passed and not the time elapsed: 23:00 to 01:00 is one day, and 10:59 to
// 11:00 one hour. The interval w counts whole spans of seven days, so 13 days give 1. The interval
// ww counts the first weekdays passed: from Saturday 3 to Sunday 4 January that is one for weeks
// starting on Sunday and none for Monday.
TEST_F(DateTimeTest, DateDiffCountsBoundaries) {
  struct {
    const char* interval;
    Variant from, to;
    int firstDay;
    std::int64_t expected;
  } cases[] = {
      {"d", At(2026, 1, 1, 23), At(2026, 1, 2, 1), 1, 1},
      {"d", At(2026, 1, 2), At(2026, 1, 1), 1, -1},
      {"h", At(2026, 1, 1, 10, 59), At(2026, 1, 1, 11, 0), 1, 1},
      {"n", At(2026, 1, 1, 10, 0, 59), At(2026, 1, 1, 10, 1, 0), 1, 1},
      {"s", At(2026, 1, 1), At(2026, 1, 2), 1, 86400},
      {"yyyy", At(2025, 12, 31), At(2026, 1, 1), 1, 1},
      {"m", At(2026, 1, 31), At(2026, 2, 1), 1, 1},
      {"q", At(2026, 3, 31), At(2026, 4, 1), 1, 1},
      {"w", At(2026, 1, 5), At(2026, 1, 18), 1, 1},
      {"ww", At(2026, 1, 3), At(2026, 1, 4), vbSunday, 1},
      {"ww", At(2026, 1, 3), At(2026, 1, 4), vbMonday, 0},
      {"ww", At(2026, 1, 4), At(2026, 1, 3), vbSunday, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateDiff(c.interval, c.from, c.to, c.firstDay), c.expected) << c.interval;
  }
}

// Day 66 is 31 + 28 + 7. By default week 1 is the one that holds 1 January, a Thursday in 2026, so
// Sunday the 4th already opens week 2.
TEST_F(DateTimeTest, DatePartAndWeeksOfTheYear) {
  const Variant date = At(2026, 3, 7, 14, 5, 9);
  EXPECT_EQ(DatePart("yyyy", date), 2026);
  EXPECT_EQ(DatePart("q", date), 1);
  EXPECT_EQ(DatePart("y", date), 66);
  EXPECT_EQ(DatePart("w", date), 7);
  EXPECT_EQ(DatePart("w", date, vbMonday), 6);
  EXPECT_EQ(DatePart("n", date), 5);
  EXPECT_EQ(DatePart("ww", At(2026, 1, 4)), 2);
  EXPECT_EQ(DatePart("ww", At(2026, 12, 31)), 53);
  // This week has four days in 2026, so it is week 1 of that year although its Monday lies in
  // 2025.
  EXPECT_EQ(DatePart("ww", At(2025, 12, 29), vbMonday, vbFirstFourDays), 1);
  // Just three days of this week fall in 2027, so it still counts as week 53 of 2026.
  EXPECT_EQ(DatePart("ww", At(2027, 1, 1), vbMonday, vbFirstFourDays), 53);
  // The first full week starts on Monday the 5th, so the 4th belongs to the last week of 2025.
  EXPECT_EQ(DatePart("ww", At(2026, 1, 4), vbMonday, vbFirstFullWeek), 52);
  EXPECT_EQ(DatePart("ww", At(2026, 1, 5), vbMonday, vbFirstFullWeek), 1);
  EXPECT_EQ(ErrorOf([&] { DatePart("ww", date, 1, 4); }), err::kInvalidProcedureCall);
}

TEST_F(DateTimeTest, MonthAndWeekdayNames) {
  EXPECT_EQ(MonthName(3), "März");
  EXPECT_EQ(MonthName(3, true), "Mrz");
  EXPECT_EQ(WeekdayName(1), "Montag");  // counted from the locale's first day
  EXPECT_EQ(WeekdayName(1, false, vbSunday), "Sonntag");
  EXPECT_EQ(WeekdayName(7, true, vbSunday), "Sa");
  EXPECT_EQ(ErrorOf([] { MonthName(13); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { WeekdayName(0); }), err::kInvalidProcedureCall);

  // Names and the first weekday are looked up at each call, so the switch takes effect at once and
  // weekday 1 becomes Sunday.
  SetCurrentLocale(Locale::English());
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(WeekdayName(1), "Sunday");
}

}  // namespace

// Date arithmetic by interval: DateAdd, DateDiff and DatePart.
#include <cmath>

#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/DateTimeDetail.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

namespace {

// DayOfYear, Day and Weekday act alike in DateAdd, but DatePart tells all three apart and DateDiff
// counts Weekday in whole weeks.
enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// The whole text has to match an entry, so the order of the table does not matter. Raise does not
// return, which is why no value follows it.
Interval ParseInterval(std::string_view text) {
  static constexpr struct {
    std::string_view name;
    Interval interval;
  } kIntervals[] = {{"yyyy", Interval::Year},   {"q", Interval::Quarter}, {"m", Interval::Month},
                    {"y", Interval::DayOfYear}, {"d", Interval::Day},     {"w", Interval::Weekday},
                    {"ww", Interval::Week},     {"h", Interval::Hour},    {"n", Interval::Minute},
                    {"s", Interval::Second}};
  for (const auto& entry : kIntervals) {
    if (EqualsNoCase(text, entry.name)) return entry.interval;
  }
  Raise(err::kInvalidProcedureCall);
}

// Uses the same scale as MonthStartSerial, so months can be added or subtracted across years as
// plain numbers: March 2024 is 2024 * 12 + 2 = 24290.
std::int64_t MonthIndex(const DateParts& p) { return std::int64_t{p.year} * 12 + (p.month - 1); }

// Moves only the date; the time of day is split off first and joined back unchanged.
Variant AddMonths(double date, std::int64_t months) {
  std::int64_t serial = 0;
  std::int64_t millis = 0;
  date_detail::SplitDayAndMillis(date, serial, millis);
  const DateParts p = PartsFromOleDate(date);
  const std::int64_t index = MonthIndex(p) + months;
  const std::int64_t first = date_detail::MonthStartSerial(index);
  // The distance between two month starts is the month's length, leap years included: 31 January
  // 2024 plus one month finds 29 days and gives 29 February.
  const std::int64_t length = date_detail::MonthStartSerial(index + 1) - first;
  const std::int64_t day = p.day <= length ? p.day : length;  // 31 January + 1 month: 28 February
  return Variant::Date(date_detail::JoinDayAndMillis(first + day - 1, millis));
}

// The sums may leave the day in either direction, because JoinDayAndMillis carries the surplus:
// 23:00 plus two hours becomes 01:00 on the next day.
Variant AddMillis(double date, std::int64_t days, std::int64_t millis) {
  std::int64_t serial = 0;
  std::int64_t millisOfDay = 0;
  date_detail::SplitDayAndMillis(date, serial, millisOfDay);
  return Variant::Date(date_detail::JoinDayAndMillis(serial + days, millisOfDay + millis));
}

// The first day of the week that holds the day.
std::int64_t WeekStart(std::int64_t serial, int firstDayOfWeek) {
  // The first day of a week has weekday 1 and moves by nothing; a Wednesday with Monday first is 3
  // and goes back two days.
  return serial - (WeekdayFrom(serial, firstDayOfWeek) - 1);
}

}  // namespace

Variant DateAdd(std::string_view interval, double number, const Variant& date) {
  // The order of checks decides which error a caller sees: first the interval, then the date's
  // conversion, then the size of the count.
  const Interval kind = ParseInterval(interval);
  const double start = CDate(date);
  // Nothing that fits the date range needs more; larger counts cannot give a valid date.
  if (!(std::fabs(number) < 1e12)) Raise(err::kInvalidProcedureCall);
  // The negated comparison above also rejects NaN, so this cast is defined; -1.7 becomes -1.
  // Counts below 1e12 keep even the hour product, under 3.6e18, within 64 bits.
  const auto n = static_cast<std::int64_t>(std::trunc(number));
  switch (kind) {
    case Interval::Year: return AddMonths(start, n * 12);
    case Interval::Quarter: return AddMonths(start, n * 3);
    case Interval::Month: return AddMonths(start, n);
    case Interval::DayOfYear:
    case Interval::Day:
    // "w" adds plain calendar days here and does not skip weekends.
    case Interval::Weekday: return AddMillis(start, n, 0);
    case Interval::Week: return AddMillis(start, n * 7, 0);
    case Interval::Hour: return AddMillis(start, 0, n * 3600000);
    case Interval::Minute: return AddMillis(start, 0, n * 60000);
    case Interval::Second: return AddMillis(start, 0, n * 1000);
  }
  Raise(err::kInvalidProcedureCall);
}

// Counts the boundaries passed, not the time elapsed: 31 December 2023 to 1 January 2024 is one
// year, one quarter and one month. The result is negative when date2 is the earlier one.
std::int64_t DateDiff(std::string_view interval, const Variant& date1, const Variant& date2,
                      int firstDayOfWeek, int firstWeekOfYear) {
  const Interval kind = ParseInterval(interval);
  const int first = ResolveFirstDayOfWeek(firstDayOfWeek);
  ResolveFirstWeekOfYear(firstWeekOfYear);  // checked like the runtime, not needed for counting
  const DateParts a = DatePartsOf(CDate(date1));
  const DateParts b = DatePartsOf(CDate(date2));
  const std::int64_t dayA = DaySerialOf(a);
  const std::int64_t dayB = DaySerialOf(b);
  // Hours run on from day 0, and minutes and seconds build on them, so 23:59 to 00:00 the next day
  // is one hour but also one minute.
  const std::int64_t hourA = dayA * 24 + a.hour;
  const std::int64_t hourB = dayB * 24 + b.hour;
  switch (kind) {
    case Interval::Year: return b.year - a.year;
    case Interval::Quarter:
      // Quarters get a running number as well: November 2023 is 8095 and February 2024 is 8096, a
      // difference of 1.
      return (std::int64_t{b.year} * 4 + (b.month - 1) / 3) -
             (std::int64_t{a.year} * 4 + (a.month - 1) / 3);
    case Interval::Month: return MonthIndex(b) - MonthIndex(a);
    case Interval::DayOfYear:
    case Interval::Day: return dayB - dayA;
    // Integer division drops a partial week in both directions: 13 days give 1 and -13 days give
    // -1.
    case Interval::Weekday: return (dayB - dayA) / 7;
    // Both ends are week starts, so the division is exact. With Sunday first, Saturday to the next
    // day counts 1 here but 0 for "w".
    case Interval::Week: return (WeekStart(dayB, first) - WeekStart(dayA, first)) / 7;
    case Interval::Hour: return hourB - hourA;
    case Interval::Minute: return (hourB * 60 + b.minute) - (hourA * 60 + a.minute);
    case Interval::Second:
      return ((hourB * 60 + b.minute) * 60 + b.second) - ((hourA * 60 + a.minute) * 60 + a.second);
  }
  Raise(err::kInvalidProcedureCall);
}

int DatePart(std::string_view interval, const Variant& date, int firstDayOfWeek,
             int firstWeekOfYear) {
  const Interval kind = ParseInterval(interval);
  const int first = ResolveFirstDayOfWeek(firstDayOfWeek);
  // Both settings are resolved for every interval, so a value out of range raises error 5 even
  // where the result does not use it.
  const int firstWeek = ResolveFirstWeekOfYear(firstWeekOfYear);
  const DateParts p = DatePartsOf(CDate(date));
  const std::int64_t serial = DaySerialOf(p);
  switch (kind) {
    case Interval::Year: return p.year;
    case Interval::Quarter: return (p.month - 1) / 3 + 1;
    case Interval::Month: return p.month;
    // 1 January is day 1, hence the + 1: 1 March 2024 is 31 + 29 + 1 = 61.
    case Interval::DayOfYear: return static_cast<int>(serial - DaySerial(p.year, 1, 1) + 1);
    case Interval::Day: return p.day;
    case Interval::Weekday: return WeekdayFrom(serial, first);
    case Interval::Week: return WeekOfYear(serial, first, firstWeek);
    case Interval::Hour: return p.hour;
    case Interval::Minute: return p.minute;
    case Interval::Second: return p.second;
  }
  Raise(err::kInvalidProcedureCall);
}

}  // namespace platform::automation

// Dates from parts, parts of dates, week numbering and the names of months and days.
#include "platform/automation/DateTime.h"

#include <cmath>
#include <limits>

#include "platform/automation/Convert.h"
#include "platform/automation/DateTimeDetail.h"
#include "platform/automation/Error.h"
#include "platform/automation/Locale.h"

namespace platform::automation {

namespace {

// The runtime passes these arguments as 16-bit Integers; a larger value overflows on the way in.
void RequireInteger16(int value) {
  // Both bounds are inclusive: 32767 passes and 32768 raises error 6. DateSerial and TimeSerial
  // check their arguments here before doing any arithmetic with them.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    Raise(err::kOverflow);
  }
}

// Rounding to the whole second comes before a part is picked, so a time of 23:59:59.6 gives hour 0
// and also the next day's date.
DateParts PartsOf(const Variant& date) { return DatePartsOf(CDate(date)); }

// Finds the day number on which week 1 begins, which can lie in the December before. 1 January
// 2021 was a Friday, so with Monday first the offset is 4: vbFirstJan1 gives 28 December 2020,
// vbFirstFourDays gives 4 January 2021. Both settings must already be resolved, since a 0 would
// silently take the default branch.
std::int64_t Week1Start(int year, int firstDayOfWeek, int firstWeekOfYear) {
  const std::int64_t jan1 = DaySerial(year, 1, 1);
  const int offset = WeekdayFrom(jan1, firstDayOfWeek) - 1;  // days of that week before 1 January
  const std::int64_t start = jan1 - offset;
  switch (firstWeekOfYear) {
    // The week of 1 January has 7 - offset days in the new year, so an offset up to 3 leaves at
    // least four.
    case vbFirstFourDays: return offset <= 3 ? start : start + 7;
    case vbFirstFullWeek: return offset == 0 ? start : start + 7;
    default: return start;
  }
}

}  // namespace

namespace date_detail {

void RequireDaySerial(std::int64_t serial) {
  if (serial < kMinDaySerial || serial > kMaxDaySerial) Raise(err::kInvalidProcedureCall);
}

// The day number takes the carry before it is checked, so only the final day has to be in range.
// Day 10 with -1000 ms becomes day 9 at 23:59:59.
double JoinDayAndMillis(std::int64_t serial, std::int64_t millisOfDay) {
  constexpr std::int64_t kMillisPerDay = 86400000;
  std::int64_t carry = millisOfDay / kMillisPerDay;
  std::int64_t rest = millisOfDay % kMillisPerDay;
  // C++ division truncates toward zero, so a negative remainder is moved up into the day and one
  // more day is borrowed.
  if (rest < 0) {
    rest += kMillisPerDay;
    --carry;
  }
  serial += carry;
  RequireDaySerial(serial);
  // The time is set as parts and not added as a fraction, because OLE dates before 30 December
  // 1899 count the fraction away from zero: -1.25 is 06:00 on 29 December, while -1 + 0.25 would
  // be 18:00 on the 30th.
  DateParts parts = PartsFromOleDate(static_cast<double>(serial));
  parts.hour = static_cast<int>(rest / 3600000);
  parts.minute = static_cast<int>(rest / 60000 % 60);
  parts.second = static_cast<int>(rest / 1000 % 60);
  parts.millisecond = static_cast<int>(rest % 1000);
  return OleDateFromParts(parts);
}

// The inverse of JoinDayAndMillis. Callers can change the day and the time as whole numbers and
// join them again without floating-point drift.
void SplitDayAndMillis(double oleDate, std::int64_t& serial, std::int64_t& millisOfDay) {
  const DateParts p = PartsFromOleDate(oleDate);
  serial = DaySerial(p.year, p.month, p.day);
  millisOfDay = ((std::int64_t{p.hour} * 60 + p.minute) * 60 + p.second) * 1000 + p.millisecond;
}

std::int64_t MonthStartSerial(std::int64_t monthIndex) {
  // monthIndex = year * 12 + (month - 1); floor division keeps negative indexes in order.
  std::int64_t year = monthIndex / 12;
  std::int64_t month = monthIndex % 12;
  if (month < 0) {
    month += 12;
    --year;
  }
  // The limit is wider than the date range on purpose: AddMonths needs the start of January 10000
  // to measure December 9999. Callers check the resulting day themselves. The test also has to
  // precede the casts to int.
  if (year < 0 || year > 99999) Raise(err::kInvalidProcedureCall);
  return DaySerial(static_cast<int>(year), static_cast<int>(month) + 1, 1);
}

}  // namespace date_detail

DateParts DatePartsOf(double oleDate) {
  DateParts p = PartsFromOleDate(oleDate);
  // The last second of 31 December 9999 stays in the date range.
  const bool lastSecond = p.hour == 23 && p.minute == 59 && p.second == 59 &&
                          DaySerialOf(p) >= date_detail::kMaxDaySerial;
  // Half a second rounds up, so 12:59:59.500 becomes 13:00:00; in the last second of the range the
  // milliseconds are just dropped.
  const bool roundUp = p.millisecond >= 500 && !lastSecond;
  p.millisecond = 0;
  // The increment runs only when rounding up, and each inner step only when the unit before it is
  // full.
  if (roundUp && ++p.second == 60) {
    p.second = 0;
    if (++p.minute == 60) {
      p.minute = 0;
      if (++p.hour == 24) {
        p.hour = 0;
        // Going through the day number leaves month ends and leap years to the calendar
        // conversion. Only the date fields are copied, as the time is already 00:00:00.
        const DateParts next = PartsFromOleDate(static_cast<double>(DaySerialOf(p) + 1));
        p.year = next.year;
        p.month = next.month;
        p.day = next.day;
      }
    }
  }
  return p;
}

std::int64_t DaySerialOf(const DateParts& parts) {
  return DaySerial(parts.year, parts.month, parts.day);
}

int ResolveFirstDayOfWeek(int firstDayOfWeek) {
  if (firstDayOfWeek < 0 || firstDayOfWeek > 7) Raise(err::kInvalidProcedureCall);
  // WeekdayFrom needs the resolved value: its modulo would treat a 0 like 7, Saturday, without an
  // error.
  return firstDayOfWeek == vbUseSystemDayOfWeek ? CurrentLocale().firstDayOfWeek : firstDayOfWeek;
}

int ResolveFirstWeekOfYear(int firstWeekOfYear) {
  if (firstWeekOfYear < 0 || firstWeekOfYear > 3) Raise(err::kInvalidProcedureCall);
  // The rfind at position 0 is a prefix test, so "de-AT" matches as well as "de-DE".
  if (firstWeekOfYear != vbUseSystem) return firstWeekOfYear;
  // German calendars count weeks from the first week with four days (DIN 1355).
  return CurrentLocale().name.rfind("de", 0) == 0 ? vbFirstFourDays : vbFirstJan1;
}

int WeekdayFrom(std::int64_t daySerial, int firstDayOfWeek) {
  const int sundayBased = WeekdayOf(static_cast<double>(daySerial));
  // Adding 7 keeps the left side of the modulo from going negative. With Monday (2) first,
  // Wednesday (4) gives 3 and Sunday (1) gives 7.
  return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

// Counts whole weeks from the start of week 1. With Monday first and vbFirstFourDays, 1 January
// 2021 lies before that year's start of 4 January, so it counts from 30 December 2019: 368 / 7 + 1
// = week 53.
int WeekOfYear(std::int64_t daySerial, int firstDayOfWeek, int firstWeekOfYear) {
  const int year = PartsFromOleDate(static_cast<double>(daySerial)).year;
  std::int64_t start = Week1Start(year, firstDayOfWeek, firstWeekOfYear);
  if (daySerial < start) {
    start = Week1Start(year - 1, firstDayOfWeek, firstWeekOfYear);
  } else if (firstWeekOfYear == vbFirstFourDays &&
             daySerial >= Week1Start(year + 1, firstDayOfWeek, firstWeekOfYear)) {
    // For example, 30 December 2024 with Monday first. Under vbFirstJan1 the same day stays in
    // week 53 of the old year.
    return 1;  // the last days of December that belong to the next year's first week
  }
  return static_cast<int>((daySerial - start) / 7 + 1);
}

Variant DateSerial(int year, int month, int day) {
  RequireInteger16(year);
  RequireInteger16(month);
  RequireInteger16(day);
  // The two-digit window applies before months carry: year 99 with month 13 is January 2000.
  if (year >= 0 && year <= 29) {
    year += 2000;
  } else if (year >= 30 && year <= 99) {
    year += 1900;
  }
  // The month carries first, then the day counts from that month's start: 2023, month 14, day 0
  // leads to 1 February 2024 and back to 31 January 2024.
  const std::int64_t serial =
      date_detail::MonthStartSerial(std::int64_t{year} * 12 + (month - 1)) + (day - 1);
  date_detail::RequireDaySerial(serial);
  return Variant::Date(static_cast<double>(serial));
}

Variant TimeSerial(int hour, int minute, int second) {
  RequireInteger16(hour);
  RequireInteger16(minute);
  RequireInteger16(second);
  // Summed in 64 bits because 32767 hours in milliseconds exceed 32 bits. Hour 25 ends as 01:00 on
  // day 1, 31 December 1899.
  const std::int64_t seconds = (std::int64_t{hour} * 60 + minute) * 60 + second;
  return Variant::Date(date_detail::JoinDayAndMillis(0, seconds * 1000));
}

// Truncation toward zero is right for negative dates too: -1.25 belongs to day -1, where floor
// would give -2.
Variant DateValueOf(const Variant& value) { return Variant::Date(std::trunc(CDate(value))); }

Variant TimeValueOf(const Variant& value) {
  const double date = CDate(value);
  // The absolute value makes the time positive for days before 30 December 1899: -1.25 gives 0.25,
  // or 06:00.
  return Variant::Date(std::fabs(date - std::trunc(date)));
}

int Year(const Variant& date) { return PartsOf(date).year; }
int Month(const Variant& date) { return PartsOf(date).month; }
int Day(const Variant& date) { return PartsOf(date).day; }
int Hour(const Variant& date) { return PartsOf(date).hour; }
int Minute(const Variant& date) { return PartsOf(date).minute; }
int Second(const Variant& date) { return PartsOf(date).second; }

int Weekday(const Variant& date, int firstDayOfWeek) {
  // Resolved before the date is converted, so a bad first day raises error 5 whatever the date
  // holds.
  const int first = ResolveFirstDayOfWeek(firstDayOfWeek);
  return WeekdayFrom(DaySerialOf(PartsOf(date)), first);
}

std::string MonthName(int month, bool abbreviate) {
  if (month < 1 || month > 12) Raise(err::kInvalidProcedureCall);
  const Locale& locale = CurrentLocale();
  const auto index = static_cast<std::size_t>(month - 1);
  return abbreviate ? locale.monthAbbreviations[index] : locale.monthNames[index];
}

std::string WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek) {
  if (weekday < 1 || weekday > 7) Raise(err::kInvalidProcedureCall);
  const int first = ResolveFirstDayOfWeek(firstDayOfWeek);
  // With Monday (2) first, weekday 1 gives index 1, Monday, and weekday 7 wraps to index 0,
  // Sunday.
  const auto index = static_cast<std::size_t>((weekday - 1 + first - 1) % 7);  // Sunday first
  const Locale& locale = CurrentLocale();
  return abbreviate ? locale.dayAbbreviations[index] : locale.dayNames[index];
}

}  // namespace platform::automation

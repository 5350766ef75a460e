#pragma once
// The runtime's date and time functions over OLE dates, and the clock functions. All read the one
// clock (Clock.h) and do their calendar arithmetic through OleDate.h. Functions that return a date
// give a Variant of kind Date, as the runtime does, so that Format and CStr show it as a date.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/OleDate.h"
#include "platform/automation/Variant.h"

namespace platform::automation {

// First day of the week (runtime numbering; 0 takes the locale's).
inline constexpr int vbUseSystemDayOfWeek = 0;
inline constexpr int vbSunday = 1;
inline constexpr int vbMonday = 2;
inline constexpr int vbTuesday = 3;
inline constexpr int vbWednesday = 4;
inline constexpr int vbThursday = 5;
inline constexpr int vbFriday = 6;
inline constexpr int vbSaturday = 7;

// First week of the year (0 takes the locale's).
inline constexpr int vbUseSystem = 0;
inline constexpr int vbFirstJan1 = 1;      // the week holding 1 January
inline constexpr int vbFirstFourDays = 2;  // the first week with at least four days of the year
inline constexpr int vbFirstFullWeek = 3;  // the first week wholly in the year

// Dates from parts. Years 0-29 mean 2000-2029 and 30-99 mean 1930-1999; months and days outside
// their range carry into the year and month (month 13 is January of the next year, day 0 the last
// day of the month before). An argument outside the 16-bit range raises 6, a result outside
// 1 January 100 to 31 December 9999 raises 5.
Variant DateSerial(int year, int month, int day);
// A time from parts; hours, minutes and seconds carry, and a result before midnight falls on the
// days before 30 December 1899. Same errors as DateSerial.
Variant TimeSerial(int hour, int minute, int second);
// The date part and the time part of a value converted as CDate does (the runtime's DateValue and
// TimeValue; the name DateValue is taken by the Variant's date payload).
Variant DateValueOf(const Variant& value);
Variant TimeValueOf(const Variant& value);

// Parts of a value converted as CDate does, rounded to the whole second.
int Year(const Variant& date);
int Month(const Variant& date);
int Day(const Variant& date);
int Hour(const Variant& date);
int Minute(const Variant& date);
int Second(const Variant& date);
// 1 for the given first day of the week up to 7; error 5 for a first day outside 0..7.
int Weekday(const Variant& date, int firstDayOfWeek = vbSunday);

// Date arithmetic by interval: "yyyy" years, "q" quarters, "m" months, "y", "d" and "w" days,
// "ww" weeks, "h" hours, "n" minutes, "s" seconds (letter case ignored; error 5 for another).
// DateAdd drops the fraction of `number`; adding months keeps the day where the month has it
// and takes the month's last day otherwise.
Variant DateAdd(std::string_view interval, double number, const Variant& date);
// Boundaries crossed from date1 to date2: "w" counts whole weeks, "ww" the first days of weeks.
std::int64_t DateDiff(std::string_view interval, const Variant& date1, const Variant& date2,
                      int firstDayOfWeek = vbSunday, int firstWeekOfYear = vbFirstJan1);
// "w" is the weekday counted from firstDayOfWeek, "ww" the week of the year, "y" the day of
// the year.
int DatePart(std::string_view interval, const Variant& date, int firstDayOfWeek = vbSunday,
             int firstWeekOfYear = vbFirstJan1);

// Names in the locale's language; error 5 outside 1..12 and 1..7. WeekdayName counts from the
// locale's first day of the week unless told otherwise, as the runtime does.
std::string MonthName(int month, bool abbreviate = false);
std::string WeekdayName(int weekday, bool abbreviate = false,
                        int firstDayOfWeek = vbUseSystemDayOfWeek);

// The clock: local date and time to the whole second, today, the time of day, the seconds since
// local midnight with hundredths, and the Windows tick count (milliseconds since the machine
// started, wrapping at 2^32).
Variant Now();
Variant Date();
Variant Time();
float Timer();
std::uint32_t GetTickCount();

// Calendar helpers that the format functions share.
// The parts of an OLE date rounded to the whole second (the millisecond field is 0).
DateParts DatePartsOf(double oleDate);
// Day number (days since 30 December 1899) of the parts' date.
std::int64_t DaySerialOf(const DateParts& parts);
// The first day of the week and first week of the year with 0 resolved to the locale's; error 5
// outside 0..7 and 0..3.
int ResolveFirstDayOfWeek(int firstDayOfWeek);
int ResolveFirstWeekOfYear(int firstWeekOfYear);
// Weekday of a day number counted from the (resolved) first day of the week, 1..7.
int WeekdayFrom(std::int64_t daySerial, int firstDayOfWeek);
// Week of the year of a day number, from the resolved first day and first week.
int WeekOfYear(std::int64_t daySerial, int firstDayOfWeek, int firstWeekOfYear);

}  // namespace platform::automation

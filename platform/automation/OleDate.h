#pragma once
// The OLE date (days since 1899-12-30, time as the fraction; before that day the fraction still
// counts forward from midnight) and its calendar parts.
#include <cstdint>

namespace platform::automation {

struct DateParts {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Exact calendar parts to an OLE date; no normalisation of out-of-range parts.
double OleDateFromParts(const DateParts& parts);
// The calendar parts of an OLE date, rounded to the millisecond.
DateParts PartsFromOleDate(double oleDate);
// Day number (days since 1899-12-30) of a proleptic Gregorian date.
std::int64_t DaySerial(int year, int month, int day);
// Weekday of an OLE date: 1 Sunday .. 7 Saturday.
int WeekdayOf(double oleDate);

// Wall-clock microseconds since 1970-01-01 to an OLE date and back.
double OleDateFromMicros(std::int64_t micros);
std::int64_t MicrosFromOleDate(double oleDate);

// The current local date and time as an OLE date (the runtime's Now).
double NowOleDate();

}  // namespace platform::automation

/*
 * Converts between OLE dates, calendar parts and Unix microseconds by way of a whole day number
 * and the milliseconds into that day. Split and Join are the two ends of that path and keep the
 * sign rule for days before 1899-12-30 in one place. The calendar arithmetic counts from
 * 1970-01-01, so kUnixEpochSerial is added or subtracted wherever the two day counts meet.
 */
#include "platform/automation/OleDate.h"

#include <cmath>

#include "platform/automation/Clock.h"

namespace platform::automation {

namespace {
constexpr std::int64_t kMillisPerDay = 86400000;
constexpr std::int64_t kUnixEpochSerial = 25569;  // 1970-01-01

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February therefore
  // belong to the year before. For 1970-01-01, y becomes 1969 and doy 306, and the result is 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month index 0 is March, so 10 and 11 are January and February of the following calendar year.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// An OLE date as whole days and milliseconds into that day.
void Split(double oleDate, std::int64_t& days, std::int64_t& millis) {
  // Truncation keeps the day and the time apart for negative dates: -1.25 gives day -1 and 06:00,
  // not day -2.
  double whole = std::trunc(oleDate);
  double fraction = std::fabs(oleDate - whole);
  days = static_cast<std::int64_t>(whole);
  millis = std::llround(fraction * kMillisPerDay);
  if (millis >= kMillisPerDay) {  // rounding reached midnight of the next day
    millis -= kMillisPerDay;
    days += oleDate < 0 ? -1 : 1;
  }
}

// For negative days the fraction is subtracted, so day -1 at 06:00 becomes -1.25, which Split
// reads back.
double Join(std::int64_t days, std::int64_t millis) {
  double fraction = static_cast<double>(millis) / kMillisPerDay;
  return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}
}  // namespace

std::int64_t DaySerial(int year, int month, int day) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
         kUnixEpochSerial;
}

double OleDateFromParts(const DateParts& p) {
  std::int64_t days = DaySerial(p.year, p.month, p.day);
  std::int64_t millis =
      ((std::int64_t{p.hour} * 60 + p.minute) * 60 + p.second) * 1000 + p.millisecond;
  return Join(days, millis);
}

DateParts PartsFromOleDate(double oleDate) {
  std::int64_t days = 0;
  std::int64_t millis = 0;
  Split(oleDate, days, millis);
  DateParts p;
  CivilFromDays(days - kUnixEpochSerial, p.year, p.month, p.day);
  p.hour = static_cast<int>(millis / 3600000);
  p.minute = static_cast<int>(millis / 60000 % 60);
  p.second = static_cast<int>(millis / 1000 % 60);
  p.millisecond = static_cast<int>(millis % 1000);
  return p;
}

int WeekdayOf(double oleDate) {
  std::int64_t days = 0;
  std::int64_t millis = 0;
  Split(oleDate, days, millis);
  // 1899-12-30 was a Saturday (7).
  std::int64_t w = (days + 6) % 7;
  // The remainder takes the dividend's sign: day -7 gives -1, which becomes 6 and then 7,
  // Saturday.
  if (w < 0) w += 7;
  return static_cast<int>(w) + 1;
}

double OleDateFromMicros(std::int64_t micros) {
  // Both divisions round down, so that the rest stays within 0 to 86399999 before 1970 too: -1
  // microsecond becomes day -1 with 86399999 ms.
  std::int64_t millis = micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
  std::int64_t days =
      millis >= 0 ? millis / kMillisPerDay : -((-millis + kMillisPerDay - 1) / kMillisPerDay);
  std::int64_t rest = millis - days * kMillisPerDay;
  return Join(days + kUnixEpochSerial, rest);
}

// The result is a multiple of 1000, since Split rounds to the millisecond.
std::int64_t MicrosFromOleDate(double oleDate) {
  std::int64_t days = 0;
  std::int64_t millis = 0;
  Split(oleDate, days, millis);
  return ((days - kUnixEpochSerial) * kMillisPerDay + millis) * 1000;
}

double NowOleDate() { return OleDateFromMicros(LocalMicros()); }

}  // namespace platform::automation

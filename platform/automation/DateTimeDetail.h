#pragma once
// Day-and-millisecond arithmetic shared by the date functions' files.
#include <cstdint>

namespace platform::automation::date_detail {

// The runtime's date range: 1 January 100 to 31 December 9999.
inline constexpr std::int64_t kMinDaySerial = -657434;
inline constexpr std::int64_t kMaxDaySerial = 2958465;

// Error 5 for a day number outside the date range.
void RequireDaySerial(std::int64_t serial);
// An OLE date from a day number and milliseconds into it; milliseconds outside the day carry into
// the day number. Error 5 when the result leaves the date range.
double JoinDayAndMillis(std::int64_t serial, std::int64_t millisOfDay);
void SplitDayAndMillis(double oleDate, std::int64_t& serial, std::int64_t& millisOfDay);
// Day number of the first day of a month counted as year * 12 + (month - 1).
std::int64_t MonthStartSerial(std::int64_t monthIndex);

}  // namespace platform::automation::date_detail

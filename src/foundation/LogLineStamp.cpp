#include "foundation/LogLineStamp.h"

#include <cstdint>

#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Clock.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Locale.h"
#include "platform/automation/OleDate.h"

namespace nrvsw::detail {

namespace {
using platform::automation::ZeroPadded;

constexpr std::int64_t kMillisPerDay = INT64_C(86400000);

// The date of the moment rounded to the second, as the date functions round it.
std::string DateText(const platform::automation::DateParts& parts) {
  return ZeroPadded(parts.day, 2) + "." + ZeroPadded(parts.month, 2) + "." +
         std::to_string(parts.year);
}

// The text of one second: its date and time up to the decimal sign.
struct SecondText {
  std::int64_t second = INT64_MIN;
  std::string decimalMark;
  std::string text;
};
}  // namespace

void AppendLogStamp(std::string& line, bool withMilliseconds) {
  const std::int64_t micros = platform::automation::LocalMicros();
  const auto partsOf = [](std::int64_t at) {
    return platform::automation::DatePartsOf(platform::automation::OleDateFromMicros(at));
  };
  if (!withMilliseconds) {
    // The moment rounded to the second, its time between the locale's time separators.
    const auto parts = partsOf(micros);
    const std::string& separator = platform::automation::CurrentLocale().timeSeparator;
    line.append(DateText(parts))
        .append(" ")
        .append(ZeroPadded(parts.hour, 2))
        .append(separator)
        .append(ZeroPadded(parts.minute, 2))
        .append(separator)
        .append(ZeroPadded(parts.second, 2));
    return;
  }
  // Milliseconds cut toward zero and the time of day from them, as GetTime counts them; the date
  // is that of the same second (a date rounded to the second would turn to the next day in the
  // last half second of a day, beside a time that has not).
  const std::int64_t millis = micros / 1000;
  std::int64_t millisOfDay = millis % kMillisPerDay;
  if (millisOfDay < 0) millisOfDay += kMillisPerDay;
  const std::int64_t second = (millis - millisOfDay % 1000) / 1000;
  const std::string& mark = LocaleDecimalMark();
  static auto* kept = new SecondText();  // never destroyed: a line may be logged late in the exit
  if (kept->second != second || kept->decimalMark != mark) {
    const std::int64_t secondOfDay = millisOfDay / 1000;
    kept->text = DateText(partsOf(second * 1000000)) + " " + ZeroPadded(secondOfDay / 3600, 2) +
                 ":" + ZeroPadded(secondOfDay / 60 % 60, 2) + ":" +
                 ZeroPadded(secondOfDay % 60, 2) + mark;
    kept->decimalMark = mark;
    kept->second = second;
  }
  const auto ms = static_cast<int>(millisOfDay % 1000);
  line.append(kept->text);
  line.push_back(static_cast<char>('0' + ms / 100));
  line.push_back(static_cast<char>('0' + ms / 10 % 10));
  line.push_back(static_cast<char>('0' + ms % 10));
}

}  // namespace nrvsw::detail

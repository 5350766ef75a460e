// Date sections of a pattern: day, week, month, quarter, year and time tokens, the locale's
// separators and the AM/PM designators.
#include <cctype>
#include <string>

#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/FormatDetail.h"
#include "platform/automation/Locale.h"

namespace platform::automation::format_detail {

namespace {

// Writes one date section in a single pass from left to right. RenderDate splits the OLE date into
// its parts once, looks through the whole section for an AM/PM token to settle the clock, and then
// reads one token per round: quoted or escaped text, a separator, a designator, or a run of one
// letter whose length picks the form. A flag carried from round to round decides whether "m" means
// month or minute. Tokens that stand for a locale pattern pass that pattern on to
// FormatDatePicture.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Number of repetitions of the letter at `i` (either case), at most `limit`.
std::size_t RunLength(std::string_view text, std::size_t i, std::size_t limit) {
  // `i` must lie inside the text. The limit splits a longer run into several tokens: with a limit
  // of 4, "yyyyyy" is read as "yyyy" and then "yy".
  const char letter = Lower(text[i]);
  std::size_t n = 0;
  while (i + n < text.size() && n < limit && Lower(text[i + n]) == letter) ++n;
  return n;
}

bool StartsWithNoCase(std::string_view text, std::size_t i, std::string_view word) {
  // Needs `i` within the text, or the subtraction wraps around. Only the text is folded to lower
  // case, so `word` must be given in lower case.
  if (text.size() - i < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (Lower(text[i + k]) != word[k]) return false;
  }
  return true;
}

std::string TwoDigits(int value) { return ZeroPadded(value, 2); }

// Length of the AM/PM token at `i` ("am/pm", "ampm", "a/p"), or 0.
std::size_t DesignatorLength(std::string_view section, std::size_t i) {
  // The three lengths differ, so RenderDate also uses the result to tell which token it has found.
  if (StartsWithNoCase(section, i, "am/pm")) return 5;
  if (StartsWithNoCase(section, i, "ampm")) return 4;
  if (StartsWithNoCase(section, i, "a/p")) return 3;
  return 0;
}

// An hour may stand before its designator, as in "h:mm am/pm", so the clock must be known before
// rendering starts. Quoted and escaped text is skipped, because RenderDate copies it as it stands.
bool UsesTwelveHours(std::string_view section) {
  for (std::size_t i = 0; i < section.size(); ++i) {
    if (section[i] == '"') {
      const auto close = section.find('"', i + 1);
      // An unclosed quote runs to the end of the section, so no designator can follow it.
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (section[i] == '\\') {
      ++i;
    } else if (DesignatorLength(section, i) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string RenderDate(double oleDate, std::string_view section, int firstDayOfWeek,
                       int firstWeekOfYear) {
  const Locale& locale = CurrentLocale();
  const DateParts p = DatePartsOf(oleDate);
  const std::int64_t serial = DaySerialOf(p);
  const bool twelveHours = UsesTwelveHours(section);
  int clockHour = p.hour;
  if (twelveHours) {
    // Hours 0 and 12 both leave 0 and show as 12, while 15 shows as 3. The choice of designator
    // still goes by p.hour.
    clockHour = p.hour % 12;
    if (clockHour == 0) clockHour = 12;
  }

  std::string out;
  bool afterHour = false;  // "m" right after an hour token means minutes
  for (std::size_t i = 0; i < section.size();) {
    const char c = section[i];
    const char letter = Lower(c);
    bool hourToken = false;
    bool literal = false;
    if (c == '"') {
      const auto close = section.find('"', i + 1);
      const auto end = close == std::string_view::npos ? section.size() : close;
      out += section.substr(i + 1, end - i - 1);
      // With no closing quote, `end` is already the section's size and must not be stepped over.
      i = end == section.size() ? end : end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < section.size()) {
        // Takes the whole UTF-8 character, since one byte of it would leave broken text in the
        // result.
        const auto length = Utf8Length(static_cast<unsigned char>(section[i + 1]));
        out += section.substr(i + 1, length);
        i += 1 + length;
      } else {
        ++i;
      }
      continue;
    }
    // Like quoted and escaped text, a separator leaves afterHour alone, so the "mm" in "h:mm" is
    // still read as minutes.
    if (c == '/' || c == ':') {
      out += c == '/' ? locale.dateSeparator : locale.timeSeparator;
      ++i;
      continue;
    }
    // Must come before the switch, which would copy the "a" as a literal and read the "m" as a
    // month.
    if (const std::size_t designator = DesignatorLength(section, i); designator != 0) {
      const bool morning = p.hour < 12;
      if (designator == 4) {  // AMPM: the locale's designators
        out += morning ? locale.amDesignator : locale.pmDesignator;
      } else if (designator == 5) {  // AM/PM in the letter case written
        // The evening half starts after the two letters and the slash: "AM/pm" at 15:00 gives
        // "pm".
        out += morning ? section.substr(i, 2) : section.substr(i + 3, 2);
      } else {
        out += morning ? section.substr(i, 1) : section.substr(i + 2, 1);
      }
      i += designator;
      afterHour = false;
      continue;
    }
    std::size_t n = 1;
    switch (letter) {
      case 'c': out += GeneralDateText(oleDate); break;
      case 'd':
        n = RunLength(section, i, 6);
        switch (n) {
          case 1: out += std::to_string(p.day); break;
          case 2: out += TwoDigits(p.day); break;
          case 3:
            // WeekdayOf counts from 1, the name tables from 0.
            out += locale.dayAbbreviations[static_cast<std::size_t>(
                WeekdayOf(static_cast<double>(serial)) - 1)];
            break;
          case 4:
            out +=
                locale
                    .dayNames[static_cast<std::size_t>(WeekdayOf(static_cast<double>(serial)) - 1)];
            break;
          case 5: out += FormatDatePicture(oleDate, locale.shortDatePattern); break;
          default: out += FormatDatePicture(oleDate, locale.longDatePattern); break;
        }
        break;
      case 'w':
        n = RunLength(section, i, 2);
        out += std::to_string(n == 1 ? WeekdayFrom(serial, firstDayOfWeek)
                                     : WeekOfYear(serial, firstDayOfWeek, firstWeekOfYear));
        break;
      case 'm':
        n = RunLength(section, i, 4);
        // Three or four letters name the month even right after an hour.
        if (afterHour && n <= 2) {
          out += n == 1 ? std::to_string(p.minute) : TwoDigits(p.minute);
        } else if (n == 1) {
          out += std::to_string(p.month);
        } else if (n == 2) {
          out += TwoDigits(p.month);
        } else {
          const auto index = static_cast<std::size_t>(p.month - 1);
          out += n == 3 ? locale.monthAbbreviations[index] : locale.monthNames[index];
        }
        break;
      // Months 1 to 3 give 0 / 3 + 1 = 1; November gives 10 / 3 + 1 = 4.
      case 'q': out += std::to_string((p.month - 1) / 3 + 1); break;
      case 'y':
        n = RunLength(section, i, 4);
        if (n >= 4) {
          out += std::to_string(p.year);
        } else if (n >= 2) {
          // Of "yyy" only two letters are used up; the third is read next as a "y" of its own, the
          // day of the year.
          n = 2;
          out += TwoDigits(p.year % 100);
        } else {
          // January 1 differs from itself by 0, hence the 1 added; February 1 gives 32.
          out += std::to_string(serial - DaySerial(p.year, 1, 1) + 1);
        }
        break;
      case 'h':
        n = RunLength(section, i, 2);
        out += n == 1 ? std::to_string(clockHour) : TwoDigits(clockHour);
        hourToken = true;
        break;
      case 'n':
        n = RunLength(section, i, 2);
        out += n == 1 ? std::to_string(p.minute) : TwoDigits(p.minute);
        break;
      case 's':
        n = RunLength(section, i, 2);
        out += n == 1 ? std::to_string(p.second) : TwoDigits(p.second);
        break;
      case 't':
        // Fewer than five letters are no token, and each "t" is copied as a literal.
        if (RunLength(section, i, 5) == 5) {
          n = 5;
          out += FormatDatePicture(oleDate, locale.longTimePattern);
        } else {
          out += c;
          literal = true;
        }
        break;
      default:
        n = Utf8Length(static_cast<unsigned char>(c));
        out += section.substr(i, n);
        literal = true;
        break;
    }
    i += n;
    if (literal) continue;  // literals keep an hour token's hold on a following "m"
    // Any token other than an hour ends the hold: in "h:mm m" the "mm" shows minutes and clears
    // the flag, so the last "m" is the month.
    afterHour = hourToken;
  }
  return out;
}

}  // namespace platform::automation::format_detail

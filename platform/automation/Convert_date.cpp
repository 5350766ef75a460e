// Date texts: rendering Windows date/time pictures, the general date, and reading dates.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Convert_parse.h"
#include "platform/automation/OleDate.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

namespace {
std::string Padded(int value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  return s;
}

// Calendar parts with the time rounded to the nearest second.
DateParts SecondParts(double oleDate) {
  DateParts p = PartsFromOleDate(oleDate);
  if (p.millisecond >= 500) {
    p.millisecond = 0;
    p.second += 1;
    p = PartsFromOleDate(OleDateFromParts(p));
  }
  p.millisecond = 0;
  return p;
}

std::string Designator(const Locale& locale, int hour, int count) {
  const std::string& full = hour < 12 ? locale.amDesignator : locale.pmDesignator;
  if (count >= 2 || full.empty()) return full;
  std::u32string chars = DecodeUtf8(full);
  return EncodeUtf8(chars.substr(0, 1));
}

// The picture rendered; `padYear` gives "yyyy" four digits even before the year 1000.
std::string RenderPicture(double oleDate, std::string_view picture, bool padYear) {
  const Locale& locale = CurrentLocale();
  DateParts p = SecondParts(oleDate);
  int weekday = WeekdayOf(oleDate) - 1;  // 0 Sunday
  std::string out;
  std::size_t i = 0;
  while (i < picture.size()) {
    char c = picture[i];
    if (c == '\'') {  // quoted literal; '' inside stands for one quote
      ++i;
      while (i < picture.size()) {
        if (picture[i] == '\'') {
          if (i + 1 < picture.size() && picture[i + 1] == '\'') {
            out.push_back('\'');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out.push_back(picture[i++]);
      }
      continue;
    }
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    int n = static_cast<int>(run);
    switch (c) {
      case 'd':
        if (n == 1 || n == 2)
          out += Padded(p.day, n);
        else
          out += n == 3 ? locale.dayAbbreviations[weekday] : locale.dayNames[weekday];
        break;
      case 'M':
        if (n == 1 || n == 2)
          out += Padded(p.month, n);
        else
          out += n == 3 ? locale.monthAbbreviations[p.month - 1] : locale.monthNames[p.month - 1];
        break;
      case 'y':
        if (n == 1)
          out += std::to_string(p.year % 100);
        else if (n == 2)
          out += Padded(p.year % 100, 2);
        else
          out += Padded(p.year, padYear ? 4 : 1);
        break;
      case 'h': out += Padded(p.hour % 12 == 0 ? 12 : p.hour % 12, n > 1 ? 2 : 1); break;
      case 'H': out += Padded(p.hour, n > 1 ? 2 : 1); break;
      case 'm': out += Padded(p.minute, n > 1 ? 2 : 1); break;
      case 's': out += Padded(p.second, n > 1 ? 2 : 1); break;
      case 't': out += Designator(locale, p.hour, n); break;
      case 'g': break;  // era: the Gregorian calendar shows none here
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

}  // namespace

std::string FormatDatePicture(double oleDate, std::string_view picture) {
  return RenderPicture(oleDate, picture, true);
}

std::string GeneralDateText(double oleDate) {
  const Locale& locale = CurrentLocale();
  double day = std::trunc(oleDate);
  bool hasTime = oleDate != day;
  if (day == 0) return FormatDatePicture(oleDate, locale.longTimePattern);
  // The general date writes a year before 1000 without leading zeros.
  std::string text = RenderPicture(oleDate, locale.shortDatePattern, false);
  if (hasTime) {
    // A time that rounds to midnight of the same day still shows.
    text += " ";
    text += FormatDatePicture(oleDate, locale.longTimePattern);
  }
  return text;
}

namespace detail {

namespace {
struct Token {
  enum Kind { Number, Word, Colon, Other } kind;
  std::string text;
  int value = 0;
};

bool IsLetterByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// Bytes of the blank beyond ASCII that starts at `at` (the no-break and ideographic spaces and
// the other Unicode spaces), or 0.
std::size_t WideBlankLength(std::string_view s, std::size_t at) {
  if (static_cast<unsigned char>(s[at]) < 0x80) return 0;
  std::size_t length = 0;
  const char32_t c = DecodeUtf8At(s, at, length);
  const bool blank = c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
                     c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
  return blank ? length : 0;
}

bool Tokenize(std::string_view s, const Locale& locale, std::vector<Token>& tokens) {
  // Where the locale's dates are not written with points, a point separates the parts of a time.
  const bool pointInTimes = locale.dateSeparator != ".";
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::size_t blank = WideBlankLength(s, i)) {
      tokens.push_back(Token{Token::Other, " "});
      i += blank;
    } else if (c >= '0' && c <= '9') {
      std::size_t j = i;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      if (j - i > 9) return false;
      Token t{Token::Number, std::string(s.substr(i, j - i))};
      t.value = std::atoi(t.text.c_str());
      tokens.push_back(t);
      i = j;
    } else if (IsLetterByte(c)) {
      std::size_t j = i;
      while (j < s.size() && IsLetterByte(static_cast<unsigned char>(s[j])) &&
             WideBlankLength(s, j) == 0)
        ++j;
      tokens.push_back(Token{Token::Word, std::string(s.substr(i, j - i))});
      i = j;
    } else if (c == ':' || (c == '.' && pointInTimes)) {
      tokens.push_back(Token{Token::Colon, std::string(1, static_cast<char>(c))});
      ++i;
    } else if (c == ' ' || c == '\t' || c == '.' || c == '/' || c == '-' || c == ',') {
      tokens.push_back(Token{Token::Other, std::string(1, static_cast<char>(c))});
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

int IndexOfName(const std::array<std::string, 12>& names, std::string_view word) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (EqualsNoCase(names[k], word)) return static_cast<int>(k) + 1;
  }
  return 0;
}

int MonthOfWord(const Locale& locale, std::string_view word) {
  static const Locale english = Locale::English();
  for (const Locale* l : {&locale, &english}) {
    if (int m = IndexOfName(l->monthNames, word)) return m;
    if (int m = IndexOfName(l->monthAbbreviations, word)) return m;
  }
  return 0;
}

bool IsDayWord(const Locale& locale, std::string_view word) {
  static const Locale english = Locale::English();
  for (const Locale* l : {&locale, &english}) {
    for (std::size_t k = 0; k < 7; ++k) {
      if (EqualsNoCase(l->dayNames[k], word) || EqualsNoCase(l->dayAbbreviations[k], word))
        return true;
    }
  }
  return false;
}

// 0 for AM, 1 for PM, -1 for neither.
int DesignatorOfWord(const Locale& locale, std::string_view word) {
  if ((!locale.amDesignator.empty() && EqualsNoCase(word, locale.amDesignator)) ||
      EqualsNoCase(word, "AM") || EqualsNoCase(word, "A"))
    return 0;
  if ((!locale.pmDesignator.empty() && EqualsNoCase(word, locale.pmDesignator)) ||
      EqualsNoCase(word, "PM") || EqualsNoCase(word, "P"))
    return 1;
  return -1;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int FullYear(const Token& t) {
  if (t.text.size() <= 2) return t.value < 30 ? 2000 + t.value : 1900 + t.value;
  return t.value;
}

bool LooksLikeYear(const Token& t) { return t.text.size() >= 3 || t.value > 31; }

bool ValidDate(int year, int month, int day) {
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

// Order of day, month and year in the locale's short date pattern, e.g. "DMY".
std::string FieldOrder(const Locale& locale) {
  std::string order;
  for (char c : locale.shortDatePattern) {
    char f = c == 'd' ? 'D' : c == 'M' ? 'M' : c == 'y' ? 'Y' : 0;
    if (f && order.find(f) == std::string::npos) order.push_back(f);
  }
  return order.size() == 3 ? order : "DMY";
}

int CurrentYear() { return PartsFromOleDate(NowOleDate()).year; }

// Reads the numbers in the order given by `fields` ('D', 'M', 'Y'; without 'Y' the current year).
bool DateInOrder(const std::vector<Token>& numbers, std::string_view fields, int& year, int& month,
                 int& day) {
  int y = fields.find('Y') == std::string_view::npos ? CurrentYear() : 0, m = 0, d = 1;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (fields[k] == 'D') d = numbers[k].value;
    if (fields[k] == 'M') m = numbers[k].value;
    if (fields[k] == 'Y') y = FullYear(numbers[k]);
  }
  if (!ValidDate(y, m, d)) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

bool ResolveDate(const Locale& locale, const std::vector<Token>& numbers, int monthWord, int& year,
                 int& month, int& day) {
  if (monthWord) {
    month = monthWord;
    if (numbers.size() == 2) {
      bool yearFirst = LooksLikeYear(numbers[0]);
      day = numbers[yearFirst ? 1 : 0].value;
      year = FullYear(numbers[yearFirst ? 0 : 1]);
    } else if (numbers.size() == 1) {
      if (LooksLikeYear(numbers[0])) {
        day = 1;
        year = FullYear(numbers[0]);
      } else {
        day = numbers[0].value;
        year = CurrentYear();
      }
    } else {
      return false;
    }
    return ValidDate(year, month, day);
  }
  const std::string order = FieldOrder(locale);
  if (numbers.size() == 3) {
    if (numbers[0].text.size() >= 3)
      return DateInOrder(numbers, "YMD", year, month, day);  // ISO: year first
    // Like the runtime: the locale's order first, then the others in a fixed order.
    if (DateInOrder(numbers, order, year, month, day)) return true;
    for (std::string_view fields : {"MDY", "YMD", "YDM", "DMY"}) {
      if (fields != order && DateInOrder(numbers, fields, year, month, day)) return true;
    }
    return false;
  }
  if (numbers.size() == 2) {
    // A day and month of the current year in the locale's order or the other way round, else a
    // month and year, else a year and month (the first day of the month).
    const bool dayFirst = order.find('D') < order.find('M');
    for (std::string_view fields : {dayFirst ? "DM" : "MD", dayFirst ? "MD" : "DM", "MY", "YM"}) {
      if (DateInOrder(numbers, fields, year, month, day)) return true;
    }
  }
  return false;
}
}  // namespace

bool ParseDate(std::string_view text, const Locale& locale, double& oleDate) {
  std::vector<Token> tokens;
  if (!Tokenize(text, locale, tokens)) return false;
  // "1,5" is a number where the comma is the decimal sign, never a day and month.
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Number && tokens[i + 1].kind == Token::Other &&
        tokens[i + 1].text == locale.decimalSeparator && tokens[i + 2].kind == Token::Number)
      return false;
  }

  // The time: h:m[:s] (h.m[.s] where points separate times), or an hour with a designator,
  // optionally followed by AM/PM.
  bool hasTime = false;
  bool numbersBeforeTime = false;
  int hour = 0, minute = 0, second = 0, designator = -1;
  std::vector<Token> rest;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    bool colonTime = t.kind == Token::Number && i + 2 < tokens.size() &&
                     tokens[i + 1].kind == Token::Colon && tokens[i + 2].kind == Token::Number;
    auto designatorAt = [&](std::size_t k) {
      while (k < tokens.size() && tokens[k].kind == Token::Other && tokens[k].text == " ") ++k;
      return k < tokens.size() && tokens[k].kind == Token::Word ? k : tokens.size();
    };
    std::size_t after = i + 1;
    if (colonTime) {
      if (hasTime) return false;
      hasTime = true;
      hour = t.value;
      minute = tokens[i + 2].value;
      after = i + 3;
      if (after + 1 < tokens.size() && tokens[after].kind == Token::Colon &&
          tokens[after + 1].kind == Token::Number) {
        second = tokens[after + 1].value;
        after += 2;
      }
    } else if (t.kind == Token::Number) {
      std::size_t k = designatorAt(after);
      if (k == tokens.size() || DesignatorOfWord(locale, tokens[k].text) < 0 || hasTime) {
        // The date's numbers stand together before or after the time, never around it.
        if (hasTime && numbersBeforeTime) return false;
        numbersBeforeTime = !hasTime;
        rest.push_back(t);
        continue;
      }
      hasTime = true;
      hour = t.value;
    } else {
      if (t.kind == Token::Word) rest.push_back(t);
      continue;
    }
    std::size_t k = designatorAt(after);
    if (k < tokens.size() && DesignatorOfWord(locale, tokens[k].text) >= 0) {
      designator = DesignatorOfWord(locale, tokens[k].text);
      after = k + 1;
    }
    i = after - 1;
  }
  // With a designator, hours 0 to 11 are read on its half of the day and 12 AM is midnight; an
  // hour past 12 already says which half it is ("13:00 PM").
  if (designator >= 0 && hour <= 12) hour = hour % 12 + (designator == 1 ? 12 : 0);
  if (hour > 23 || minute > 59 || second > 59) return false;

  std::vector<Token> numbers;
  int monthWord = 0;
  for (const Token& t : rest) {
    if (t.kind == Token::Number) {
      numbers.push_back(t);
    } else if (int m = MonthOfWord(locale, t.text)) {
      if (monthWord) return false;
      monthWord = m;
    } else if (!IsDayWord(locale, t.text) && t.text != "T" && t.text != "t") {
      return false;
    }
  }
  DateParts parts;
  if (numbers.empty() && !monthWord) {
    if (!hasTime) return false;
  } else if (!ResolveDate(locale, numbers, monthWord, parts.year, parts.month, parts.day)) {
    return false;
  }
  parts.hour = hour;
  parts.minute = minute;
  parts.second = second;
  oleDate = OleDateFromParts(parts);
  return true;
}

}  // namespace detail
}  // namespace platform::automation

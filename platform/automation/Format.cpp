// Format: chooses between the named formats and the number, date and text pattern languages, and
// brings the value to the kind that the pattern formats.
#include "platform/automation/Format.h"

#include <optional>
#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Error.h"
#include "platform/automation/FormatDetail.h"
#include "platform/automation/Locale.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

// Pads but never cuts: 7 at width 3 gives "007", 1234 at width 2 stays "1234". The value must be 0
// or more, since a minus sign would count towards the width.
std::string ZeroPadded(std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  const auto size = static_cast<int>(digits.size());
  return size < width ? std::string(static_cast<std::size_t>(width - size), '0') + digits : digits;
}

using namespace format_detail;

namespace {

enum class PatternKind { Number, Date, Text };

// Sections separated by ";" outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  // The sections are views into `pattern`, which must outlive them. At least one is returned, even
  // for a pattern without ";", so callers may read sections[0] unchecked.
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\' && !quoted) {
      // Steps over the escaped character, so that "\;" does not split and an escaped quote does
      // not open a quoted text. Inside quotes a backslash is an ordinary character.
      ++i;
    } else if (c == ';' && !quoted) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  // A trailing ";" leaves an empty last section: "0;" gives "0" and "".
  sections.push_back(pattern.substr(start));
  return sections;
}

// "a" and "t" are missing on purpose: they count only as part of a longer token, which Classify
// tests itself.
bool IsDateLetter(char c) {
  switch (c) {
    case 'c':
    case 'C':
    case 'd':
    case 'D':
    case 'h':
    case 'H':
    case 'm':
    case 'M':
    case 'n':
    case 'N':
    case 'q':
    case 'Q':
    case 's':
    case 'S':
    case 'w':
    case 'W':
    case 'y':
    case 'Y': return true;
    default: return false;
  }
}

// The first section that holds a digit placeholder, a text placeholder or a date token decides
// the kind, in that order of strength; < > ! alone make a text pattern, nothing at all a number
// pattern of literals.
PatternKind Classify(const std::vector<std::string_view>& sections) {
  // Kept across all sections, unlike the three flags below, because it matters only when no
  // section decides.
  bool caseOrFill = false;
  for (std::string_view section : sections) {
    bool digits = false;
    bool text = false;
    bool date = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
      const char c = section[i];
      if (c == '"') {
        const auto close = section.find('"', i + 1);
        // Without a closing quote the rest of the section is literal text and holds no
        // placeholders.
        if (close == std::string_view::npos) break;
        i = close;
      } else if (c == '\\') {
        ++i;
      } else if (c == '0' || c == '#') {
        digits = true;
      } else if (c == '@' || c == '&') {
        text = true;
      } else if (c == '<' || c == '>' || c == '!') {
        caseOrFill = true;
      } else if (IsDateLetter(c) ||
                 ((c == 'a' || c == 'A') && i + 2 < section.size() && section[i + 1] == '/') ||
                 ((c == 't' || c == 'T') && section.substr(i).size() >= 5 &&
                  EqualsNoCase(section.substr(i, 5), "ttttt")) ||
                 ((c == 'a' || c == 'A') && section.substr(i).size() >= 4 &&
                  EqualsNoCase(section.substr(i, 4), "ampm"))) {
        date = true;
      }
    }
    // Tested only after the whole section is read, so strength beats position: "d 0" is a number
    // pattern although the date letter comes first. A section with none of the three passes the
    // decision on, so ";0" is decided by its second section.
    if (digits) return PatternKind::Number;
    if (text) return PatternKind::Text;
    if (date) return PatternKind::Date;
  }
  return caseOrFill ? PatternKind::Text : PatternKind::Number;
}

std::string FormatAsNumber(const Variant& value, const std::vector<std::string_view>& sections) {
  const Locale& locale = CurrentLocale();
  // Parses a section only when it is chosen.
  auto section = [&](std::size_t index) { return ParseNumberSection(sections[index]); };
  if (value.IsNull())
    return sections.size() >= 4 ? RenderNumber(section(3), {}, false, locale) : "";
  // Must come before DigitsOf, which is meant for values that read as numbers.
  if (value.IsString() && !IsNumeric(value)) return value.AsString();
  const DecimalDigits number = DigitsOf(value);
  // An empty section counts as missing: under "0;;z" the value -5 falls back to the first section
  // with a "-", while 0 takes "z". The Null section above needs only to exist.
  auto present = [&](std::size_t index) {
    return sections.size() > index && !sections[index].empty();
  };
  // Zero is tested before the sign, so a zero never reaches the negative section.
  if (number.IsZero()) return RenderNumber(section(present(2) ? 2 : 0), number, false, locale);
  if (number.negative) {
    // The negative section shows its own sign; without one the positive section gets a "-".
    if (present(1)) return RenderNumber(section(1), number, false, locale);
    return RenderNumber(section(0), number, true, locale);
  }
  return RenderNumber(section(0), number, false, locale);
}

// The OLE date a value stands for; none for a text that reads neither as a date nor as a number.
std::optional<double> DateOf(const Variant& value) {
  if (value.IsString()) {
    // The date reading goes first, so a text that reads both ways is taken as a date. A text that
    // is only a number becomes a day count from 30 December 1899.
    if (IsDate(value)) return CDate(value);
    if (IsNumeric(value)) return CDate(Variant(CDbl(value)));
    return std::nullopt;
  }
  return CDate(value);
}

std::string FormatAsDate(const Variant& value, std::string_view section, int firstDayOfWeek,
                         int firstWeekOfYear) {
  if (value.IsNull()) return "";
  const std::optional<double> date = DateOf(value);
  // Text that is no date comes back unchanged, as FormatAsNumber does with text that is no number.
  if (!date) return value.AsString();
  return RenderDate(*date, section, ResolveFirstDayOfWeek(firstDayOfWeek),
                    ResolveFirstWeekOfYear(firstWeekOfYear));
}

std::string FormatAsText(const Variant& value, const std::vector<std::string_view>& sections) {
  // The second section serves Null and the empty text.
  const std::string text = value.IsNull() || value.IsEmpty() ? std::string() : CStr(value);
  // Null and the empty text part ways only when there is no second section: Null then gives "",
  // while the empty text is still rendered through the first section, which may hold literals.
  if (text.empty() && sections.size() >= 2) return RenderText("", sections[1]);
  if (value.IsNull()) return "";
  return RenderText(text, sections[0]);
}

std::string FormatNumberPattern(const Variant& value, std::string_view pattern) {
  // The pattern is passed as one section without splitting, so it must hold no ";". Negative
  // values then take the added "-", and Null gives "".
  return FormatAsNumber(value, {pattern});
}

// Two words for zero and not zero.
std::string FormatChoice(const Variant& value, const char* nonZero, const char* zero) {
  if (value.IsNull()) return "";
  if (value.IsString() && !IsNumeric(value)) return value.AsString();
  // Any number other than zero, negative ones included, gives the first word; a text that reads as
  // zero gives the second.
  return DigitsOf(value).IsZero() ? zero : nonZero;
}

// No value means that the name is not a named format, and Format goes on to read it as a pattern.
// An empty string is a real result, as for Null.
std::optional<std::string> FormatNamed(const Variant& value, std::string_view name) {
  auto is = [&](std::string_view candidate) { return EqualsNoCase(name, candidate); };
  const Locale& locale = CurrentLocale();
  if (is("General Number")) {
    if (value.IsNull()) return std::string();
    if (value.IsString() && !IsNumeric(value)) return value.AsString();
    const VarType kind = value.Kind();
    if (kind == VarType::Empty) return CStr(Variant(0));
    // These kinds go through a Double so that they show as numbers; CStr on the value itself would
    // write a date as a date text, for example.
    if (kind == VarType::String || kind == VarType::Date || kind == VarType::Boolean)
      return CStr(Variant(CDbl(value)));
    return CStr(value);
  }
  if (is("Currency")) {
    if (value.IsNull()) return std::string();
    if (value.IsString() && !IsNumeric(value)) return value.AsString();
    return FormatCurrency(value);
  }
  if (is("Fixed")) return FormatNumberPattern(value, "0.00");
  if (is("Standard")) return FormatNumberPattern(value, "#,##0.00");
  if (is("Percent")) return FormatNumberPattern(value, "0.00%");
  if (is("Scientific")) return FormatNumberPattern(value, "0.00E+00");
  if (is("Yes/No")) return FormatChoice(value, "Yes", "No");
  if (is("True/False")) return FormatChoice(value, "True", "False");
  if (is("On/Off")) return FormatChoice(value, "On", "Off");

  // One of three routes is set below: `general`, a `picture` taken from the locale, or a `section`
  // in the pattern language of this runtime.
  std::string_view picture;
  std::string_view section;
  bool general = false;
  if (is("General Date")) {
    general = true;
  } else if (is("Long Date")) {
    picture = locale.longDatePattern;
  } else if (is("Medium Date")) {
    section = "dd-mmm-yy";
  } else if (is("Short Date")) {
    picture = locale.shortDatePattern;
  } else if (is("Long Time")) {
    picture = locale.longTimePattern;
  } else if (is("Medium Time")) {
    // Twelve hours need designators; a locale without them keeps the 24-hour clock.
    section = locale.amDesignator.empty() ? "hh:mm" : "hh:mm AMPM";
  } else if (is("Short Time")) {
    section = "hh:mm";
  } else {
    return std::nullopt;
  }
  if (value.IsNull()) return std::string();
  const std::optional<double> date = DateOf(value);
  if (!date) return value.AsString();
  if (general) return GeneralDateText(*date);
  if (!picture.empty()) return FormatDatePicture(*date, picture);
  // The week arguments do not matter here, since none of the fixed sections above holds w or ww.
  return RenderDate(*date, section, vbSunday, vbFirstJan1);
}

}  // namespace

// Checks the arguments, reduces an object to its text, then tries an empty pattern, a named format
// and a pattern, in that order.
std::string Format(const Variant& value, std::string_view pattern, int firstDayOfWeek,
                   int firstWeekOfYear) {
  ResolveFirstDayOfWeek(firstDayOfWeek);  // out of range raises 5 whatever the pattern
  ResolveFirstWeekOfYear(firstWeekOfYear);
  if (value.IsArray()) Raise(err::kTypeMismatch);
  // An object formats through its default member's text.
  const Variant plain = value.IsObject() ? Variant(CStr(value)) : value;
  if (pattern.empty()) return plain.IsNull() ? std::string() : CStr(plain);
  // Names must be tried before patterns: "Short Date" holds date letters such as h and d and would
  // otherwise be classified as a date pattern.
  if (auto named = FormatNamed(plain, pattern)) return *named;
  const std::vector<std::string_view> sections = SplitSections(pattern);
  switch (Classify(sections)) {
    case PatternKind::Number: return FormatAsNumber(plain, sections);
    case PatternKind::Date:
      // A date pattern uses its first section only; whatever follows a ";" is ignored.
      return FormatAsDate(plain, sections[0], firstDayOfWeek, firstWeekOfYear);
    case PatternKind::Text: return FormatAsText(plain, sections);
  }
  // Not reached for the three kinds; it gives the function a result on every path.
  return {};
}

}  // namespace platform::automation

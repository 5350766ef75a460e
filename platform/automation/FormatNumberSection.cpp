// Number sections of a pattern: digit placeholders 0 and #, the decimal point, grouping and
// scaling commas, percent, scientific notation and literals.
#include <cstdlib>
#include <string>

#include "platform/automation/FormatDetail.h"
#include "platform/automation/Locale.h"

namespace platform::automation::format_detail {

namespace {

using Kind = NumberItem::Kind;
using Part = NumberItem::Part;

// Joins neighbouring literals into one item, so a run of plain characters does not become an item
// for each.
void AddLiteral(NumberSection& section, std::string_view text) {
  if (!section.items.empty() && section.items.back().kind == Kind::Literal) {
    section.items.back().text += text;
    return;
  }
  NumberItem item;
  item.kind = Kind::Literal;
  item.text = std::string(text);
  section.items.push_back(std::move(item));
}

// Fills integer placeholders from the right; digits beyond the placeholders go with the first one.
class IntegerFiller {
 public:
  // Keeps only a pointer to the separator, which must outlive the filler; null turns grouping off.
  IntegerFiller(std::string digits, int placeholders, const std::string* separator)
      : digits_(std::move(digits)), placeholders_(placeholders), separator_(separator) {}

  // Must be called once for each placeholder, from left to right, since seen_ gives the place.
  // With grouping, "12345" and three placeholders, the first call writes "1" and "2" as excess and
  // then "3" at position 2, with the separator before it: "12,345" in the end.
  void Fill(char placeholder, std::string& out) {
    const int length = static_cast<int>(digits_.size());
    const int k = seen_++;
    const int position = placeholders_ - 1 - k;  // digits to the right of this placeholder
    if (k == 0) {
      for (int i = 0; i < length - placeholders_; ++i)
        Emit(digits_[static_cast<std::size_t>(i)], length - 1 - i, out);
    }
    if (position < length) {
      // Digits are counted from the right. "5" under "0##" has positions 2 and 1 without a digit:
      // the "0" writes a zero, the first "#" then does so as well, and the result is "005".
      Emit(digits_[static_cast<std::size_t>(length - 1 - position)], position, out);
    } else if (placeholder == '0' || lastPosition_ >= 0) {
      Emit('0', position, out);  // after a shown digit a "#" shows its zero too
    }
  }

  // The separator that the next placeholder's digit needs, written now (before blanks that stand
  // after a grouping comma, so the separator keeps the comma's place).
  void EmitDueSeparator(std::string& out) {
    const int position = placeholders_ - 1 - seen_;
    // Nothing is due before the first digit, after the last placeholder or inside a group of
    // three. The group test must agree with the one in Emit.
    if (separator_ == nullptr || lastPosition_ < 0 || position < 0 ||
        lastPosition_ / 3 <= position / 3)
      return;
    out += *separator_;
    // Keeps Emit from writing it again: 1234 in "#, 000" gives "1, 234", with one separator ahead
    // of the blank.
    separatorDone_ = true;
  }

  // Without placeholders (a pattern such as ".00") the digits stand before the decimal point.
  void FillAll(std::string& out) {
    const int length = static_cast<int>(digits_.size());
    for (int i = 0; i < length; ++i)
      Emit(digits_[static_cast<std::size_t>(i)], length - 1 - i, out);
  }

 private:
  void Emit(char digit, int position, std::string& out) {
    // position / 3 numbers the groups of three, so the separator falls due when a digit enters a
    // lower group, for example from position 3 to 2.
    if (separator_ != nullptr && lastPosition_ >= 0 && lastPosition_ / 3 > position / 3 &&
        !separatorDone_)
      out += *separator_;
    // The mark holds for one digit only; later groups need their own separator.
    separatorDone_ = false;
    out += digit;
    lastPosition_ = position;
  }

  std::string digits_;
  int placeholders_;
  const std::string* separator_;
  int seen_ = 0;
  // -1 means that no digit has been written yet, which holds back both separators and the zeros of
  // "#".
  int lastPosition_ = -1;
  bool separatorDone_ = false;
};

std::string IntegerDigits(const DecimalDigits& number) {
  std::string out;
  // Puts back the trailing zeros that the digit form leaves out: "12" with exponent 4 gives
  // "1200". An exponent of 0 or less gives an empty string, so 0.5 shows a leading zero only under
  // a "0" placeholder.
  for (int i = 0; i < number.exponent; ++i) {
    out += i < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(i)]
                                                      : '0';
  }
  return out;
}

char FractionDigit(const DecimalDigits& number, int index) {
  // Index 0 is the first place after the point. 0.05 is "5" with exponent -1, so index 0 falls
  // before the digits and gives "0", and index 1 gives "5".
  const int position = number.exponent + index;
  if (position < 0 || position >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[static_cast<std::size_t>(position)];
}

}  // namespace

// Reads the pattern once, with `part` moving forward from integer to fraction to exponent and
// never back. Commas are only noted on the way, because their meaning depends on the final count
// of integer placeholders.
NumberSection ParseNumberSection(std::string_view pattern) {
  NumberSection section;
  Part part = Part::Integer;
  std::vector<int> commas;  // integer placeholders seen before each comma of the integer part
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '"') {
      const auto close = pattern.find('"', i + 1);
      const auto end = close == std::string_view::npos ? pattern.size() : close;
      AddLiteral(section, pattern.substr(i + 1, end - i - 1));
      i = end == pattern.size() ? end : end + 1;
    } else if (c == '\\') {
      if (i + 1 < pattern.size()) {
        const auto length = Utf8Length(static_cast<unsigned char>(pattern[i + 1]));
        AddLiteral(section, pattern.substr(i + 1, length));
        i += 1 + length;
      } else {
        ++i;
      }
    } else if (c == '0' || c == '#') {
      NumberItem item;
      item.kind = Kind::Digit;
      item.part = part;
      item.placeholder = c;
      section.items.push_back(item);
      (part == Part::Integer    ? section.integerDigits
       : part == Part::Fraction ? section.fractionDigits
                                : section.exponentDigits)++;
      ++i;
    } else if (c == '.' && part == Part::Integer) {
      // Only the first point of the integer part comes here; a later one is copied as a literal.
      NumberItem item;
      item.kind = Kind::Point;
      section.items.push_back(item);
      part = Part::Fraction;
      ++i;
    } else if (c == ',') {
      // Commas after the integer part are dropped without effect.
      if (part == Part::Integer) commas.push_back(section.integerDigits);
      ++i;  // grouping and scaling show no comma of their own
      // Blanks get an item of their own only when a placeholder follows them directly; otherwise
      // the next rounds read them as ordinary literals.
      const auto blanks = pattern.find_first_not_of(' ', i);
      if (part == Part::Integer && blanks != i && blanks != std::string_view::npos &&
          (pattern[blanks] == '0' || pattern[blanks] == '#')) {
        NumberItem item;
        item.kind = Kind::Literal;
        item.text = std::string(pattern.substr(i, blanks - i));
        item.afterComma = true;
        // Pushed directly, since AddLiteral could merge the blanks into an earlier literal and
        // lose the flag.
        section.items.push_back(std::move(item));
        i = blanks;
      }
    } else if (c == '%') {
      AddLiteral(section, "%");
      section.scalePower += 2;
      ++i;
    } else if ((c == 'E' || c == 'e') && !section.scientific && i + 1 < pattern.size() &&
               (pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
      // Only the first "E" or "e" with a sign behind it starts an exponent; others are literals.
      NumberItem item;
      item.kind = Kind::Exponent;
      item.text = std::string(1, c);
      item.placeholder = pattern[i + 1];
      section.items.push_back(std::move(item));
      section.scientific = true;
      part = Part::Exponent;
      i += 2;
    } else {
      const auto length = Utf8Length(static_cast<unsigned char>(c));
      AddLiteral(section, pattern.substr(i, length));
      i += length;
    }
  }
  // A comma between integer placeholders groups thousands; one after the last scales by 1000.
  for (int before : commas) {
    // A comma ahead of all integer placeholders does nothing. In "#,##0," the commas stand after 1
    // and 4 of 4 placeholders, so the first turns on grouping and the second divides by 1000.
    if (before == 0) continue;
    if (before < section.integerDigits) {
      section.grouping = true;
    } else {
      section.scalePower -= 3;
    }
  }
  return section;
}

std::string RenderNumber(const NumberSection& section, DecimalDigits number, bool minus,
                         const Locale& locale) {
  // `number` is a copy, free to be changed here; the sign shown comes from `minus` alone.
  number.negative = false;
  // Scaling comes before rounding: 0.125 in "0%" becomes 12.5 and then 13%.
  ScaleByPowerOfTen(number, section.scalePower);
  int exponent = 0;
  if (section.scientific) {
    if (!number.IsZero()) {
      // Moves the point so that the mantissa has one integer digit for each integer placeholder.
      // 12345 in "0.00E+00" has exponent 5, so 4 goes to the exponent and 1.2345 rounds to 1.23,
      // shown as "1.23E+04".
      exponent = number.exponent - section.integerDigits;
      number.exponent = section.integerDigits;
      RoundToFraction(number, section.fractionDigits);
      if (number.exponent > section.integerDigits) {  // 9.99 rounded up to 10.0
        // After such a carry only a single 1 is left, so moving the point back loses no digit.
        number.exponent = section.integerDigits;
        ++exponent;
      }
    }
  } else {
    RoundToFraction(number, section.fractionDigits);
  }

  // "#" after the decimal point hides trailing zeros, up to the first "0" placeholder.
  std::vector<char> fraction;
  for (const auto& item : section.items) {
    if (item.kind == Kind::Digit && item.part == Part::Fraction)
      fraction.push_back(item.placeholder);
  }
  // Ends at -1 when every fraction digit is hidden. The point is still written, so 5 in "0.##"
  // gives "5.".
  int lastShown = static_cast<int>(fraction.size()) - 1;
  while (lastShown >= 0 && fraction[static_cast<std::size_t>(lastShown)] == '#' &&
         FractionDigit(number, lastShown) == '0') {
    --lastShown;
  }

  const std::string exponentDigits = std::to_string(std::abs(exponent));
  IntegerFiller integer(IntegerDigits(number), section.integerDigits,
                        section.grouping ? &locale.thousandsSeparator : nullptr);
  // The exponent shows its digits (zero has none), padded with zeros to one digit for each "0"
  // placeholder wherever that stands; a "#" adds none.
  std::string paddedExponent = exponent == 0 ? std::string() : exponentDigits;
  std::size_t exponentZeros = 0;
  for (const auto& item : section.items) {
    if (item.kind == Kind::Digit && item.part == Part::Exponent && item.placeholder == '0')
      ++exponentZeros;
  }
  if (paddedExponent.size() < exponentZeros)
    paddedExponent.insert(0, exponentZeros - paddedExponent.size(), '0');
  IntegerFiller exponentFiller(paddedExponent, section.exponentDigits, nullptr);

  // The minus goes ahead of the whole section, literals included: "$0" gives "-$5".
  std::string out = minus ? "-" : "";
  int fractionIndex = 0;
  for (const auto& item : section.items) {
    switch (item.kind) {
      case Kind::Literal:
        // The separator must be written before the blanks, as the comma stood before them.
        if (item.afterComma) integer.EmitDueSeparator(out);
        out += item.text;
        break;
      case Kind::Point:
        if (section.integerDigits == 0) integer.FillAll(out);
        out += locale.decimalSeparator;
        break;
      case Kind::Digit:
        if (item.part == Part::Integer) {
          integer.Fill(item.placeholder, out);
        } else if (item.part == Part::Fraction) {
          if (fractionIndex <= lastShown) out += FractionDigit(number, fractionIndex);
          // Hidden digits are counted too, so the index stays in step with lastShown.
          ++fractionIndex;
        } else {
          // The zeros are already in the padded string, so "#" is passed whatever the pattern
          // holds, and a place without a digit stays empty.
          exponentFiller.Fill('#', out);
        }
        break;
      case Kind::Exponent:
        out += item.text;
        // A negative exponent shows its minus under both signs; a plus appears only for "E+".
        if (exponent < 0) {
          out += '-';
        } else if (item.placeholder == '+') {
          out += '+';
        }
        // Without exponent placeholders nothing later would write the digits, so they go here,
        // including the "0" of a zero exponent.
        if (section.exponentDigits == 0) out += exponentDigits;
        break;
    }
  }
  return out;
}

}  // namespace platform::automation::format_detail

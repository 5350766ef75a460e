// The DefItems of one section: keys split into their levels, values without enclosing quotes.
#include <string_view>
#include <utility>
#include <vector>

#include "definitions/DefsShapes.h"
#include "definitions/mdlAppIniFile.h"
#include "definitions/mdlAppIniFile_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// Key levels after the third are dropped.
constexpr int kMaxKeyLevels = 3;

// Bounds must be exactly 0 and 1. AppExtractDefs reads such an array as a (key, value) entry, or
// as the head entry of a section.
bool IsPair(const Variant& value) {
  return detail::HasElements(value) && detail::Lower(value) == 0 && detail::Upper(value) == 1;
}

// The text of a value, read where it stands when it is one.
const std::string& TextOf(const Variant& value, std::string& converted) {
  // The returned reference points either into `value` or into `converted`, so the caller must keep
  // both alive while it reads the text.
  return value.IsString() ? value.AsString() : (converted = CStr(value));
}

// UnQuoteString(text, true), for an ASCII text on its bytes: blanks trimmed, then the enclosing
// quotes removed.
std::string UnQuoted(std::string_view text) {
  if (!platform::automation::IsAscii(text)) return UnQuoteString(std::string(text), true);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // The size test keeps a lone quote, which is first and last character at once, from being cut.
  // Just one pair goes, and blanks inside it stay: `" a "` gives ` a `.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  return std::string(text);
}

// The first level of a key of ASCII characters, whose characters are its bytes, as
// GetKeyItemFromKeyString reads it; `dot` gets the byte of the dot that ends the level, npos at
// the last.
Variant AsciiKeyItem(std::string_view key, std::size_t& dot) {
  constexpr auto npos = std::string_view::npos;
  dot = key.find('.');
  const auto open = key.find('(');
  // A dot before the parenthesis ends this level first; the parenthesis then belongs to a later
  // level.
  if (open != npos && (dot == npos || open < dot)) {
    // Without a matching close the parenthesis is ordinary text: `A(b.c` falls through and yields
    // `A(b`, with `dot` at 3.
    if (const auto close = detail::CloseOfParenthesis(key, open); close != npos) {
      std::string name(detail::TrimmedView(key.substr(0, open)));
      std::string qualifier = UnQuoted(key.substr(open + 1, close - open - 1));
      // A dot inside the parentheses is part of the qualifier, so the search starts again behind
      // the close. In `A(b.c).D` the first dot is at 3 and the close at 5, so `dot` moves to 6 and
      // the next level is `D`.
      if (dot != npos && dot < close) dot = key.find('.', close + 1);
      // `A()` and `A("")` give the plain name, the same shape as a key without parentheses.
      if (qualifier.empty()) return Variant(std::move(name));
      return detail::Pair(std::move(name), std::move(qualifier));
    }
  }
  return Variant(std::string(detail::TrimmedView(key.substr(0, dot))));
}

// Builds one flat array: one to three key levels, then the value as the last element.
// `UpDate(EngDoc).SummaryInfo("Title").Value` becomes the pairs (UpDate, EngDoc) and (SummaryInfo,
// Title), the text `Value`, and then the value. Since the number of levels varies, the value is
// found at the upper bound, not at a fixed index.
Variant DefItemOf(const Variant& pair) {
  std::vector<Variant> item;
  item.reserve(kMaxKeyLevels + 1);
  std::string convertedKey;
  const std::string& key = TextOf(detail::At(pair, 0), convertedKey);
  if (platform::automation::IsAscii(key)) {
    std::string_view rest = key;
    for (int level = 1; level <= kMaxKeyLevels; ++level) {
      std::size_t dot = 0;
      item.push_back(AsciiKeyItem(rest, dot));
      // A key ending in a dot still has a level behind it: `A.` gives `A` and an empty text.
      if (dot == std::string_view::npos) break;
      rest.remove_prefix(dot + 1);
    }
  } else {
    std::string rest = key;
    for (int level = 1; level <= kMaxKeyLevels; ++level) {
      // Reset for each level, so that a call that fails before it sets the position leaves 0 and
      // ends the loop.
      std::int32_t next = 0;
      item.push_back(GetKeyItemFromKeyString(rest, next));
      if (next == 0) break;
      // Positions here count characters from 1, so `next + 1` is the first character behind the
      // dot.
      rest = Mid(rest, next + 1);
    }
  }
  std::string convertedValue;
  item.emplace_back(UnQuoted(TextOf(detail::At(pair, 1), convertedValue)));
  return Variant(platform::automation::SafeArray::Of(std::move(item)));
}

}  // namespace

// DefsByLines and AllSections run in parallel: the section at index i belongs to the name at index
// i. A name listed more than once adds the items of each occurrence to the same result.
Variant AppExtractDefs(const Variant& DefsByLines, const Variant& AllSections,
                       const std::string& SelectedSection) {
  try {
    if (!detail::HasElements(AllSections) || !detail::HasElements(DefsByLines) ||
        SelectedSection.empty()) {
      return Variant();
    }
    std::vector<Variant> defs;
    for (std::int32_t i = detail::Lower(AllSections); i <= detail::Upper(AllSections); ++i) {
      const std::string name = CStr(detail::At(AllSections, i));
      // This match is exact, while the section's own head is compared without regard to case
      // below, because the head carries the spelling of the file.
      if (name != SelectedSection) continue;
      if (i < detail::Lower(DefsByLines) || i > detail::Upper(DefsByLines)) continue;
      const Variant& section = detail::At(DefsByLines, i);
      if (!detail::HasElements(section)) continue;
      const Variant& head = detail::At(section, detail::Lower(section));
      if (!IsPair(head) || !platform::automation::EqualsNoCase(CStr(detail::At(head, 1)), name))
        continue;
      defs.reserve(defs.size() + section.AsArray().ElementCount());
      // Starts behind the head entry, which names the section and is no item.
      for (std::int32_t k = detail::Lower(section) + 1; k <= detail::Upper(section); ++k) {
        const Variant& pair = detail::At(section, k);
        if (IsPair(pair)) defs.push_back(DefItemOf(pair));
      }
    }
    return detail::ListOrEmpty(std::move(defs));
  } catch (...) {
    // A failure is reported and not passed on; the caller gets the same empty Variant as for
    // missing input.
    detail::ReportDefsError(detail::kIniFileModule, "AppExtractDefs");
    return Variant();
  }
}

Variant GetKeyItemFromKeyString(const std::string& KeyString, std::int32_t& NextLevelPos) {
  try {
    if (platform::automation::IsAscii(KeyString)) {
      std::size_t dot = 0;
      Variant item = AsciiKeyItem(KeyString, dot);
      // Turns the byte offset from 0 into a position from 1, leaving 0 free to mean that no level
      // follows: in `A(b.c).D` offset 6 becomes 7.
      NextLevelPos = dot == std::string_view::npos ? 0 : static_cast<std::int32_t>(dot + 1);
      return item;
    }
    std::int32_t dot = InStr(KeyString, ".");
    const std::int32_t open = InStr(KeyString, "(");
    std::int32_t close = 0;
    if (open > 0 && (dot == 0 || open < dot)) close = GetEncloseCharPair(KeyString, "(", ")", open);
    std::string name;
    std::string qualifier;
    // Also false when no parenthesis was looked up, since `close` is then still 0.
    if (close > open) {
      qualifier = Mid(KeyString, open + 1, close - open - 1);
      name = Trim(Left(KeyString, open - 1));
      if (dot > 0 && dot < close) dot = InStr(close + 1, KeyString, ".");
    } else {
      name = Trim(dot == 0 ? KeyString : Left(KeyString, dot - 1));
    }
    qualifier = UnQuoteString(qualifier, true);
    NextLevelPos = dot;
    if (qualifier.empty()) return Variant(name);
    return detail::Pair(name, qualifier);
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "GetKeyItemFromKeyString");
    return Variant();
  }
}

// Joins name and qualifier again, without the quotes that reading removed: a key read from
// `A("b")` comes back as `A(b)`.
std::string GetKeyStringFromKeyItem(const Variant& Name, const Variant& Qualifier) {
  if (Qualifier.IsEmpty()) return CStr(Name);
  return CStr(Name) + "(" + CStr(Qualifier) + ")";
}

}  // namespace nrvsw

// Text sections of a pattern: placeholders @ (character or blank) and & (character or nothing),
// < and > for lower and upper case, ! for filling from the left.
#include <vector>

#include "platform/automation/FormatDetail.h"
#include "platform/automation/Unicode.h"

namespace platform::automation::format_detail {

namespace {
struct TextItem {
  char placeholder = 0;  // '@' or '&'; 0 for a literal
  std::string literal;
};
}  // namespace

std::string RenderText(std::string_view text, std::string_view section) {
  std::vector<TextItem> items;
  char letterCase = 0;
  bool fromLeft = false;
  for (std::size_t i = 0; i < section.size();) {
    const char c = section[i];
    if (c == '"') {
      const auto close = section.find('"', i + 1);
      const auto end = close == std::string_view::npos ? section.size() : close;
      items.push_back({0, std::string(section.substr(i + 1, end - i - 1))});
      i = end == section.size() ? end : end + 1;
    } else if (c == '\\') {
      const auto length =
          i + 1 < section.size() ? Utf8Length(static_cast<unsigned char>(section[i + 1])) : 0;
      items.push_back({0, std::string(section.substr(i + 1, length))});
      i += 1 + length;
    } else if (c == '@' || c == '&') {
      items.push_back({c, {}});
      ++i;
    } else if (c == '<' || c == '>') {
      if (letterCase == 0) letterCase = c;  // the first marker wins
      ++i;
    } else if (c == '!') {
      fromLeft = true;
      ++i;
    } else {
      const auto length = Utf8Length(static_cast<unsigned char>(c));
      items.push_back({0, std::string(section.substr(i, length))});
      i += length;
    }
  }

  const std::string cased = letterCase == '<'   ? LowerCase(text)
                            : letterCase == '>' ? UpperCase(text)
                                                : std::string(text);
  const std::u32string chars = DecodeUtf8(cased);
  const auto count = static_cast<long>(chars.size());
  long placeholders = 0;
  for (const auto& item : items) placeholders += item.placeholder != 0 ? 1 : 0;

  std::string out;
  if (placeholders == 0) {
    for (const auto& item : items) out += item.literal;
    return out + cased;
  }
  // A text at least as long as the placeholders fills them in order, and its rest follows the
  // whole section. A shorter one stands flush right (the default) or, after "!", flush left; the
  // placeholders left over show a blank for "@" and nothing for "&".
  const long missing = count < placeholders ? placeholders - count : 0;
  long k = 0;
  for (const auto& item : items) {
    if (item.placeholder == 0) {
      out += item.literal;
      continue;
    }
    const long index = fromLeft ? k : k - missing;
    if (index >= 0 && index < count) {
      AppendUtf8(out, chars[static_cast<std::size_t>(index)]);
    } else if (item.placeholder == '@') {
      out += ' ';
    }
    ++k;
  }
  if (count > placeholders)
    out += EncodeUtf8(std::u32string_view(chars).substr(static_cast<std::size_t>(placeholders)));
  return out;
}

}  // namespace platform::automation::format_detail

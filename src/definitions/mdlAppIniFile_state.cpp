#include "definitions/mdlAppIniFile_state.h"

#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace nrvsw::detail {

namespace {

// The byte position of the marker in the line, npos when absent. An ASCII marker is found by its
// bytes; any other is left to the runtime's search by characters.
std::string_view::size_type FindMarker(std::string_view line, const std::string& marker) {
  if (platform::automation::IsAscii(marker))
    return line.empty() ? std::string_view::npos : line.find(marker);
  const std::int32_t at = platform::automation::InStr(line, marker);
  if (at <= 0) return std::string_view::npos;
  return platform::automation::ByteOffsetOfChar(line, static_cast<std::size_t>(at) - 1);
}

// A plain array, read without a bounds check per byte.
struct ByteTable {
  unsigned char of[256];
};

constexpr ByteTable kAsciiCapitals = [] {
  ByteTable capitals{};
  for (unsigned b = 0; b < 256; ++b) {
    capitals.of[b] = static_cast<unsigned char>(b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b);
  }
  return capitals;
}();

}  // namespace

void FoldAsciiUpper(char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>(kAsciiCapitals.of[static_cast<unsigned char>(bytes[i])]);
  }
}

std::string_view TrimmedView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TabsToBlanks(std::string_view line) {
  return platform::automation::Replace(line, "\t", "        ");
}

std::string_view BeforeComment(std::string_view line, const std::vector<std::string>& markers) {
  auto cut = std::string_view::npos;
  for (const auto& marker : markers) {
    const auto at = FindMarker(line, marker);
    if (at < cut) cut = at;
  }
  return TrimmedView(line.substr(0, cut));
}

std::string_view::size_type CloseOfParenthesis(std::string_view text,
                                               std::string_view::size_type open) {
  constexpr auto npos = std::string_view::npos;
  if (open >= text.size()) return npos;
  auto start = open + 1;
  int opens = 1;
  int closes = 0;
  auto close = npos;
  // Step by step as GetEncloseCharPair goes, its quirk included: a text that ends on a close
  // before the count is even gives that close.
  do {
    close = text.find(')', start);
    const auto nextOpen = text.find('(', start);
    if (nextOpen == npos || close == npos || nextOpen > close) {
      if (close == npos) return npos;
      ++closes;
      start = close + 1;
    } else {
      ++opens;
      start = nextOpen + 1;
      close = npos;
    }
  } while (closes != opens && start < text.size());
  return close;
}

}  // namespace nrvsw::detail

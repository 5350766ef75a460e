#pragma once
// What the procedures of mdlAppIniFile share: the module name and the reading of text lines.
//
// The lines come from the file through the code page, so they are valid UTF-8, and the marks
// searched in them (blanks, "=", parentheses, ASCII comment markers) are single bytes: the byte
// positions found here are those of the runtime's character functions, without counting
// characters for each search.
#include <string>
#include <string_view>
#include <vector>

namespace nrvsw::detail {

inline constexpr char kIniFileModule[] = "mdlAppIniFile";

// Calls `take` with each physical line of one line read from a file: a lone line feed also ends
// a line, so files written with Unix line ends read as they look. Stops at the first line that
// `take` refuses (returns false) and returns false then.
template <class Take>
bool ForEachPhysicalLine(std::string_view line, Take&& take) {
  std::string_view::size_type start = 0;
  bool any = false;
  for (;;) {
    const auto end = line.find('\n', start);
    if (end == std::string_view::npos) break;
    any = true;
    if (!take(line.substr(start, end - start))) return false;
    start = end + 1;
  }
  // A line feed at the very end closes the last line; it opens no further one.
  if (!any || start < line.size()) return take(line.substr(start));
  return true;
}

// Turns the ASCII letters of the bytes into capitals where they lie, other bytes kept; by a table,
// without a test per byte.
void FoldAsciiUpper(char* bytes, std::size_t size);

// The text without leading and trailing blanks (as Trim), as a view into it.
std::string_view TrimmedView(std::string_view text);

// A line with every tab replaced by eight blanks.
std::string TabsToBlanks(std::string_view line);
// The text before the earliest comment marker, trimmed, as a view into the line.
std::string_view BeforeComment(std::string_view line, const std::vector<std::string>& markers);

// The position (from 0) of the ")" that closes the "(" at byte `open` of the text, nested pairs
// counted, as GetEncloseCharPair finds it; npos when there is none.
std::string_view::size_type CloseOfParenthesis(std::string_view text,
                                               std::string_view::size_type open);

}  // namespace nrvsw::detail

#include "definitions/mdlAppIniFile_state.h"

#include "platform/automation/Strings.h"

namespace nrvsw::detail {

std::vector<std::string> SplitAtLineFeeds(const std::string& line) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = line.find('\n', start);
    if (end == std::string::npos) break;
    pieces.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  // A line feed at the very end closes the last line; it opens no further one.
  if (pieces.empty() || start < line.size()) pieces.push_back(line.substr(start));
  return pieces;
}

std::string TabsToBlanks(const std::string& line) {
  return platform::automation::Replace(line, "\t", "        ");
}

std::string CutComment(const std::string& line, const std::vector<std::string>& markers) {
  std::int32_t cut = 0;
  for (const auto& marker : markers) {
    const std::int32_t at = platform::automation::InStr(line, marker);
    if (at > 0 && (cut == 0 || at < cut)) cut = at;
  }
  return platform::automation::Trim(cut > 0 ? platform::automation::Left(line, cut - 1) : line);
}

}  // namespace nrvsw::detail

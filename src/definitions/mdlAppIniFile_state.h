#pragma once
// What the procedures of mdlAppIniFile share: the module name and the reading of text lines.
#include <string>
#include <vector>

namespace nrvsw::detail {

inline constexpr const char* kIniFileModule = "mdlAppIniFile";

// The physical lines of one line read from a file: a lone line feed also ends a line, so files
// written with Unix line ends read as they look.
std::vector<std::string> SplitAtLineFeeds(const std::string& line);

// A line with every tab replaced by eight blanks.
std::string TabsToBlanks(const std::string& line);
// The text before the earliest comment marker, trimmed.
std::string CutComment(const std::string& line, const std::vector<std::string>& markers);

}  // namespace nrvsw::detail

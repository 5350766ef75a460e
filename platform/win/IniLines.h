#pragma once
// The lines of an ini file that a strict reader checks (the workspace's own settings files, which a
// person writes by hand): where a section or key stands, so that a refusal can name its line, and
// the first line that no ini reader could mean as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win {

struct IniLineFault {
  int line = 0;  // 1-based
  std::string what;
};

class IniLines {
 public:
  explicit IniLines(std::string_view text);

  // The 1-based line of the section's header, or of its key when one is given; 0 when missing.
  int LineOf(std::string_view section, std::string_view key = {}) const;
  // The first of: a control character (a binary file; unless the values may hold them), a section
  // header without its one closing "]" at the end, a section named twice, an entry outside any
  // section or without "=".
  std::optional<IniLineFault> LayoutFault(bool valuesHoldControlCharacters = false) const;

 private:
  std::vector<std::string> lines_;
};

// "FILE line N: what", or "FILE: what" for line 0.
std::string AtLine(std::string_view file, int line, const std::string& what);

}  // namespace platform::win

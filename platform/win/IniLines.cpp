/*
 * Splits an ini text into lines whose positions match the source, so that messages can point at
 * them. LineOf and LayoutFault each walk the lines from the top, tracking whether a section has
 * begun, and change nothing, so they can be called in either order. AtLine turns a line number and
 * a reason into the message text.
 */
#include "platform/win/IniLines.h"

#include <set>

#include "platform/automation/Unicode.h"

namespace platform::win {

namespace {

std::string Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// Blank lines are kept, since dropping one would shift the number of each line after it.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Orders names without regard to case, so a set takes "Main" and "MAIN" as the same name.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return automation::CompareNoCase(a, b) < 0;
  }
};

bool HasControlCharacter(const std::string& line) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass for
  // control characters.
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
  return false;
}

}  // namespace

IniLines::IniLines(std::string_view text) : lines_(Lines(text)) {}

int IniLines::LineOf(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string line = Trimmed(lines_[i]);
    if (!line.empty() && line.front() == '[') {
      // The next header ends the search, so a key is looked for only in the first section of that
      // name.
      if (inSection) break;
      inSection = line.back() == ']' &&
                  automation::EqualsNoCase(Trimmed(line.substr(1, line.size() - 2)), section);
      if (inSection && key.empty()) return static_cast<int>(i + 1);
    } else if (inSection) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos &&
          automation::EqualsNoCase(Trimmed(line.substr(0, equals)), key)) {
        return static_cast<int>(i + 1);
      }
    }
  }
  return 0;
}

std::optional<IniLineFault> IniLines::LayoutFault(bool valuesHoldControlCharacters) const {
  std::set<std::string, NoCaseLess> seen;
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string line = Trimmed(lines_[i]);
    const int number = static_cast<int>(i + 1);
    // Comes before the comment test, so comment lines are checked as well.
    if (!valuesHoldControlCharacters && HasControlCharacter(lines_[i]))
      return IniLineFault{number, "a control character (is it a text file?)"};
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // One "]", at the end: the ini reader ends a name at the first, so the name is all of it.
      if (line.find(']') != line.size() - 1)
        return IniLineFault{number, "a section header ends with its one \"]\""};
      // insert reports false in `second` when the name is already there, which marks the repeat.
      if (!seen.insert(Trimmed(line.substr(1, line.size() - 2))).second)
        return IniLineFault{number, "the section is named twice"};
      inSection = true;
    } else if (!inSection || line.find('=') == std::string::npos) {
      return IniLineFault{number, "an entry needs a section and \"=\""};
    }
  }
  return std::nullopt;
}

std::string AtLine(std::string_view file, int line, const std::string& what) {
  std::string text(file);
  // The 0 that LineOf returns for a missing name can be passed straight in.
  if (line > 0) text += " line " + std::to_string(line);
  return text + ": " + what;
}

}  // namespace platform::win

/*
 * Keeps an ini text as a plain list of lines and works out its structure anew on each call, so no
 * parsed tree has to be kept in step with edits. Parse splits the text, the private finders turn a
 * section and key into line indexes, and the readers and editors work from those indexes; ToText
 * joins the lines again. An index holds only until a line is inserted or erased, so each public
 * call finds its own.
 */
#include "platform/win/IniDocument.h"

#include <algorithm>
#include <unordered_set>

#include "platform/automation/Unicode.h"

namespace platform::win {

using automation::EqualsNoCase;

namespace {

// Only spaces and tabs count as blanks. The result is a view into `text`, so it must not outlive
// the line it came from; a text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
  const char* blanks = " \t";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The section name of a header line "[name]", or nullopt for another line.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::size_t close = line.find(']');
  // The name ends at the first "]" and what follows is ignored: in "[ab] x" the "]" is at 3, so
  // two characters are taken from 1. Without a "]" the rest of the line is the name.
  std::string_view name =
      line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  return Trim(name);
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  return !line.empty() && line.front() == ';';
}

// Key and value of an entry line; the value is nullopt for a line without "=".
struct Entry {
  std::string_view key;
  std::optional<std::string_view> value;
};

// Blank lines, comments and headers are no entries. The split is at the first "=", so "a=b=c" has
// key "a" and value "b=c", and "a=" has an empty value, which differs from none. Both views point
// into `line`.
std::optional<Entry> EntryOf(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || IsComment(trimmed) || HeaderName(trimmed)) return std::nullopt;
  std::size_t eq = trimmed.find('=');
  if (eq == std::string_view::npos) return Entry{trimmed, std::nullopt};
  return Entry{Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1))};
}

std::string Unquote(std::string_view value) {
  // The size test keeps a lone quote character from serving as both its opening and closing quote.
  // Only one pair is taken off.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// Names in the order first met, each once without regard to case: a set of their upper-case
// forms, which agree exactly where the names agree without case, finds a repeat at once.
class NamesOnce {
 public:
  void Add(std::string_view name) {
    // The set decides whether the name is new; the list keeps the spelling met first.
    if (seen_.insert(automation::UpperCase(name)).second) names_.emplace_back(name);
  }
  // Moves the list out, so it can be called only on an object that is being given up.
  std::vector<std::string> Names() && { return std::move(names_); }

 private:
  std::vector<std::string> names_;
  std::unordered_set<std::string> seen_;
};

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  document.lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  // A line end at the very end of the text starts no further line: "a\r\n" gives one line, not
  // two.
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      document.lines_.emplace_back(text.substr(start));
      break;
    }
    document.lines_.emplace_back(text.substr(start, end - start));
    // CR LF is stepped over as one end: in "a\r\nb" `end` is 1 and the next line starts at 3.
    // Counting it as two would put an empty line between.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return document;
}

std::string IniDocument::ToText() const {
  std::size_t size = 0;
  for (const auto& line : lines_) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines_) text.append(line).append("\r\n");
  return text;
}

std::optional<std::size_t> IniDocument::FindSectionHeader(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto name = HeaderName(lines_[i]);
    if (name && EqualsNoCase(*name, Trim(section))) return i;
  }
  return std::nullopt;
}

// `header` must be the index of a header line; the search starts below it, so an empty section
// gives header + 1.
std::size_t IniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && !HeaderName(lines_[i])) ++i;
  return i;
}

std::optional<std::size_t> IniDocument::FindKeyLine(std::size_t header,
                                                    std::string_view key) const {
  std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    auto entry = EntryOf(lines_[i]);
    if (entry && EqualsNoCase(entry->key, Trim(key))) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
  auto header = FindSectionHeader(section);
  if (!header) return std::nullopt;
  auto line = FindKeyLine(*header, key);
  if (!line) return std::nullopt;
  // FindKeyLine returns only lines that EntryOf accepts and nothing has changed since, so `entry`
  // is set here; just its value may be missing.
  auto entry = EntryOf(lines_[*line]);
  if (!entry->value) return std::nullopt;
  return Unquote(*entry->value);
}

bool IniDocument::HasSection(std::string_view section) const {
  return FindSectionHeader(section).has_value();
}

std::vector<std::string> IniDocument::SectionNames() const {
  NamesOnce names;
  for (const auto& line : lines_) {
    if (auto name = HeaderName(line)) names.Add(*name);
  }
  return std::move(names).Names();
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  NamesOnce names;
  auto header = FindSectionHeader(section);
  if (!header) return {};
  // Only the first section of that name is listed; the entries of a later one with the same name
  // are not merged in.
  std::size_t end = SectionEnd(*header);
  for (std::size_t i = *header + 1; i < end; ++i) {
    if (auto entry = EntryOf(lines_[i])) names.Add(entry->key);
  }
  return std::move(names).Names();
}

std::vector<std::string> IniDocument::SectionLines(std::string_view section) const {
  std::vector<std::string> result;
  auto header = FindSectionHeader(section);
  if (!header) return result;
  std::size_t end = SectionEnd(*header);
  for (std::size_t i = *header + 1; i < end; ++i) {
    auto entry = EntryOf(lines_[i]);
    if (!entry) continue;
    std::string line(entry->key);
    // The value keeps its quotes here, unlike in Value.
    if (entry->value) line += "=" + std::string(*entry->value);
    result.push_back(std::move(line));
  }
  return result;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  auto header = FindSectionHeader(section);
  if (!header) {
    // A blank line sets the new section off, unless the document is empty or already ends with
    // one.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(Trim(section)) + "]");
    lines_.push_back(std::string(Trim(key)) + "=" + std::string(value));
    return;
  }
  if (auto line = FindKeyLine(*header, key)) {
    // Takes the key's spelling from the line before it is replaced. Indentation and blanks around
    // "=" go: "  Name = old" set to "new" becomes "Name=new".
    std::string ownKey(EntryOf(lines_[*line])->key);
    lines_[*line] = ownKey + "=" + std::string(value);
    return;
  }
  // After the section's last non-blank line, so the blank line before the next section stays.
  std::size_t insertAt = SectionEnd(*header);
  while (insertAt > *header + 1 && Trim(lines_[insertAt - 1]).empty()) --insertAt;
  // With the header at 0, "a=1" at 1, a blank at 2 and the next header at 3, the entry goes in at
  // 2 and the blank moves down to 3.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                std::string(Trim(key)) + "=" + std::string(value));
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  auto header = FindSectionHeader(section);
  if (!header) return;
  if (auto line = FindKeyLine(*header, key))
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
}

void IniDocument::DeleteSection(std::string_view section) {
  auto header = FindSectionHeader(section);
  if (!header) return;
  std::size_t end = SectionEnd(*header);
  // The range runs from the header up to, not including, the next header, so comments and blank
  // lines in between go too.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*header),
               lines_.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace platform::win

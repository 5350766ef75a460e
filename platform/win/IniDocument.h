#pragma once
// The text of an ini file under the Windows profile-string rules: sections and keys found without
// regard to case (the first of duplicates wins), blanks around keys and values ignored, ";" lines
// are comments, a value in matching quotes is read without them. Lines that a change does not
// touch are kept as they stand, so a rewrite loses no comment or layout.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win {

class IniDocument {
 public:
  IniDocument() = default;
  // Lines may end with CR LF, LF or CR.
  static IniDocument Parse(std::string_view text);
  // The lines joined with CR LF, the last one too.
  std::string ToText() const;

  // The value of a key, quotes removed; nullopt when the section or key is missing or the key's
  // line has no "=".
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // Section names in file order (duplicates once).
  std::vector<std::string> SectionNames() const;
  // Key names of a section in file order (duplicates once).
  std::vector<std::string> KeyNames(std::string_view section) const;
  // The section's entries as "key=value" lines (blanks around both removed), comments left out.
  std::vector<std::string> SectionLines(std::string_view section) const;

  // Sets a key: the key's line is rewritten as "key=value" keeping the key's own spelling; a new
  // key goes after the last entry of its section; a new section goes at the end of the file.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  void DeleteKey(std::string_view section, std::string_view key);
  void DeleteSection(std::string_view section);

 private:
  std::optional<std::size_t> FindSectionHeader(std::string_view section) const;
  // The line index after the section's last line (the next header or the end).
  std::size_t SectionEnd(std::size_t header) const;
  std::optional<std::size_t> FindKeyLine(std::size_t header, std::string_view key) const;

  std::vector<std::string> lines_;
};

}  // namespace platform::win

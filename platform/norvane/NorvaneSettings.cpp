/*
 * Reads Norvane's settings from the workspace and derives from them the window title, DDE service
 * name and starting variables. LoadNorvaneSettings reads the ini file, passes its text to
 * ParseNorvaneSettings and then adds the numbered texts from an optional folder. Malformed content
 * raises std::invalid_argument, with the line where it is known, and a missing ini file raises
 * std::runtime_error. Files are converted from Windows-1252 before parsing, so the parsers work on
 * already converted text.
 */
#include "platform/norvane/NorvaneSettings.h"

#include <charconv>
#include <stdexcept>

#include "platform/automation/Unicode.h"
#include "platform/win/HostFiles.h"
#include "platform/win/IniDocument.h"
#include "platform/win/IniLines.h"

namespace platform::norvane {

using automation::CompareNoCase;
using automation::EqualsNoCase;

// Orders names without regard to case, so names that differ only in case count as the same key.
bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
  return CompareNoCase(a, b) < 0;
}

namespace {

constexpr auto kNorvane = "Norvane";
constexpr auto kVariables = "Variables";
constexpr std::string_view kTypePrefix = "Type ";
constexpr std::string_view kIniPrefix = "Ini ";

constexpr auto kFile = "norvane.ini";

[[noreturn]] void Invalid(const win::IniLines& lines, const char* key, const std::string& what) {
  throw std::invalid_argument(win::AtLine(kFile, key ? lines.LineOf(kNorvane, key) : 0, what));
}

int ParseInt(const win::IniLines& lines, const std::string& text, const char* key) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "5 ", "+5" and "5a" are refused, and so is a value too
  // large for int. A minus sign is accepted.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    Invalid(lines, key, std::string(key) + " is not a number: \"" + text + "\"");
  }
  return value;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

NoCaseMap SectionValues(const win::IniDocument& ini, const std::string& section) {
  NoCaseMap values;
  for (const std::string& key : ini.KeyNames(section))
    values.emplace(key, ini.Value(section, key).value_or(""));
  return values;
}

}  // namespace

std::string NorvaneSettings::TitleWord() const {
  // The limit is exclusive: 559 still gets the second word, 560 the first.
  return extendedVersion > 559 ? "Brisvale" : "NORVANE";
}

std::string NorvaneSettings::MainWindowTitle() const {
  return windowTitle.empty() ? TitleWord() + " " + std::to_string(extendedVersion) : windowTitle;
}

std::string NorvaneSettings::DdeService() const {
  if (mainVersion == 5) return "ORX.NORVANE5.DDE";
  if (mainVersion == 4) return "ORX.NORVANE.DDE";
  // Parsed settings have main version 4 or 5, so the empty name is left for settings filled in
  // some other way.
  return {};
}

NoCaseMap NorvaneSettings::InitialVariables() const {
  NoCaseMap initial;
  initial["_NRVHVER"] = std::to_string(mainVersion);
  initial["_NRVXVER"] = std::to_string(extendedVersion);
  initial["IsJobserver"] = jobserver ? "1" : "0";
  // The ini file's variables are written last, so they replace a built-in one of the same name.
  for (const auto& [name, value] : variables) initial[name] = value;
  return initial;
}

NorvaneSettings ParseNorvaneSettings(std::string_view iniText) {
  const auto ini = win::IniDocument::Parse(iniText);
  const win::IniLines lines(iniText);
  // Layout faults are reported before any value is read, so a broken line is not mistaken for a
  // missing setting.
  if (const auto fault = lines.LayoutFault())
    throw std::invalid_argument(win::AtLine(kFile, fault->line, fault->what));
  NorvaneSettings settings;
  if (auto v = ini.Value(kNorvane, "MainVersion"))
    settings.mainVersion = ParseInt(lines, *v, "MainVersion");
  // The check also covers the default that stays when the key is missing.
  if (settings.mainVersion != 4 && settings.mainVersion != 5) {
    Invalid(lines, "MainVersion",
            "MainVersion must be 4 or 5: " + std::to_string(settings.mainVersion));
  }
  if (auto v = ini.Value(kNorvane, "ExtendedVersion"))
    settings.extendedVersion = ParseInt(lines, *v, "ExtendedVersion");
  if (auto v = ini.Value(kNorvane, "Jobserver"))
    settings.jobserver = ParseInt(lines, *v, "Jobserver") != 0;
  // An empty Program keeps the default, whereas an empty WindowTitle or Database is taken over as
  // it is.
  if (auto v = ini.Value(kNorvane, "Program"); v && !v->empty()) settings.program = *v;
  if (auto v = ini.Value(kNorvane, "WindowTitle")) settings.windowTitle = *v;
  if (auto v = ini.Value(kNorvane, "Database")) settings.database = *v;
  settings.variables = SectionValues(ini, kVariables);
  for (const std::string& section : ini.SectionNames()) {
    if (StartsWithNoCase(section, kTypePrefix)) {
      // The rest of the section's name is the key: [Type SLDPRT] fills types["SLDPRT"]. The blank
      // belongs to the prefix, so a section named Types is not taken for one.
      settings.types[section.substr(kTypePrefix.size())] = SectionValues(ini, section);
    } else if (StartsWithNoCase(section, kIniPrefix)) {
      settings.iniSections[section.substr(kIniPrefix.size())] = SectionValues(ini, section);
    }
  }
  return settings;
}

// Adds to the map it is given: "12=a=b" stores a=b under 12, and a later line with the same index
// replaces the earlier one. When a line is refused, the lines before it are already stored.
void ParseNorvaneTextFile(std::string_view text, std::map<std::int32_t, std::string>& texts) {
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Moved on before the line is examined, since the skip below would otherwise read the same
    // line forever. Skipped lines still count, so the number in an error matches the file.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    std::size_t equals = line.find('=');
    std::int32_t index = 0;
    // Without an equals sign the range is empty, which keeps the pointer within the line; the test
    // below then refuses it.
    auto [stop, ec] = std::from_chars(
        line.data(), line.data() + (equals == std::string_view::npos ? 0 : equals), index);
    // The index must reach right up to the equals sign, so "12 =a" is refused.
    if (equals == std::string_view::npos || equals == 0 || ec != std::errc() ||
        stop != line.data() + equals) {
      throw std::invalid_argument("line " + std::to_string(number) +
                                  ": not an \"index=text\" line: " + std::string(line));
    }
    texts[index] = std::string(line.substr(equals + 1));
  }
}

NorvaneSettings LoadNorvaneSettings(const std::filesystem::path& root) {
  const auto folder = root / "norvane";
  const auto iniFile = folder / "norvane.ini";
  if (!std::filesystem::is_regular_file(iniFile)) {
    throw std::runtime_error("the workspace has no Norvane settings: " + iniFile.string());
  }
  NorvaneSettings settings =
      ParseNorvaneSettings(automation::FromWindows1252(win::detail::ReadHostFile(iniFile)));
  const auto textFolder = folder / "texts";
  if (std::filesystem::is_directory(textFolder)) {
    for (const auto& entry : std::filesystem::directory_iterator(textFolder)) {
      // The extension is compared without case, and subfolders are not searched.
      if (!entry.is_regular_file() || !EqualsNoCase(entry.path().extension().string(), ".txt"))
        continue;
      try {
        // The file name without its extension names the set of texts; a file with no text lines
        // still gets an empty set.
        ParseNorvaneTextFile(automation::FromWindows1252(win::detail::ReadHostFile(entry.path())),
                             settings.texts[entry.path().stem().string()]);
      } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("texts/" + entry.path().filename().string() + " " + e.what());
      }
    }
  }
  return settings;
}

}  // namespace platform::norvane

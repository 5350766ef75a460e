/*
 * Turns the text of machine.ini into settings, writes settings back as such text, and answers
 * lookups on them. Reading takes the text in two forms: a document that supplies the values and a
 * line index that lets a refusal name the line at fault. The order of reading matters: the
 * computer name decides which shares are local, mapped drives need the shares, and local shares
 * are checked against the drives last. Writing adds a type or quotes to a drive's target where the
 * plain text would read back differently.
 */
#include "platform/win/MachineSettings.h"

#include <charconv>
#include <stdexcept>

#include "platform/automation/Unicode.h"
#include "platform/win/IniDocument.h"
#include "platform/win/IniLines.h"

namespace platform::win {

using automation::EqualsNoCase;

namespace {

constexpr auto kMachine = "Machine";
constexpr auto kDrives = "Drives";
constexpr auto kShares = "Shares";

struct DriveTypeName {
  DriveType type;
  const char* name;
};
// Serves both directions, reading and writing. Unknown and NoRootDir have no entry, so a drive
// line cannot ask for them.
constexpr DriveTypeName kDriveTypeNames[] = {
    {DriveType::Removable, "Removable"}, {DriveType::Fixed, "Fixed"},
    {DriveType::Remote, "Remote"},       {DriveType::CdRom, "CDROM"},
    {DriveType::RamDisk, "RAMDisk"},
};

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

constexpr auto kFile = "machine.ini";

// A refusal that names the line of the section's key (or of the section, or none).
class Refusal {
 public:
  explicit Refusal(std::string_view text) : lines_(text) {}

  [[noreturn]] void At(std::string_view section, std::string_view key,
                       const std::string& what) const {
    // The most exact line wins: that of the key, else that of the section, else 0 for no known
    // line.
    int line = key.empty() ? 0 : lines_.LineOf(section, key);
    if (line == 0 && !section.empty()) line = lines_.LineOf(section);
    throw std::invalid_argument(AtLine(kFile, line, what));
  }
  const IniLines& Lines() const { return lines_; }

 private:
  IniLines lines_;
};

// The whole text must be a number: "60min" stops at the "m" and is refused, as are an empty text
// and a value beyond int. A minus sign is accepted, a leading plus or blank is not. Refusals are
// placed in [Machine], so a key of another section would be reported at the wrong spot.
int ParseInt(const Refusal& refuse, const std::string& text, const char* key) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    refuse.At(kMachine, key, std::string(key) + " is not a number: \"" + text + "\"");
  return value;
}

bool IsKnownSection(const std::string& section) {
  for (const char* known : {kMachine, kDrives, kShares, "Printers"})
    if (EqualsNoCase(section, known)) return true;
  // "Printer " has 8 characters; asking for more than 8 demands at least one character of device
  // name after it.
  return section.size() > 8 && EqualsNoCase(section.substr(0, 8), "Printer ");
}

// The drive's target as written: a target that holds a comma or stands in quotes would read back
// otherwise without its type, so it takes its type even where the type is the natural one.
bool NeedsTypeWritten(const std::string& target) {
  // Without its type, a folder "a,b" would be read by ParseDrive as folder "a" with type "b". With
  // ", Fixed" behind it, the split falls on the last comma and the folder stays whole.
  return target.find(',') != std::string::npos ||
         (target.size() >= 2 && (target.front() == '"' || target.front() == '\'') &&
          target.back() == target.front());
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool BlankAtAnEnd(const std::string& value) {
  return !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
}

// "\\server\share" into its two names.
bool SplitUnc(std::string_view unc, std::string& server, std::string& share) {
  // The shortest name that fits has 5 characters: two backslashes, one for the server, a backslash
  // and one for the share.
  if (unc.size() < 5 || unc[0] != '\\' || unc[1] != '\\') return false;
  std::string_view rest = unc.substr(2);
  std::size_t slash = rest.find('\\');
  if (slash == std::string_view::npos || slash == 0) return false;
  server = std::string(rest.substr(0, slash));
  share = std::string(rest.substr(slash + 1));
  while (!share.empty() && share.back() == '\\') share.pop_back();
  // Backslashes at the end were dropped above; one still inside means a path below the share, as
  // in "\\fileserver\cad\parts", and is refused. The two outputs may already be changed when this
  // returns false.
  return !share.empty() && share.find('\\') == std::string::npos;
}

bool IsDrivePath(std::string_view path) {
  return path.size() >= 3 && path[1] == ':' && path[2] == '\\' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Reads one line of [Drives] on its own; whether the letter is repeated or the share exists is for
// FromIni to check, since it sees the other entries.
DriveSetting ParseDrive(const Refusal& refuse, const std::string& key, const std::string& value) {
  auto Invalid = [&](const std::string& what) { refuse.At(kDrives, key, what); };
  if (key.size() != 1 || !((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= 'a' && key[0] <= 'z'))) {
    Invalid("drive letter expected, not \"" + key + "\"");
  }
  DriveSetting drive;
  // Clearing bit 0x20 raises an ASCII letter to upper case: "d" (0x64) becomes "D" (0x44). The
  // test above has let nothing but letters through.
  drive.letter = static_cast<char>(key[0] & ~0x20);
  std::string target = value;
  std::string typeName;
  // The last comma separates the type, so the folder itself may hold commas as long as a type
  // follows.
  if (std::size_t comma = value.rfind(','); comma != std::string::npos) {
    target = Trimmed(value.substr(0, comma));
    typeName = Trimmed(value.substr(comma + 1));
  }
  if (target.empty()) Invalid("drive " + key + " has no folder");
  if (target.rfind("\\\\", 0) == 0) {
    drive.remoteName = target;
    // Stops at two characters so that the leading pair of backslashes survives.
    while (drive.remoteName.size() > 2 && drive.remoteName.back() == '\\')
      drive.remoteName.pop_back();
    drive.type = DriveType::Remote;
  } else {
    drive.folder = target;
  }
  // A type that is written out overrides the one implied by the target; an empty one, as in
  // "drives/D,", leaves it alone.
  if (!typeName.empty()) {
    bool known = false;
    for (const auto& entry : kDriveTypeNames) {
      if (EqualsNoCase(entry.name, typeName)) {
        drive.type = entry.type;
        known = true;
      }
    }
    if (!known)
      Invalid("unknown drive type \"" + typeName +
              "\" (Removable, Fixed, Remote, CDROM or RAMDisk)");
  }
  return drive;
}

}  // namespace

// Keeps to the first fault found and throws, so a caller never receives half-read settings.
MachineSettings MachineSettings::FromIni(std::string_view text) {
  IniDocument ini = IniDocument::Parse(text);
  const Refusal refuse(text);
  if (const auto fault = refuse.Lines().LayoutFault())
    throw std::invalid_argument(AtLine(kFile, fault->line, fault->what));
  for (const auto& section : ini.SectionNames())
    if (!IsKnownSection(section)) refuse.At(section, {}, "unknown section [" + section + "]");
  MachineSettings settings;
  // Leaves the member's default in place when the key is missing.
  auto read = [&](const char* key, std::string& target) {
    if (auto value = ini.Value(kMachine, key)) target = *value;
  };
  read("ComputerName", settings.computerName);
  read("UserName", settings.userName);
  read("WindowsVersion", settings.windowsVersion);
  read("ServicePack", settings.servicePack);
  read("Locale", settings.locale);
  read("WindowsDirectory", settings.windowsDirectory);
  if (auto value = ini.Value(kMachine, "TimeZoneOffsetMinutes")) {
    settings.timeZoneOffsetMinutes = ParseInt(refuse, *value, "TimeZoneOffsetMinutes");
  }
  if (!EqualsNoCase(settings.locale, "de-DE") && !EqualsNoCase(settings.locale, "en-US")) {
    refuse.At(kMachine, "Locale", "unknown locale \"" + settings.locale + "\" (de-DE or en-US)");
  }

  // Must follow the reading of ComputerName, because IsThisComputer compares against it to choose
  // between a local path and a folder.
  for (const auto& key : ini.KeyNames(kShares)) {
    ShareSetting share;
    auto Invalid = [&](const std::string& what) { refuse.At(kShares, key, what); };
    if (!SplitUnc(key, share.server, share.name))
      Invalid("share name \\\\server\\share expected, not \"" + key + "\"");
    std::string value = ini.Value(kShares, key).value_or("");
    if (value.empty()) Invalid("share " + key + " has no folder");
    if (settings.IsThisComputer(share.server)) {
      if (!IsDrivePath(value))
        Invalid("share " + key + " of this computer must name a path like C:\\DATA");
      share.localPath = value;
    } else {
      share.folder = value;
    }
    settings.shares.push_back(std::move(share));
  }
  for (const auto& key : ini.KeyNames(kDrives)) {
    DriveSetting drive = ParseDrive(refuse, key, ini.Value(kDrives, key).value_or(""));
    // The letter is already in upper case here, so "c" and "C" count as the same drive.
    if (settings.FindDrive(drive.letter))
      refuse.At(kDrives, key, std::string("drive ") + drive.letter + " given twice");
    if (!drive.remoteName.empty()) {
      std::string server, name;
      // Shares are complete by now, so a mapped drive may name any share in the file, wherever its
      // section stands.
      if (!SplitUnc(drive.remoteName, server, name) || !settings.FindShare(server, name)) {
        refuse.At(kDrives, key,
                  "drive " + key + " is mapped to " + drive.remoteName +
                      ", which [Shares] does not list");
      }
    }
    settings.drives.push_back(std::move(drive));
  }
  // Has to wait until the drives are read. The first character of localPath is a drive letter,
  // which IsDrivePath made sure of.
  for (const auto& share : settings.shares) {
    if (!share.localPath.empty() && !settings.FindDrive(share.localPath[0])) {
      refuse.At(kShares, "\\\\" + share.server + "\\" + share.name,
                "share \\\\" + share.server + "\\" + share.name +
                    " lies on a drive that [Drives] does not list");
    }
  }
  settings.printers = ReadPrinterSettings(ini, settings.defaultPrinter, &refuse.Lines());
  return settings;
}

std::string MachineSettings::ToIni() const {
  IniDocument ini;
  ini.SetValue(kMachine, "ComputerName", computerName);
  ini.SetValue(kMachine, "UserName", userName);
  ini.SetValue(kMachine, "WindowsVersion", windowsVersion);
  ini.SetValue(kMachine, "ServicePack", servicePack);
  ini.SetValue(kMachine, "Locale", locale);
  ini.SetValue(kMachine, "TimeZoneOffsetMinutes", std::to_string(timeZoneOffsetMinutes));
  ini.SetValue(kMachine, "WindowsDirectory", windowsDirectory);
  for (const auto& drive : drives) {
    std::string value = drive.remoteName.empty() ? drive.folder : drive.remoteName;
    // The type the reader would assume from the target alone. A fixed "drives/C" is written bare,
    // while a CD-ROM drive becomes "drives/D, CDROM".
    DriveType natural = drive.remoteName.empty() ? DriveType::Fixed : DriveType::Remote;
    if (drive.type != natural || NeedsTypeWritten(value)) {
      for (const auto& entry : kDriveTypeNames) {
        if (entry.type == drive.type) value += std::string(", ") + entry.name;
      }
    } else if (BlankAtAnEnd(value)) {
      // The reader drops blanks around a value but not inside quotes.
      value = "\"" + value + "\"";
    }
    ini.SetValue(kDrives, std::string(1, drive.letter), value);
  }
  for (const auto& share : shares) {
    // The key is put together from the two names that SplitUnc took apart; a share with no local
    // path writes its folder.
    ini.SetValue(kShares, "\\\\" + share.server + "\\" + share.name,
                 share.localPath.empty() ? share.folder : share.localPath);
  }
  WritePrinterSettings(ini, printers, defaultPrinter);
  return ini.ToText();
}

// Takes the letter in either case. The pointer leads into `drives` and is void once that vector
// grows or changes; nullptr means no such drive.
const DriveSetting* MachineSettings::FindDrive(char letter) const {
  char upper = static_cast<char>(letter & ~0x20);
  for (const auto& drive : drives) {
    if (drive.letter == upper) return &drive;
  }
  return nullptr;
}

// As with FindDrive, the pointer is good only while `shares` stays unchanged.
const ShareSetting* MachineSettings::FindShare(std::string_view server,
                                               std::string_view name) const {
  for (const auto& share : shares) {
    if (EqualsNoCase(share.server, server) && EqualsNoCase(share.name, name)) return &share;
  }
  return nullptr;
}

// "." and "localhost" stand for this machine whatever its configured name is.
bool MachineSettings::IsThisComputer(std::string_view server) const {
  return EqualsNoCase(server, computerName) || server == "." || EqualsNoCase(server, "localhost");
}

// "6.1.7601" is cut at the dots into 6, 1 and 7601. Parts that are missing or do not start with a
// number stay 0, so "6.1" gives build 0, and anything after a third dot is ignored.
void MachineSettings::VersionNumbers(int& major, int& minor, int& build) const {
  major = minor = build = 0;
  int* parts[] = {&major, &minor, &build};
  std::size_t start = 0;
  for (int* part : parts) {
    std::size_t dot = windowsVersion.find('.', start);
    std::string piece =
        windowsVersion.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    std::from_chars(piece.data(), piece.data() + piece.size(), *part);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
}

}  // namespace platform::win

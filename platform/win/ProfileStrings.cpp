/*
 * Reads and edits ini files on the machine's disk the way the Windows profile calls do. A read
 * resolves the file name, parses the file afresh through ReadIni and copies the answer into the
 * caller's buffer, cut to size. A write parses the file, changes the document in memory and puts
 * the whole text back. Names and values pass through Windows-1252, so lengths count ANSI
 * characters. Disk errors raised as RuntimeError become the last error plus a default, an empty
 * list or a 0 result.
 */
#include "platform/win/ProfileStrings.h"

#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/IniDocument.h"
#include "platform/win/WinError.h"
#include "platform/win/WindowsPath.h"

namespace platform::win {

using automation::FromWindows1252;
using automation::RuntimeError;
using automation::ToWindows1252;

namespace {

// The round trip gives a name the same form as the file's text, which also came through
// FromWindows1252, so the two can be compared.
std::string Ansi(std::string_view text) { return FromWindows1252(ToWindows1252(text)); }

// A name that is not a full path lies in the Windows folder.
std::string IniPath(std::string_view fileName) {
  std::string name = Ansi(fileName);
  PathForm form = ParseWindowsPath(name).form;
  if (form == PathForm::DriveAbsolute || form == PathForm::Unc) return name;
  std::string folder = TheDisk().Settings().windowsDirectory;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + name;
}

void SetLastErrorFrom(const RuntimeError& error) {
  // An error that carries no code becomes access denied, so a failure does not leave 0 as the last
  // error.
  SetLastError(error.LastDllError() != 0 ? error.LastDllError() : winerr::kAccessDenied);
}

// The file's ini text; nullopt (with the last error set) when it cannot be read.
std::optional<IniDocument> ReadIni(std::string_view fileName) {
  try {
    std::string path = IniPath(fileName);
    if (TheDisk().Attributes(path) == attr::kInvalid) {
      SetLastError(winerr::kFileNotFound);
      return std::nullopt;
    }
    return IniDocument::Parse(FromWindows1252(TheDisk().ReadBytes(path)));
  } catch (const RuntimeError& error) {
    SetLastErrorFrom(error);
    return std::nullopt;
  }
}

// Writes ANSI bytes over the first characters of the caller's buffer.
void WriteOver(std::string& buffer, std::uint32_t size, const std::string& bytes) {
  // Counting is done in ANSI, where a character is one byte. With size 4, buffer abcdef and bytes
  // x plus NUL, only the first two characters change and cdef stays.
  std::string ansi = ToWindows1252(buffer);
  if (ansi.size() < size) ansi.resize(size, '\0');
  ansi.replace(0, bytes.size(), bytes);
  buffer = FromWindows1252(ansi);
}

std::uint32_t PutValue(std::string& buffer, std::uint32_t size, std::string_view value) {
  if (size == 0) return 0;
  std::string bytes = ToWindows1252(value);
  // One place is kept for the NUL: hello with size 4 becomes hel plus NUL and returns 3. Size 1
  // stores just the NUL and returns 0.
  if (bytes.size() > size - 1) bytes.resize(size - 1);
  auto length = static_cast<std::uint32_t>(bytes.size());
  WriteOver(buffer, size, bytes + '\0');
  return length;
}

// Items each ended by NUL, the list by a second NUL; a list that does not fit is cut to size - 2
// characters and ended by two NULs.
std::uint32_t PutList(std::string& buffer, std::uint32_t size,
                      const std::vector<std::string>& items) {
  if (size == 0) return 0;
  std::string joined;
  for (const auto& item : items) joined += ToWindows1252(item) + '\0';
  // The extra character is the list's closing NUL. Items a and bc join to 5 characters, so size 6
  // holds them and returns 5; size 5 is cut to a, NUL, b, then two NULs, and returns 3.
  if (joined.size() + 1 <= size) {
    auto length = static_cast<std::uint32_t>(joined.size());
    WriteOver(buffer, size, joined + '\0');
    return length;
  }
  // For size 1 the unsigned size - 2 would wrap round, so that case is handled before the cut.
  if (size < 2) {
    WriteOver(buffer, size, std::string(size, '\0'));
    return 0;
  }
  joined.resize(size - 2);
  WriteOver(buffer, size, joined + std::string(2, '\0'));
  return size - 2;
}

std::string WithoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

}  // namespace

std::uint32_t GetPrivateProfileStringA(OptionalText section, OptionalText key,
                                       OptionalText defaultText, std::string& buffer,
                                       std::uint32_t size, std::string_view fileName) {
  std::optional<IniDocument> ini = ReadIni(fileName);
  if (!section)
    return PutList(buffer, size, ini ? ini->SectionNames() : std::vector<std::string>{});
  if (!key)
    return PutList(buffer, size, ini ? ini->KeyNames(Ansi(*section)) : std::vector<std::string>{});
  // An optional keeps a key that is present but empty apart from a missing one; only the latter
  // takes the default.
  std::optional<std::string> value;
  if (ini) value = ini->Value(Ansi(*section), Ansi(*key));
  return PutValue(buffer, size,
                  value ? *value : WithoutTrailingBlanks(defaultText ? Ansi(*defaultText) : ""));
}

std::uint32_t GetPrivateProfileIntA(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue, std::string_view fileName) {
  std::optional<IniDocument> ini = ReadIni(fileName);
  std::optional<std::string> value;
  if (ini) value = ini->Value(Ansi(section), Ansi(key));
  if (!value) return static_cast<std::uint32_t>(defaultValue);
  // The leading number of the value (sign and digits); 0 when it has none.
  const std::string& text = *value;
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  std::int64_t number = 0;
  // The bound stops the digits once 32 bits are exceeded, long before the 64-bit number could
  // overflow. The result is then taken modulo 2^32, so -5 comes back as 4294967291, and 12ab as
  // 12.
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' &&
         number < (std::int64_t{1} << 32)) {
    number = number * 10 + (text[pos++] - '0');
  }
  return static_cast<std::uint32_t>(negative ? -number : number);
}

std::uint32_t GetPrivateProfileSectionA(std::string_view section, std::string& buffer,
                                        std::uint32_t size, std::string_view fileName) {
  std::optional<IniDocument> ini = ReadIni(fileName);
  return PutList(buffer, size, ini ? ini->SectionLines(Ansi(section)) : std::vector<std::string>{});
}

std::uint32_t GetPrivateProfileSectionNamesA(std::string& buffer, std::uint32_t size,
                                             std::string_view fileName) {
  std::optional<IniDocument> ini = ReadIni(fileName);
  return PutList(buffer, size, ini ? ini->SectionNames() : std::vector<std::string>{});
}

std::int32_t WritePrivateProfileStringA(OptionalText section, OptionalText key, OptionalText value,
                                        std::string_view fileName) {
  if (!section) return 1;  // only a flush of the cache, which this machine does not keep
  try {
    std::string path = IniPath(fileName);
    bool exists = TheDisk().Attributes(path) != attr::kInvalid;
    if (!exists && (!key || !value)) return 1;  // nothing to delete
    IniDocument ini =
        exists ? IniDocument::Parse(FromWindows1252(TheDisk().ReadBytes(path))) : IniDocument();
    if (!key) {
      ini.DeleteSection(Ansi(*section));
    } else if (!value) {
      ini.DeleteKey(Ansi(*section), Ansi(*key));
    } else {
      ini.SetValue(Ansi(*section), Ansi(*key), Ansi(*value));
    }
    // The whole file is rewritten, even when a deletion matched nothing. A RuntimeError raised
    // here or while reading ends in the handler below and returns 0.
    TheDisk().WriteBytes(path, ToWindows1252(ini.ToText()));
    return 1;
  } catch (const RuntimeError& error) {
    SetLastErrorFrom(error);
    return 0;
  }
}

}  // namespace platform::win

#pragma once
// The machine's registry: three hives (HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER)
// of keys and values, kept in memory once per process and stored in the workspace as REGEDIT4
// text files (see LoadRegistryHives).
//
// Keys are named by full paths such as "HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks" (the short root
// names HKCR, HKLM and HKCU are accepted too). Key and value names are found without regard to
// case and kept in the case they were created with. Sub-keys enumerate in name order (without
// regard to case), values in the order they were first set. The value with the empty name is the
// key's default value.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win {

// Value types, numbered as the registry numbers them.
namespace regtype {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kSz = 1;        // text
inline constexpr std::uint32_t kExpandSz = 2;  // text with %variables%, kept as bytes
inline constexpr std::uint32_t kBinary = 3;
inline constexpr std::uint32_t kDword = 4;  // 32-bit number
inline constexpr std::uint32_t kMultiSz = 7;
}  // namespace regtype

// The predefined root handles.
inline constexpr std::uint32_t kHkeyClassesRoot = 0x80000000u;
inline constexpr std::uint32_t kHkeyCurrentUser = 0x80000001u;
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002u;

// The full name of a predefined root ("HKEY_LOCAL_MACHINE"), or nothing for another handle.
std::optional<std::string> RootKeyName(std::uint32_t hkey);

struct RegistryValue {
  std::string name;  // empty: the default value
  std::uint32_t type = regtype::kSz;
  std::string text;                 // kSz: the text (UTF-8)
  std::uint32_t number = 0;         // kDword
  std::vector<std::uint8_t> bytes;  // every other type: the data as stored (text in Windows-1252)

  static RegistryValue Text(std::string name, std::string text);
  static RegistryValue Dword(std::string name, std::uint32_t number);
  // A value of a type other than text and 32-bit number.
  static RegistryValue Raw(std::string name, std::uint32_t type, std::vector<std::uint8_t> bytes);

  // The text of a kSz or kExpandSz value (an expand text up to its terminating zero).
  std::string AsText() const;
  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// The registry of the simulated machine. All members are safe to call from any thread.
class Registry {
 public:
  // The one registry of this process; never destroyed.
  static Registry& Machine();

  // Creates the key and any missing keys above it. False for a path that names no root, has an
  // empty part, or a part with a control character.
  bool CreateKey(std::string_view path);
  bool KeyExists(std::string_view path) const;
  // The key's full name in the case its parts were created with ("HKEY_LOCAL_MACHINE\SOFTWARE").
  std::optional<std::string> KeyFullName(std::string_view path) const;
  // Deletes the key with everything below it. A root key cannot be deleted.
  bool DeleteKey(std::string_view path);

  // Names of the direct sub-keys, in name order; nothing when the key does not exist.
  std::optional<std::vector<std::string>> SubKeyNames(std::string_view path) const;
  // The key's values in their order; nothing when the key does not exist.
  std::optional<std::vector<RegistryValue>> Values(std::string_view path) const;
  std::optional<RegistryValue> QueryValue(std::string_view path, std::string_view name) const;

  // Sets a value, creating the key when it is missing; a value of that name is replaced in its
  // place. False for a bad path or a value name with a control character.
  bool SetValue(std::string_view path, RegistryValue value);
  bool SetText(std::string_view path, std::string_view name, std::string_view text);
  bool SetDword(std::string_view path, std::string_view name, std::uint32_t number);
  bool DeleteValue(std::string_view path, std::string_view name);

  // Empties all three hives.
  void Clear();

  // Replaces the hives with those stored in `folder` (a missing file is an empty hive). A file
  // that is not a valid REGEDIT4 file raises std::runtime_error naming file and line, and the
  // registry then stays as it was.
  void Load(const std::filesystem::path& folder);
  // Writes the three hive files into `folder` (created when missing), each replaced as a whole.
  void Save(const std::filesystem::path& folder) const;

  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

 private:
  Registry();
  ~Registry() = default;
  struct State;
  State* state_;  // never freed, as the registry lives as long as the process
};

// The hive files in a workspace's registry folder, one per hive:
//   HKCR.reg  HKEY_CLASSES_ROOT
//   HKLM.reg  HKEY_LOCAL_MACHINE
//   HKCU.reg  HKEY_CURRENT_USER
// Each is a REGEDIT4 text file in Windows-1252 with CR LF line ends.
inline constexpr const char* kHiveFileClassesRoot = "HKCR.reg";
inline constexpr const char* kHiveFileLocalMachine = "HKLM.reg";
inline constexpr const char* kHiveFileCurrentUser = "HKCU.reg";

// The workspace's entry points: load the machine's registry from, and save it to, a folder.
void LoadRegistryHives(const std::filesystem::path& folder);
void SaveRegistryHives(const std::filesystem::path& folder);

}  // namespace platform::win

#pragma once
// Inside the registry: the key tree of a hive and the REGEDIT4 text format. Used by Registry.cpp
// and RegistryFile.cpp only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Registry.h"

namespace platform::win::detail {

enum HiveIndex : int { kClassesRoot = 0, kLocalMachine = 1, kCurrentUser = 2, kHiveCount = 3 };

// "HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER".
const char* HiveRootName(int hive);

struct RegistryNode {
  std::string name;
  std::vector<std::unique_ptr<RegistryNode>> subKeys;  // in name order without regard to case
  std::vector<RegistryValue> values;                   // in the order first set

  RegistryNode* FindSubKey(std::string_view subKeyName) const;
  // The sub-key of that name, added in its place when missing.
  RegistryNode& SubKey(std::string_view subKeyName);
  bool RemoveSubKey(std::string_view subKeyName);
  RegistryValue* FindValue(std::string_view valueName);
  const RegistryValue* FindValue(std::string_view valueName) const;
  // Sets a value; one of the same name is replaced in its place, keeping the stored name's case.
  void PutValue(RegistryValue value);
};

struct RegistryHives {
  std::array<RegistryNode, kHiveCount> roots;
  RegistryHives();
};

// A full key path split into its root and parts. Nothing when it names no root, or a part is
// empty or holds a control character. One trailing backslash is allowed.
struct KeyPath {
  int hive = 0;
  std::vector<std::string> parts;
};
std::optional<KeyPath> ParseKeyPath(std::string_view path);

// A key or value name the hive files can hold: no control characters.
bool IsStorableName(std::string_view name);

RegistryNode* FindKey(RegistryHives& hives, const KeyPath& path);
RegistryNode& CreateKey(RegistryHives& hives, const KeyPath& path);

// Reads one REGEDIT4 file (already converted to UTF-8) into `into`; each section names its own
// hive. Raises std::runtime_error with `label` and the line number for anything malformed.
void ParseHiveFile(std::string_view text, std::string_view label, RegistryHives& into);
// The REGEDIT4 text (UTF-8, CR LF) of one hive.
std::string FormatHiveFile(const RegistryNode& root, std::string_view rootName);

}  // namespace platform::win::detail

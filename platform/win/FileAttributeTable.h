#pragma once
// The attributes that the disk keeps for its entries, persisted as a small text file in the
// workspace ("<hex bits><TAB><host path relative to the workspace>" per line). An entry without a
// line has the default: archive for a file, nothing besides the directory bit for a folder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform::win::detail {

class FileAttributeTable {
 public:
  // Reads the table file (missing: empty table). Keys are host paths.
  void Load(const std::filesystem::path& tableFile, const std::filesystem::path& workspaceRoot);
  void Clear();

  std::optional<std::int32_t> Get(const std::string& key) const;
  // Stores the bits (without the directory bit); `isDefault` bits remove the line.
  void Set(const std::string& key, std::int32_t bits, bool isDefault);
  // Forgets an entry and everything below it (a deleted file or folder).
  void RemoveTree(const std::string& key);
  // Moves an entry and everything below it (a renamed file or folder).
  void MoveTree(const std::string& from, const std::string& to);

 private:
  void Save() const;
  std::filesystem::path file_;
  std::filesystem::path root_;
  std::map<std::string, std::int32_t> bits_;
};

}  // namespace platform::win::detail

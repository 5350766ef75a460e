/*
 * Keeps attribute bits in an ordered map from host path to bits and mirrors that map in a text
 * file. Load sets the file and the root and fills the map, so it has to come before changes that
 * are meant to persist. Set, RemoveTree and MoveTree edit the map and, when something changed,
 * have Save rewrite the whole file. Paths below the root are written relative to it, so the table
 * still fits after the workspace has moved.
 */
#include "platform/win/FileAttributeTable.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace platform::win::detail {

namespace fs = std::filesystem;

namespace {

// The '/' test keeps siblings apart: "/w/a" covers "/w/a/x" but not "/w/ab".
bool IsAtOrBelow(const std::string& key, const std::string& folder) {
  return key == folder || (key.size() > folder.size() &&
                           key.compare(0, folder.size(), folder) == 0 && key[folder.size()] == '/');
}

}  // namespace

void FileAttributeTable::Load(const fs::path& tableFile, const fs::path& workspaceRoot) {
  file_ = tableFile;
  root_ = workspaceRoot;
  bits_.clear();
  std::ifstream in(tableFile, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::int32_t bits = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + tab, bits, 16);
    // The whole text before the tab must be hexadecimal: "21" gives 33, while "0x21" stops at the
    // x and the line is skipped.
    if (ec != std::errc() || end != line.data() + tab) continue;
    fs::path path(line.substr(tab + 1));
    // Normalised so that differently written paths share one key; of duplicate lines the last one
    // counts.
    bits_[(path.is_absolute() ? path : root_ / path).lexically_normal().string()] = bits;
  }
}

void FileAttributeTable::Clear() {
  file_.clear();
  bits_.clear();
}

std::optional<std::int32_t> FileAttributeTable::Get(const std::string& key) const {
  auto it = bits_.find(key);
  if (it == bits_.end()) return std::nullopt;
  return it->second;
}

void FileAttributeTable::Set(const std::string& key, std::int32_t bits, bool isDefault) {
  if (isDefault) {
    if (bits_.erase(key) == 0) return;
  } else {
    auto it = bits_.find(key);
    if (it != bits_.end() && it->second == bits) return;
    bits_[key] = bits;
  }
  Save();
}

void FileAttributeTable::RemoveTree(const std::string& key) {
  bool changed =
      std::erase_if(bits_, [&](const auto& entry) { return IsAtOrBelow(entry.first, key); }) > 0;
  if (changed) Save();
}

// Matching entries are taken out under their new keys first, so that clearing the target cannot
// remove them. The target must be cleared before the merge, because std::map::merge keeps an
// existing entry where keys collide.
void FileAttributeTable::MoveTree(const std::string& from, const std::string& to) {
  std::map<std::string, std::int32_t> moved;
  for (auto it = bits_.begin(); it != bits_.end();) {
    if (IsAtOrBelow(it->first, from)) {
      moved[to + it->first.substr(from.size())] = it->second;
      it = bits_.erase(it);
    } else {
      ++it;
    }
  }
  if (moved.empty()) return;
  RemoveTree(to);
  bits_.merge(moved);
  Save();
}

void FileAttributeTable::Save() const {
  if (file_.empty()) return;
  std::ostringstream out;
  for (const auto& [key, bits] : bits_) {
    fs::path path(key);
    fs::path relative = path.lexically_relative(root_);
    // A relative path that starts with ".." lies outside the root and is written with its full key
    // instead.
    bool inside = !relative.empty() && relative.begin()->string() != "..";
    char hex[16];
    auto [end, ec] = std::to_chars(hex, hex + sizeof hex, bits, 16);
    (void)ec;
    out << std::string(hex, end) << '\t' << (inside ? relative.generic_string() : key) << "\r\n";
  }
  std::ofstream file(file_, std::ios::binary | std::ios::trunc);
  file << out.str();
}

}  // namespace platform::win::detail

/*
 * Keeps the registry as a tree of nodes in memory and moves it to and from hive files. A path is
 * first parsed into a hive number and parts; FindKey then walks the tree without changing it,
 * while CreateKey fills in what is missing. The Registry methods touch the tree under one mutex
 * and hand out copies, so no pointer into it outlives the lock. Load and Save do their file work
 * outside the lock and hold it only to swap in the new tree or to format the text.
 */
#include "platform/win/Registry.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "platform/automation/Unicode.h"
#include "platform/win/RegistryTree.h"

namespace platform::win {

using automation::CompareNoCase;
using automation::EqualsNoCase;

// ---- values ----------------------------------------------------------------------------------

RegistryValue RegistryValue::Text(std::string name, std::string text) {
  RegistryValue v;
  v.name = std::move(name);
  v.type = regtype::kSz;
  v.text = std::move(text);
  return v;
}

RegistryValue RegistryValue::Dword(std::string name, std::uint32_t number) {
  RegistryValue v;
  v.name = std::move(name);
  v.type = regtype::kDword;
  v.number = number;
  return v;
}

// The type is stored unchecked. AsText and the hive writer take a kSz value from text, and the
// writer takes a kDword from number, so bytes stored under those two types would not be seen by
// them.
RegistryValue RegistryValue::Raw(std::string name, std::uint32_t type,
                                 std::vector<std::uint8_t> bytes) {
  RegistryValue v;
  v.name = std::move(name);
  v.type = type;
  v.bytes = std::move(bytes);
  return v;
}

std::string RegistryValue::AsText() const {
  if (type == regtype::kSz) return text;
  if (type == regtype::kExpandSz) {
    // The data may hold bytes past the terminating zero: 25 00 41 gives just %. Without a zero the
    // whole data is the text.
    auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return automation::FromWindows1252(std::string(bytes.begin(), end));
  }
  return {};
}

std::optional<std::string> RootKeyName(std::uint32_t hkey) {
  switch (hkey) {
    case kHkeyClassesRoot: return std::string(detail::HiveRootName(detail::kClassesRoot));
    case kHkeyLocalMachine: return std::string(detail::HiveRootName(detail::kLocalMachine));
    case kHkeyCurrentUser: return std::string(detail::HiveRootName(detail::kCurrentUser));
    default: return std::nullopt;
  }
}

// ---- the key tree ----------------------------------------------------------------------------

namespace detail {

// The index is not checked, so it must lie between 0 and kHiveCount - 1, and the names must stay
// in the order of the hive constants.
const char* HiveRootName(int hive) {
  static constexpr const char* kNames[kHiveCount] = {"HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE",
                                                     "HKEY_CURRENT_USER"};
  return kNames[hive];
}

namespace {
constexpr struct {
  const char* name;
  int hive;
} kRootAliases[] = {
    {"HKEY_CLASSES_ROOT", kClassesRoot},   {"HKCR", kClassesRoot},
    {"HKEY_LOCAL_MACHINE", kLocalMachine}, {"HKLM", kLocalMachine},
    {"HKEY_CURRENT_USER", kCurrentUser},   {"HKCU", kCurrentUser},
};

// Binary search for the first sub-key not below the name: where it is, or where it must go. With
// Alpha and Gamma present, beta gives the position of Gamma. It works only while the vector stays
// sorted by CompareNoCase.
auto SubKeyPosition(const std::vector<std::unique_ptr<RegistryNode>>& keys, std::string_view name) {
  return std::lower_bound(keys.begin(), keys.end(), name, [](const auto& node, std::string_view n) {
    return CompareNoCase(node->name, n) < 0;
  });
}
}  // namespace

RegistryNode* RegistryNode::FindSubKey(std::string_view subKeyName) const {
  auto it = SubKeyPosition(subKeys, subKeyName);
  // The search may stop at a greater name, so the node found still has to be compared.
  return it != subKeys.end() && EqualsNoCase((*it)->name, subKeyName) ? it->get() : nullptr;
}

RegistryNode& RegistryNode::SubKey(std::string_view subKeyName) {
  auto it = SubKeyPosition(subKeys, subKeyName);
  if (it != subKeys.end() && EqualsNoCase((*it)->name, subKeyName)) return **it;
  auto node = std::make_unique<RegistryNode>();
  node->name = std::string(subKeyName);
  // Inserting at the found position keeps the order the search depends on. Only the owning
  // pointers shift, so addresses of existing nodes stay valid, which the hive parser relies on for
  // its current key.
  return **subKeys.insert(it, std::move(node));
}

bool RegistryNode::RemoveSubKey(std::string_view subKeyName) {
  auto it = SubKeyPosition(subKeys, subKeyName);
  if (it == subKeys.end() || !EqualsNoCase((*it)->name, subKeyName)) return false;
  // Erasing the owning pointer destroys the whole subtree, so pointers to nodes in it become
  // invalid.
  subKeys.erase(it);
  return true;
}

RegistryValue* RegistryNode::FindValue(std::string_view valueName) {
  // Values stand in the order they were first set, not sorted, so the search is linear.
  auto it = std::find_if(values.begin(), values.end(),
                         [&](const RegistryValue& v) { return EqualsNoCase(v.name, valueName); });
  return it == values.end() ? nullptr : &*it;
}

const RegistryValue* RegistryNode::FindValue(std::string_view valueName) const {
  return const_cast<RegistryNode*>(this)->FindValue(valueName);
}

void RegistryNode::PutValue(RegistryValue value) {
  if (RegistryValue* existing = FindValue(value.name)) {
    // The stored spelling is saved before the overwrite: setting COUNT over Count changes the data
    // but leaves the name Count.
    value.name = std::move(existing->name);
    *existing = std::move(value);
  } else {
    values.push_back(std::move(value));
  }
}

RegistryHives::RegistryHives() {
  for (int i = 0; i < kHiveCount; ++i) roots[i].name = HiveRootName(i);
}

bool IsStorableName(std::string_view name) {
  // A line break in a name would split its line in the hive file. The cast keeps bytes from 0x80
  // up, such as those of accented letters in UTF-8, from comparing as negative and being refused.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

std::optional<KeyPath> ParseKeyPath(std::string_view path) {
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = path.find('\\', start);
    std::string_view part =
        path.substr(start, end == std::string_view::npos ? path.npos : end - start);
    if (part.empty() || !IsStorableName(part)) return std::nullopt;
    parts.emplace_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (const auto& alias : kRootAliases) {
    if (EqualsNoCase(parts.front(), alias.name)) {
      parts.erase(parts.begin());
      return KeyPath{alias.hive, std::move(parts)};
    }
  }
  return std::nullopt;
}

RegistryNode* FindKey(RegistryHives& hives, const KeyPath& path) {
  RegistryNode* node = &hives.roots[path.hive];
  for (const auto& part : path.parts) {
    node = node->FindSubKey(part);
    if (!node) return nullptr;
  }
  return node;
}

RegistryNode& CreateKey(RegistryHives& hives, const KeyPath& path) {
  RegistryNode* node = &hives.roots[path.hive];
  for (const auto& part : path.parts) node = &node->SubKey(part);
  return *node;
}

}  // namespace detail

// ---- the machine's registry ------------------------------------------------------------------

struct Registry::State {
  // Guards hives. Find does not take it, as its callers already hold it and one thread must not
  // lock a std::mutex twice.
  mutable std::mutex mutex;
  detail::RegistryHives hives;

  detail::RegistryNode* Find(std::string_view path) {
    auto parsed = detail::ParseKeyPath(path);
    return parsed ? detail::FindKey(hives, *parsed) : nullptr;
  }
};

Registry::Registry() : state_(new State) {}

Registry& Registry::Machine() {
  static Registry* registry = new Registry;  // lives as long as the process
  return *registry;
}

bool Registry::CreateKey(std::string_view path) {
  auto parsed = detail::ParseKeyPath(path);
  if (!parsed) return false;
  std::lock_guard lock(state_->mutex);
  detail::CreateKey(state_->hives, *parsed);
  return true;
}

bool Registry::KeyExists(std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  return state_->Find(path) != nullptr;
}

std::optional<std::string> Registry::KeyFullName(std::string_view path) const {
  auto parsed = detail::ParseKeyPath(path);
  if (!parsed) return std::nullopt;
  std::lock_guard lock(state_->mutex);
  const detail::RegistryNode* node = &state_->hives.roots[parsed->hive];
  // Built from the names stored in the nodes, not from the path, so hklm\software comes back as
  // HKEY_LOCAL_MACHINE\SOFTWARE if the key was created in capitals.
  std::string fullName = node->name;
  for (const auto& part : parsed->parts) {
    node = node->FindSubKey(part);
    if (!node) return std::nullopt;
    fullName += '\\';
    fullName += node->name;
  }
  return fullName;
}

bool Registry::DeleteKey(std::string_view path) {
  auto parsed = detail::ParseKeyPath(path);
  // A path without parts is a root, which has no parent node to be removed from.
  if (!parsed || parsed->parts.empty()) return false;
  std::string last = std::move(parsed->parts.back());
  parsed->parts.pop_back();
  std::lock_guard lock(state_->mutex);
  detail::RegistryNode* parent = detail::FindKey(state_->hives, *parsed);
  return parent && parent->RemoveSubKey(last);
}

std::optional<std::vector<std::string>> Registry::SubKeyNames(std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  const detail::RegistryNode* node = state_->Find(path);
  if (!node) return std::nullopt;
  std::vector<std::string> names;
  names.reserve(node->subKeys.size());
  for (const auto& sub : node->subKeys) names.push_back(sub->name);
  return names;
}

std::optional<std::vector<RegistryValue>> Registry::Values(std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  const detail::RegistryNode* node = state_->Find(path);
  if (!node) return std::nullopt;
  return node->values;
}

std::optional<RegistryValue> Registry::QueryValue(std::string_view path,
                                                  std::string_view name) const {
  std::lock_guard lock(state_->mutex);
  const detail::RegistryNode* node = state_->Find(path);
  const RegistryValue* value = node ? node->FindValue(name) : nullptr;
  if (!value) return std::nullopt;
  return *value;
}

bool Registry::SetValue(std::string_view path, RegistryValue value) {
  auto parsed = detail::ParseKeyPath(path);
  // The value name is checked before CreateKey runs, so a refused value leaves no new key behind.
  if (!parsed || !detail::IsStorableName(value.name)) return false;
  std::lock_guard lock(state_->mutex);
  detail::CreateKey(state_->hives, *parsed).PutValue(std::move(value));
  return true;
}

bool Registry::SetText(std::string_view path, std::string_view name, std::string_view text) {
  return SetValue(path, RegistryValue::Text(std::string(name), std::string(text)));
}

bool Registry::SetDword(std::string_view path, std::string_view name, std::uint32_t number) {
  return SetValue(path, RegistryValue::Dword(std::string(name), number));
}

bool Registry::DeleteValue(std::string_view path, std::string_view name) {
  std::lock_guard lock(state_->mutex);
  detail::RegistryNode* node = state_->Find(path);
  if (!node) return false;
  auto it = std::find_if(node->values.begin(), node->values.end(),
                         [&](const RegistryValue& v) { return EqualsNoCase(v.name, name); });
  if (it == node->values.end()) return false;
  node->values.erase(it);
  return true;
}

void Registry::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->hives = detail::RegistryHives();
}

// ---- hive files ------------------------------------------------------------------------------

namespace {
constexpr const char* kHiveFiles[detail::kHiveCount] = {kHiveFileClassesRoot, kHiveFileLocalMachine,
                                                        kHiveFileCurrentUser};

[[noreturn]] void FileError(const std::filesystem::path& file, const std::string& what) {
  throw std::runtime_error(file.filename().string() + ": " + what);
}
}  // namespace

void Registry::Load(const std::filesystem::path& folder) {
  // The files are parsed into a separate tree, so an exception from a bad one leaves the live
  // registry untouched. Keys land in the hive their section headings name; to the parser the file
  // name is only a label for errors.
  detail::RegistryHives loaded;
  for (int hive = 0; hive < detail::kHiveCount; ++hive) {
    std::filesystem::path file = folder / kHiveFiles[hive];
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;  // a hive never saved is empty
    std::ifstream in(file, std::ios::binary);
    if (!in) FileError(file, "cannot be read");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    detail::ParseHiveFile(automation::FromWindows1252(bytes), kHiveFiles[hive], loaded);
  }
  std::lock_guard lock(state_->mutex);
  state_->hives = std::move(loaded);
}

void Registry::Save(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder);
  // The texts are formatted under a single lock, so together they show the registry at one moment;
  // the slower disk writes follow without it.
  std::string texts[detail::kHiveCount];
  {
    std::lock_guard lock(state_->mutex);
    for (int hive = 0; hive < detail::kHiveCount; ++hive)
      texts[hive] = detail::FormatHiveFile(state_->hives.roots[hive], detail::HiveRootName(hive));
  }
  for (int hive = 0; hive < detail::kHiveCount; ++hive) {
    // Written beside the hive and renamed over it, so a failed write leaves the old file whole.
    std::filesystem::path file = folder / kHiveFiles[hive];
    std::filesystem::path temp = file;
    // HKLM.reg is first written as HKLM.reg.new in the same folder, so the rename does not have to
    // move data between folders.
    temp += ".new";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << automation::ToWindows1252(texts[hive]);
      // Closing flushes the last buffered bytes, so a full disk shows in the stream state before
      // the rename replaces the old file.
      out.close();
      if (!out) FileError(temp, "cannot be written");
    }
    std::filesystem::rename(temp, file);
  }
}

void LoadRegistryHives(const std::filesystem::path& folder) { Registry::Machine().Load(folder); }

void SaveRegistryHives(const std::filesystem::path& folder) { Registry::Machine().Save(folder); }

}  // namespace platform::win

#include "platform/win/FolderIndex.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/automation/Unicode.h"

namespace platform::win::detail {

namespace {

constexpr std::uint32_t kWatched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// An entry's name as stored, and what it is.
struct Entry {
  std::string name;
  EntryKind kind = EntryKind::Unknown;
};

// One folder's names: the folded name and every entry that folds to it (several only on a host
// that keeps names differing in case side by side).
using FoldedNames = std::unordered_map<std::string, std::vector<Entry>>;

struct IndexedFolder {
  int watch = -1;
  FoldedNames names;
};

EntryKind KindOfType(unsigned char type) {
  switch (type) {
    case DT_DIR: return EntryKind::Directory;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: return EntryKind::Unknown;
    default: return EntryKind::Other;
  }
}

// What the host says the entry is; Unknown when it is gone.
EntryKind KindOnHost(const std::string& folder, const std::string& name) {
  struct stat status {};
  if (lstat((folder + "/" + name).c_str(), &status) != 0) return EntryKind::Unknown;
  if (S_ISDIR(status.st_mode)) return EntryKind::Directory;
  if (S_ISLNK(status.st_mode)) return EntryKind::Link;
  return EntryKind::Other;
}

class Indexes {
 public:
  FolderLookup Find(const std::filesystem::path& folder, std::string_view name, std::string& found,
                    EntryKind& kind) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!Ready()) return FolderLookup::Unknown;
    std::string key = KeyOf(folder);
    auto it = folders_.find(key);
    if (it == folders_.end()) {
      it = Build(std::move(key));
      if (it == folders_.end()) return FolderLookup::Unknown;
    }
    const auto names = it->second.names.find(automation::UpperCase(name));
    if (names == it->second.names.end()) return FolderLookup::Missing;
    std::vector<Entry>& candidates = names->second;
    auto match = std::find_if(candidates.begin(), candidates.end(),
                              [&](const Entry& e) { return e.name == name; });
    if (match == candidates.end())
      match = std::find_if(candidates.begin(), candidates.end(),
                           [&](const Entry& e) { return automation::EqualsNoCase(e.name, name); });
    if (match == candidates.end()) return FolderLookup::Missing;
    // A kind the notices did not tell is asked once and kept until the name changes again.
    if (match->kind == EntryKind::Unknown) match->kind = KindOnHost(it->first, match->name);
    found = match->name;
    kind = match->kind;
    return FolderLookup::Found;
  }

  void Refresh() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (notices_ >= 0) Drain();
  }

  void Clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    Reset();
  }

 private:
  // The notices are opened on first use; a host without them leaves every look-up to a folder read.
  bool Ready() {
    if (notices_ == -1) notices_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notices_ < 0) notices_ = -2;
    return notices_ >= 0;
  }

  static std::string KeyOf(const std::filesystem::path& folder) {
    std::string key = folder.string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
  }

  std::map<std::string, IndexedFolder>::iterator Build(std::string key) {
    const int watch = inotify_add_watch(notices_, key.c_str(), kWatched);
    if (watch < 0) return folders_.end();
    // Watched before it is read: a change in between shows in the next notices.
    DIR* dir = opendir(key.c_str());
    if (!dir) {
      if (!keysOfWatch_.count(watch)) inotify_rm_watch(notices_, watch);
      return folders_.end();
    }
    IndexedFolder indexed;
    indexed.watch = watch;
    while (const dirent* entry = readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      Add(indexed.names, entry->d_name, KindOfType(entry->d_type));
    }
    closedir(dir);
    keysOfWatch_[watch].push_back(key);
    return folders_.emplace(std::move(key), std::move(indexed)).first;
  }

  static void Add(FoldedNames& names, const std::string& name, EntryKind kind) {
    auto& same = names[automation::UpperCase(name)];
    auto it =
        std::find_if(same.begin(), same.end(), [&](const Entry& e) { return e.name == name; });
    if (it == same.end())
      same.push_back({name, kind});
    else
      it->kind = kind;  // a new entry took the name over
  }

  static void Remove(FoldedNames& names, const std::string& name) {
    const auto it = names.find(automation::UpperCase(name));
    if (it == names.end()) return;
    auto& same = it->second;
    same.erase(
        std::remove_if(same.begin(), same.end(), [&](const Entry& e) { return e.name == name; }),
        same.end());
    if (same.empty()) names.erase(it);
  }

  // Applies the notices that came since the last look-up.
  void Drain() {
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t length = read(notices_, buffer, sizeof buffer);
      if (length <= 0) return;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->mask & IN_Q_OVERFLOW) {
          Reset();  // notices were lost: read every folder afresh
          return;
        }
        Apply(*event);
      }
    }
  }

  void Apply(const inotify_event& event) {
    const auto watched = keysOfWatch_.find(event.wd);
    if (watched == keysOfWatch_.end()) return;
    if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
      // The folder itself went away or moved: it and everything below it are read again.
      const std::vector<std::string> keys = watched->second;
      for (const std::string& key : keys) DropWithin(key);
      return;
    }
    const std::string name = event.len ? event.name : "";
    if (name.empty()) return;
    const std::vector<std::string> keys = watched->second;
    for (const std::string& key : keys) {
      const auto folder = folders_.find(key);
      if (folder == folders_.end()) continue;
      if (event.mask & (IN_DELETE | IN_MOVED_FROM)) Remove(folder->second.names, name);
      if (event.mask & (IN_CREATE | IN_MOVED_TO))
        Add(folder->second.names, name,
            (event.mask & IN_ISDIR) ? EntryKind::Directory : EntryKind::Unknown);
      // Whatever was indexed below that name (a folder, or one reached through a link) is another
      // folder now, or none.
      DropWithin(key + "/" + name);
    }
  }

  // Forgets the index of `key` and of every folder below it.
  void DropWithin(const std::string& key) {
    Drop(key);
    const std::string below = key + "/";
    std::vector<std::string> gone;
    for (auto it = folders_.lower_bound(below);
         it != folders_.end() && it->first.compare(0, below.size(), below) == 0; ++it)
      gone.push_back(it->first);
    for (const std::string& folder : gone) Drop(folder);
  }

  void Drop(const std::string& key) {
    const auto it = folders_.find(key);
    if (it == folders_.end()) return;
    const int watch = it->second.watch;
    folders_.erase(it);
    auto& keys = keysOfWatch_[watch];
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    if (keys.empty()) {
      keysOfWatch_.erase(watch);
      inotify_rm_watch(notices_, watch);
    }
  }

  void Reset() {
    folders_.clear();
    keysOfWatch_.clear();
    if (notices_ >= 0) close(notices_);
    notices_ = -1;
  }

  std::mutex mutex_;
  int notices_ = -1;  // -1 not opened yet, -2 not to be had
  // Ordered, so that a folder and everything below it are one range.
  std::map<std::string, IndexedFolder> folders_;
  std::unordered_map<int, std::vector<std::string>> keysOfWatch_;
};

Indexes& TheIndexes() {
  static Indexes* indexes = new Indexes;  // never destroyed: the machine outlives its users
  return *indexes;
}

}  // namespace

void RefreshFolderIndexes() { TheIndexes().Refresh(); }

FolderLookup FindInFolderIndex(const std::filesystem::path& folder, std::string_view name,
                               std::string& found, EntryKind& kind) {
  return TheIndexes().Find(folder, name, found, kind);
}

void ClearFolderIndexes() { TheIndexes().Clear(); }

}  // namespace platform::win::detail

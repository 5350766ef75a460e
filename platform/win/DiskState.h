#pragma once
// The disk's state and the mapping of Windows paths onto host folders, shared by the Disk's files.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/FileAttributeTable.h"
#include "platform/win/FolderIndex.h"
#include "platform/win/MachineSettings.h"
#include "platform/win/WindowsPath.h"

namespace platform::win::detail {

// A Windows path resolved onto the host.
struct Location {
  WindowsPath path;                 // the full path, names as given
  std::vector<std::string> stored;  // the names of `path`, in the case found where they exist
  std::filesystem::path root;       // host folder of the drive or share the path lies on
  std::filesystem::path host;       // host path: found names in their case, the rest as given
  std::size_t found = 0;            // how many names exist on the host
  bool blocked = false;             // a link on the way leads out of the root
  bool rootMissing = false;         // the folder that a local share offers does not exist
  bool throughLink = false;         // a link lies on the found names
  EntryKind kind =
      EntryKind::Unknown;  // what the path's entry is, where it exists and its folder's index told
  bool parentIsFolder =
      false;  // the folder holding the last name exists (its index answered for it)

  bool Exists() const { return !blocked && !rootMissing && found == path.names.size(); }
  bool ParentExists() const { return !blocked && !rootMissing && found + 1 >= path.names.size(); }
  bool IsRoot() const { return path.names.empty(); }
  // Whether the host entry is a folder (through a link too); told by the folders' indexes where
  // they know it, so that the checks of a read or write ask the host nothing more.
  bool IsDirectory() const;
  // Whether the folder that would hold the path's last name is a folder on the host.
  bool ParentIsDirectory() const;
  // The full path with the names in the case found.
  std::string StoredPath() const;
  // Key of the entry in the lock and attribute tables: the canonical host path, found once per
  // resolved path (the checks before a write ask for it several times). The roots are canonical,
  // so without a link on the way the host path is its own canonical form.
  const std::string& Key() const;

 private:
  mutable std::string key_;
};

struct DiskState {
  bool mounted = false;
  MachineSettings settings;
  std::filesystem::path workspaceRoot;
  std::map<char, std::filesystem::path> driveRoots;         // local drives (canonical host folders)
  std::map<std::string, std::filesystem::path> shareRoots;  // "SERVER\SHARE" of other computers
  WindowsPath current;                                      // the process's current folder
  std::map<char, WindowsPath> driveCurrent;                 // each drive's current folder
  FileAttributeTable attributes;
};

DiskState& State();

// Resolves a path (relative ones against the current folders). Raises 52 for a bad name, 68 for a
// drive that does not exist, 76 for a share that does not exist.
Location Resolve(std::string_view path, bool wildcardsInLastName = false);
// Resolves a full path.
Location ResolveFull(const WindowsPath& path);
// The full path of a text without touching the host.
WindowsPath MakeFull(std::string_view path, bool wildcardsInLastName = false);

// Attribute bits of an existing entry (directory bit included).
std::int32_t AttributesOf(const Location& location);

}  // namespace platform::win::detail

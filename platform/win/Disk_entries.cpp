// Attributes, times, listings and the changes of entries: make, remove, delete, copy, move.
#include <algorithm>

#include "platform/automation/Error.h"
#include "platform/automation/FaultPoints.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/DiskChecks.h"
#include "platform/win/DiskErrors.h"
#include "platform/win/DiskState.h"
#include "platform/win/HostFiles.h"
#include "platform/win/LockTable.h"
#include "platform/win/WinError.h"

namespace platform::win {

namespace fs = std::filesystem;
using namespace automation::err;
using detail::Location;
using detail::RaiseDiskError;
using detail::State;

namespace {

// Location::IsDirectory alone may say yes for a blocked link, since the host follows it to a
// folder outside the root. Exists() rules that out.
bool IsDirectory(const Location& location) { return location.Exists() && location.IsDirectory(); }

// Accepts files and folders alike, unlike RequireExistingFile. The blocked test comes first
// because a blocked path also fails the two tests below it and would be reported as missing.
void RequireExisting(const Location& location) {
  if (location.blocked) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (location.Exists()) return;
  if (!location.ParentExists()) RaiseDiskError(kPathNotFound, winerr::kPathNotFound);
  RaiseDiskError(kFileNotFound, winerr::kFileNotFound);
}

// The name is passed in because the dot entries of a listing do not carry the folder's own name. A
// folder's length stays 0.
DiskEntry EntryOf(const Location& location, std::string name) {
  DiskEntry entry;
  entry.name = std::move(name);
  entry.attributes = detail::AttributesOf(location);
  std::error_code ec;
  if (!(entry.attributes & attr::kDirectory))
    entry.length = static_cast<std::int64_t>(fs::file_size(location.host, ec));
  entry.lastWriteUtcMicros = detail::HostLastWriteUtcMicros(location.host);
  return entry;
}

// Compares keys rather than paths, so a folder is recognised through its drive form and its UNC
// form. The remembered folders of the other drives count as well as the process's own.
bool IsCurrentFolder(const std::string& key) {
  const detail::DiskState& state = State();
  auto same = [&](const WindowsPath& current) {
    if (current.drive == 0 && current.server.empty()) return false;  // nothing mounted
    try {
      return detail::ResolveFull(current).Key() == key;
    } catch (const automation::RuntimeError&) {
      // A current folder that no longer resolves, such as one on a share that is gone, matches
      // nothing and must not make the caller fail.
      return false;
    }
  };
  if (same(state.current)) return true;
  return std::any_of(state.driveCurrent.begin(), state.driveCurrent.end(),
                     [&](const auto& entry) { return same(entry.second); });
}

// The slash test keeps siblings apart: /w/C/ab starts with /w/C/a but has "b" where the slash
// should be, while /w/C/a/b passes. A folder does not count as within itself.
bool IsWithinKey(const std::string& key, const std::string& folderKey) {
  return key.size() > folderKey.size() && key.compare(0, folderKey.size(), folderKey) == 0 &&
         key[folderKey.size()] == '/';
}

}  // namespace

std::int32_t Disk::Attributes(std::string_view path) const {
  Location location;
  try {
    location = detail::Resolve(path);
  } catch (const automation::RuntimeError& error) {
    // A bad name is the caller's mistake and passes on; an unknown drive or share is reported like
    // a missing entry.
    if (error.Number() == kBadFileNameOrNumber) throw;
    return attr::kInvalid;  // no such drive or share
  }
  if (!location.Exists()) return attr::kInvalid;
  return detail::AttributesOf(location);
}

void Disk::SetAttributes(std::string_view path, std::int32_t attributes) {
  Location location = detail::Resolve(path);
  RequireExisting(location);
  std::int32_t bits = attributes & attr::kSettable;
  // Default means the bits that AttributesOf assumes without a record: none for a folder, archive
  // for a file. Clearing a file's bits to 0 is therefore not a default, or the file would read as
  // archive again.
  bool isDefault = IsDirectory(location) ? bits == 0 : bits == attr::kArchive;
  State().attributes.Set(location.Key(), bits, isDefault);
}

std::int64_t Disk::Length(std::string_view path) const {
  Location location = detail::Resolve(path);
  RequireExisting(location);
  if (location.IsDirectory()) return 0;
  std::error_code ec;
  return static_cast<std::int64_t>(fs::file_size(location.host, ec));
}

std::int64_t Disk::LastWriteUtcMicros(std::string_view path) const {
  Location location = detail::Resolve(path);
  RequireExisting(location);
  return detail::HostLastWriteUtcMicros(location.host);
}

void Disk::SetLastWriteUtcMicros(std::string_view path, std::int64_t utcMicros) {
  Location location = detail::Resolve(path);
  RequireExisting(location);
  detail::SetHostLastWriteUtcMicros(location.host, utcMicros);
}

std::vector<DiskEntry> Disk::List(std::string_view pattern, bool dotEntries) const {
  std::vector<DiskEntry> entries;
  if (pattern.empty()) RaiseDiskError(kBadFileNameOrNumber, winerr::kPathNotFound);
  // A folder given with its trailing backslash (or a bare drive) lists everything in it.
  std::string text(pattern);
  char last = text.back();
  // "C:\Work\" becomes "C:\Work\*", and "C:" becomes "C:*", which lists the drive's current
  // folder. "C:\Work" is left alone and matches the entry Work in the root.
  if (last == '\\' || last == '/' || (text.size() == 2 && text[1] == ':')) text += "*";
  WindowsPath full = detail::MakeFull(text, true);
  if (full.names.empty()) return entries;  // the root itself has no name to list
  std::string namePattern = full.names.back();
  // The last name is the pattern, so the folder to read is the parent. An unknown share raises
  // here, whereas a missing folder gives an empty list below.
  Location folder = detail::ResolveFull(full.Parent());
  if (!IsDirectory(folder) && !folder.IsRoot()) return entries;
  if (folder.IsRoot() && !folder.Exists()) return entries;

  std::error_code ec;
  // With the error code passed in, a folder that cannot be read, or a failure part of the way,
  // ends the loop without throwing.
  for (fs::directory_iterator it(folder.host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!MatchesWildcard(name, namePattern)) continue;
    // Resolving the child again applies the link test to it and supplies the key under which its
    // attributes are kept.
    Location entry = detail::ResolveFull(folder.path.Child(name));
    if (!entry.Exists()) continue;  // a link leading out
    entries.push_back(EntryOf(entry, name));
  }
  std::sort(entries.begin(), entries.end(), [](const DiskEntry& a, const DiskEntry& b) {
    return automation::CompareNoCase(a.name, b.name) < 0;
  });
  // The dot entries are put in after sorting, so they come first whatever the other names are.
  // Both must match the pattern, and both take their time from the listed folder.
  if (dotEntries && !folder.IsRoot()) {
    std::vector<DiskEntry> dots;
    for (const char* dot : {".", ".."}) {
      if (!MatchesWildcard(dot, namePattern)) continue;
      DiskEntry entry = EntryOf(folder, dot);
      entry.attributes = attr::kDirectory;
      dots.push_back(entry);
    }
    entries.insert(entries.begin(), dots.begin(), dots.end());
  }
  return entries;
}

void Disk::MakeDirectory(std::string_view path) {
  Location location = detail::Resolve(path);
  if (location.blocked) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (location.Exists()) RaiseDiskError(kPathFileAccessError, winerr::kAlreadyExists);
  // ParentExists() also holds when the parent is a file, so the host is asked for its type. One
  // level is created per call; missing parents are an error.
  if (!location.ParentExists() || !fs::is_directory(location.host.parent_path())) {
    RaiseDiskError(kPathNotFound, winerr::kPathNotFound);
  }
  std::error_code ec;
  if (!fs::create_directory(location.host, ec))
    RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  // Replaces the host's time with the machine's.
  detail::SetHostLastWriteUtcMicros(location.host, detail::NowUtcMicros());
}

void Disk::RemoveDirectory(std::string_view path) {
  Location location = detail::Resolve(path);
  if (location.blocked || location.IsRoot())
    RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (!location.Exists()) {
    // The runtime number is 76 in both cases; the Windows code alone tells a missing folder from a
    // missing parent.
    RaiseDiskError(kPathNotFound,
                   location.ParentExists() ? winerr::kFileNotFound : winerr::kPathNotFound);
  }
  if (!IsDirectory(location)) RaiseDiskError(kPathNotFound, winerr::kDirectoryName);
  if (!fs::is_empty(location.host)) RaiseDiskError(kPathFileAccessError, winerr::kDirNotEmpty);
  // The key is taken while the folder still exists, because working it out may ask the host.
  std::string key = location.Key();
  if (detail::AttributesOf(location) & attr::kReadOnly)
    RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (IsCurrentFolder(key)) RaiseDiskError(kPathFileAccessError, winerr::kSharingViolation);
  std::error_code ec;
  if (!fs::remove(location.host, ec)) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  // Without this, a new folder of the same name would take over the old attributes.
  State().attributes.RemoveTree(key);
}

void Disk::DeleteFile(std::string_view path) {
  Location location = detail::Resolve(path);
  detail::RequireExistingFile(location);
  std::string key = location.Key();
  // Read-only is tested before the lock, so a file that is both raises 75 rather than 70.
  if (detail::AttributesOf(location) & attr::kReadOnly)
    RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (detail::LockedAgainstWrite(key, CurrentParty()))
    RaiseDiskError(kPermissionDenied, winerr::kSharingViolation);
  if (automation::FaultPointFails(automation::FaultKind::DiskDelete, path))
    RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  std::error_code ec;
  if (!fs::remove(location.host, ec)) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  // Drops the record so that a later file of this name starts with the default attributes.
  State().attributes.RemoveTree(key);
}

void Disk::CopyFile(std::string_view source, std::string_view target) {
  Location from = detail::Resolve(source);
  detail::RequireReadableFile(from);
  Location to = detail::Resolve(target);
  // Comparing keys finds the same file behind two path forms, such as a mapped drive and its
  // share. This comes before the write check, so copying a read-only file onto itself raises 70,
  // not 75.
  if (to.Exists() && to.Key() == from.Key())
    RaiseDiskError(kPermissionDenied, winerr::kSharingViolation);
  detail::RequireWritableFile(to);
  if (automation::FaultPointFails(automation::FaultKind::DiskCopy, source, target))
    RaiseDiskError(kDiskFull, winerr::kHandleDiskFull);
  std::int32_t bits = detail::AttributesOf(from) & attr::kSettable;
  std::int64_t time = detail::HostLastWriteUtcMicros(from.host);
  detail::WriteHostFile(to.host, detail::ReadHostFile(from.host), false);
  // Has to follow the write, which would otherwise leave the time of the copying on the target.
  detail::SetHostLastWriteUtcMicros(to.host, time);
  bits |= attr::kArchive;
  State().attributes.Set(to.Key(), bits, bits == attr::kArchive);
}

void Disk::Move(std::string_view source, std::string_view target) {
  Location from = detail::Resolve(source);
  if (from.IsRoot()) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  RequireExisting(from);
  Location to = detail::Resolve(target);
  if (to.blocked || to.IsRoot()) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  std::string fromKey = from.Key();
  // With a.txt on the disk, a move to A.TXT resolves to the same key. It is then a change of case
  // and not a clash with an existing file.
  bool sameEntry = to.Exists() && to.Key() == fromKey;
  if (to.Exists() && !sameEntry) RaiseDiskError(kFileAlreadyExists, winerr::kAlreadyExists);
  if (!to.ParentExists() || !fs::is_directory(to.host.parent_path()))
    RaiseDiskError(kPathNotFound, winerr::kPathNotFound);
  bool folder = IsDirectory(from);
  if (folder) {
    // A folder must stay under one host root, while a file may go to another drive. A mapped drive
    // and its share have the same root, so a move between them passes.
    if (from.root != to.root)
      RaiseDiskError(kCannotRenameWithDifferentDrive, winerr::kNotSameDevice);
    // No party is given here, so the current party's own locks within the folder stop the move
    // too.
    if (detail::AnyLockAtOrBelow(fromKey))
      RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
    // Keeps a folder from being moved into itself. For C:\A to C:\A\X the parent's key equals
    // fromKey, and for C:\A to C:\A\B\X it lies within it.
    std::string toParentKey = detail::ResolveFull(to.path.Parent()).Key();
    if (toParentKey == fromKey || IsWithinKey(toParentKey, fromKey)) {
      RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
    }
  } else if (detail::LockedAgainstWrite(fromKey, CurrentParty())) {
    RaiseDiskError(kPermissionDenied, winerr::kSharingViolation);
  }
  if (automation::FaultPointFails(automation::FaultKind::DiskRename, source, target))
    RaiseDiskError(kPermissionDenied, winerr::kSharingViolation);
  // The new name as given; for the same entry in another case the host entry is renamed in place.
  fs::path newHost = to.host.parent_path() / to.path.names.back();
  std::error_code ec;
  fs::rename(from.host, newHost, ec);
  // A rename cannot cross host file systems, so a file is copied and its source removed once the
  // copy has succeeded. If that removal fails, the error is raised and both files remain.
  if (ec == std::errc::cross_device_link && !folder) {
    ec.clear();
    fs::copy_file(from.host, newHost, ec);
    if (!ec) fs::remove(from.host, ec);
  }
  if (ec) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  Location moved = detail::ResolveFull(to.path);
  // fromKey was taken before the rename, while the source still existed. Moving the records as a
  // tree lets the entries below a moved folder keep their attributes.
  State().attributes.MoveTree(fromKey, moved.Key());
}

}  // namespace platform::win

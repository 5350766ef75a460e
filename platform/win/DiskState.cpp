/*
 * Turns a path text into a Location on the host in two steps: the text is parsed and joined to a
 * current folder where needed, then its names are walked from the host folder of the drive or
 * share. The walk stops at the first name it cannot find and records how far it came, which
 * Exists() and ParentExists() read. Settings, roots, current folders and attribute records sit in
 * one shared DiskState. Location::Key() gives the different spellings of one existing entry the
 * same key for the lock and attribute tables.
 */
#include "platform/win/DiskState.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/DiskErrors.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/HostFiles.h"
#include "platform/win/WinError.h"

namespace platform::win::detail {

namespace fs = std::filesystem;
using namespace automation::err;

DiskState& State() {
  static DiskState* state = new DiskState;  // never destroyed: the machine outlives its users
  return *state;
}

std::string Location::StoredPath() const {
  WindowsPath shown = path;
  shown.names = stored;
  return shown.ToString();
}

// A link or an entry of unknown kind is asked of the host, where is_directory follows links. A
// path that was not fully found is asked there too, so a caller that needs an existing folder must
// also test Exists().
bool Location::IsDirectory() const {
  if (Exists() && kind == EntryKind::Directory) return true;
  if (Exists() && kind == EntryKind::Other) return false;
  std::error_code ec;
  return fs::is_directory(host, ec);
}

bool Location::ParentIsDirectory() const {
  if (parentIsFolder) return true;
  std::error_code ec;
  return fs::is_directory(host.parent_path(), ec);
}

// The key is kept after the first call, so host and the flags must be final by then.
// weakly_canonical accepts a path whose last names do not exist yet; if it fails, the path is
// merely normalised as text.
const std::string& Location::Key() const {
  if (key_.empty() && !throughLink && !blocked && !rootMissing) key_ = host.string();
  if (key_.empty()) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(host, ec);
    key_ = (ec ? host.lexically_normal() : canonical).string();
  }
  return key_;
}

namespace {

[[noreturn]] void RaiseUnknownDrive() { RaiseDiskError(kDeviceUnavailable, winerr::kPathNotFound); }

WindowsPath DriveRoot(char drive) {
  WindowsPath root;
  root.drive = drive;
  return root;
}

// The process's current folder takes precedence over the drive's entry in driveCurrent. A drive
// with neither starts at its root.
WindowsPath CurrentOfDrive(const DiskState& state, char drive) {
  if (!state.settings.FindDrive(drive)) RaiseUnknownDrive();
  if (state.current.drive == drive) return state.current;
  auto it = state.driveCurrent.find(drive);
  return it != state.driveCurrent.end() ? it->second : DriveRoot(drive);
}

// Works on the path text, so both paths must be canonical. Against /w/C, the path /w/C/a gives "a"
// and is inside, /w/D gives "../D" and is outside, and /w/C itself gives "." and counts as inside.
bool IsWithin(const fs::path& path, const fs::path& root) {
  auto relative = path.lexically_relative(root);
  return !relative.empty() && relative.begin()->string() != "..";
}

// Needs the status of the entry itself (symlink_status), because a status that follows links would
// report the target's type.
EntryKind KindOf(const fs::file_status& status) {
  if (!fs::exists(status)) return EntryKind::Unknown;
  if (fs::is_symlink(status)) return EntryKind::Link;
  return fs::is_directory(status) ? EntryKind::Directory : EntryKind::Other;
}

std::string ShareKey(std::string_view server, std::string_view share) {
  return automation::UpperCase(server) + "\\" + automation::UpperCase(share);
}

}  // namespace

// With C:\Work current and no folder set for D, "a.txt" becomes C:\Work\a.txt, "\a.txt" becomes
// C:\a.txt and "D:a.txt" becomes D:\a.txt. An unknown drive is refused here, but an unknown share
// is noticed first in ResolveFull.
WindowsPath MakeFull(std::string_view path, bool wildcardsInLastName) {
  const DiskState& state = State();
  PathPieces pieces = ParseWindowsPath(path, wildcardsInLastName);
  WindowsPath base;
  switch (pieces.form) {
    case PathForm::Empty: RaiseDiskError(kBadFileNameOrNumber, winerr::kPathNotFound);
    case PathForm::Unc:
      base.server = pieces.server;
      base.share = pieces.share;
      break;
    case PathForm::DriveAbsolute:
      if (!state.settings.FindDrive(pieces.drive)) RaiseUnknownDrive();
      base = DriveRoot(pieces.drive);
      break;
    case PathForm::DriveRelative: base = CurrentOfDrive(state, pieces.drive); break;
    case PathForm::Rooted:
      base = state.current;
      base.names.clear();
      break;
    case PathForm::Relative: base = state.current; break;
  }
  if (base.IsUnc() && base.server.empty()) RaiseUnknownDrive();  // no drives mounted
  return AppendNames(std::move(base), pieces.names);
}

Location Resolve(std::string_view path, bool wildcardsInLastName) {
  return ResolveFull(MakeFull(path, wildcardsInLastName));
}

Location ResolveFull(const WindowsPath& path) {
  const DiskState& state = State();
  Location location;
  location.path = path;
  location.stored = path.names;

  // The host folder of the root, and the names that lead from it to the path's root (the shared
  // path of a local share).
  std::vector<std::string> prefix;
  char localDrive = path.drive;
  if (path.IsUnc()) {
    if (state.settings.IsThisComputer(path.server)) {
      const ShareSetting* share = state.settings.FindShare(state.settings.computerName, path.share);
      if (!share) RaiseDiskError(kPathNotFound, winerr::kBadNetPath);
      PathPieces local = ParseWindowsPath(share->localPath);
      localDrive = local.drive;
      prefix = AppendNames(DriveRoot(local.drive), local.names).names;
    } else {
      auto it = state.shareRoots.find(ShareKey(path.server, path.share));
      if (it == state.shareRoots.end()) RaiseDiskError(kPathNotFound, winerr::kBadNetPath);
      location.root = it->second;
    }
  } else {
    const DriveSetting* drive = state.settings.FindDrive(path.drive);
    if (!drive) RaiseUnknownDrive();
    if (!drive->remoteName.empty()) {
      // A network drive is its share: resolve there and keep the drive form.
      PathPieces remote = ParseWindowsPath(drive->remoteName);
      WindowsPath share;
      share.server = remote.server;
      share.share = remote.share;
      share.names = path.names;
      Location viaShare = ResolveFull(share);
      // The inner path has no drive letter, so the recursion does not come back to this branch.
      // Its names are the same, so stored and found also fit the drive form and just the path is
      // put back.
      viaShare.path = path;
      return viaShare;
    }
  }
  if (location.root.empty()) location.root = state.driveRoots.at(localDrive);

  // Walk the names from the root, finding each without regard to case: in the folders' indexes,
  // or by reading a folder that has none.
  std::vector<std::string> all = prefix;
  all.insert(all.end(), path.names.begin(), path.names.end());
  // Suppose a share offers C:\Jobs\Work and the path below it is a\b.txt: skip is 2 of 4 names. If
  // b.txt is missing, walked ends at 3 and found at 1, so the parent exists. If Work is missing,
  // walked ends at 1 and rootMissing is set.
  const std::size_t skip = prefix.size();
  location.host = location.root;
  EntryKind hostKind = EntryKind::Unknown;
  std::size_t walked = 0;
  std::error_code ec;
  RefreshFolderIndexes();
  for (; walked < all.size(); ++walked) {
    if (hostKind == EntryKind::Other) break;  // a file holds no names
    // When the path is the share's own root, the last name walked belongs to the prefix, not to
    // the path, so it must not count here.
    const bool lastName = walked + 1 == all.size() && !path.names.empty();
    std::string stored;
    EntryKind kind = EntryKind::Unknown;
    const FolderLookup lookup = FindInFolderIndex(location.host, all[walked], stored, kind);
    if (lookup != FolderLookup::Unknown && lastName) location.parentIsFolder = true;
    if (lookup == FolderLookup::Missing) break;
    fs::path entry;
    if (lookup == FolderLookup::Found) {
      entry = location.host / stored;
    } else {
      if (!fs::is_directory(location.host, ec)) break;
      if (lastName) location.parentIsFolder = true;
      auto found = FindNoCase(location.host, all[walked]);
      if (!found) break;
      entry = std::move(*found);
    }
    if (kind == EntryKind::Unknown) kind = KindOf(fs::symlink_status(entry, ec));
    if (kind == EntryKind::Link) {
      location.throughLink = true;
      fs::path target = fs::weakly_canonical(entry, ec);
      // The link's target is compared with the root, while host goes on through the link's own
      // path. That is why Key() has to canonicalise once throughLink is set.
      if (ec || !IsWithin(target, location.root)) {
        location.blocked = true;
        break;
      }
    }
    if (walked >= skip) location.stored[walked - skip] = entry.filename().string();
    location.host = std::move(entry);
    hostKind = kind;
  }
  // The comparison keeps the unsigned subtraction from wrapping when the walk stops inside the
  // prefix.
  location.found = walked > skip ? walked - skip : 0;
  location.rootMissing = walked < skip && !location.blocked;
  if (walked == all.size()) location.kind = hostKind;
  // The names not found are appended as given, so host also tells where a new file or folder is to
  // be created.
  for (std::size_t i = walked; i < all.size(); ++i) location.host /= all[i];
  return location;
}

std::int32_t AttributesOf(const Location& location) {
  bool isDirectory = location.IsDirectory();
  auto stored = State().attributes.Get(location.Key());
  // A file without a record counts as archive, while a recorded 0 ends as kNormal. A folder with
  // no record gets just the directory bit.
  std::int32_t bits = stored ? *stored : (isDirectory ? 0 : attr::kArchive);
  if (isDirectory) bits |= attr::kDirectory;
  return bits == 0 ? attr::kNormal : bits;
}

}  // namespace platform::win::detail

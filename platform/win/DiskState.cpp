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

const std::string& Location::Key() const {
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

WindowsPath CurrentOfDrive(const DiskState& state, char drive) {
  if (!state.settings.FindDrive(drive)) RaiseUnknownDrive();
  if (state.current.drive == drive) return state.current;
  auto it = state.driveCurrent.find(drive);
  return it != state.driveCurrent.end() ? it->second : DriveRoot(drive);
}

bool IsWithin(const fs::path& path, const fs::path& root) {
  auto relative = path.lexically_relative(root);
  return !relative.empty() && relative.begin()->string() != "..";
}

std::string ShareKey(std::string_view server, std::string_view share) {
  return automation::UpperCase(server) + "\\" + automation::UpperCase(share);
}

}  // namespace

WindowsPath MakeFull(std::string_view path, bool wildcardsInLastName) {
  const DiskState& state = State();
  PathPieces pieces = ParseWindowsPath(path, wildcardsInLastName);
  WindowsPath base;
  switch (pieces.form) {
    case PathForm::Empty:
      RaiseDiskError(kBadFileNameOrNumber, winerr::kPathNotFound);
    case PathForm::Unc:
      base.server = pieces.server;
      base.share = pieces.share;
      break;
    case PathForm::DriveAbsolute:
      if (!state.settings.FindDrive(pieces.drive)) RaiseUnknownDrive();
      base = DriveRoot(pieces.drive);
      break;
    case PathForm::DriveRelative:
      base = CurrentOfDrive(state, pieces.drive);
      break;
    case PathForm::Rooted:
      base = state.current;
      base.names.clear();
      break;
    case PathForm::Relative:
      base = state.current;
      break;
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
      viaShare.path = path;
      return viaShare;
    }
  }
  if (location.root.empty()) location.root = state.driveRoots.at(localDrive);

  // Walk the names from the root, finding each without regard to case.
  std::vector<std::string> all = prefix;
  all.insert(all.end(), path.names.begin(), path.names.end());
  const std::size_t skip = prefix.size();
  location.host = location.root;
  std::size_t walked = 0;
  std::error_code ec;
  for (; walked < all.size(); ++walked) {
    if (!fs::is_directory(location.host, ec)) break;
    auto entry = FindNoCase(location.host, all[walked]);
    if (!entry) break;
    if (fs::is_symlink(fs::symlink_status(*entry, ec))) {
      fs::path target = fs::weakly_canonical(*entry, ec);
      if (ec || !IsWithin(target, location.root)) {
        location.blocked = true;
        break;
      }
    }
    location.host = *entry;
    if (walked >= skip) location.stored[walked - skip] = entry->filename().string();
  }
  location.found = walked > skip ? walked - skip : 0;
  location.rootMissing = walked < skip && !location.blocked;
  for (std::size_t i = walked; i < all.size(); ++i) location.host /= all[i];
  return location;
}

std::int32_t AttributesOf(const Location& location) {
  std::error_code ec;
  bool isDirectory = fs::is_directory(location.host, ec);
  auto stored = State().attributes.Get(location.Key());
  std::int32_t bits = stored ? *stored : (isDirectory ? 0 : attr::kArchive);
  if (isDirectory) bits |= attr::kDirectory;
  return bits == 0 ? attr::kNormal : bits;
}

}  // namespace platform::win::detail

// Full paths in both forms, and the current drive and folders.
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/DiskErrors.h"
#include "platform/win/DiskState.h"
#include "platform/win/WinError.h"

namespace platform::win {

namespace fs = std::filesystem;
using namespace automation::err;
using detail::RaiseDiskError;
using detail::State;

namespace {

// The path with its names in the case found on the disk.
WindowsPath StoredForm(std::string_view path) {
  // Drive or server and share come from the resolved path; only the names are replaced by their
  // stored spelling.
  detail::Location location = detail::Resolve(path);
  WindowsPath stored = location.path;
  stored.names = location.stored;
  return stored;
}

// Compares whole names without regard to case, so "Data" is no prefix of a path through
// "Database". An empty prefix fits every path, which lets a share of a drive's root cover the
// whole drive.
bool StartsWithNames(const std::vector<std::string>& names,
                     const std::vector<std::string>& prefix) {
  if (prefix.size() > names.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (!automation::EqualsNoCase(names[i], prefix[i])) return false;
  }
  return true;
}

WindowsPath ShareRoot(const std::string& server, const std::string& share) {
  WindowsPath root;
  root.server = server;
  root.share = share;
  return root;
}

// Resolves a path that must be an existing folder; a missing entry and a plain file both raise
// path not found. Callers run it before they touch the state, so a refused path changes nothing.
WindowsPath CheckedFolder(std::string_view path) {
  detail::Location location = detail::Resolve(path);
  if (!location.Exists() || !fs::is_directory(location.host))
    RaiseDiskError(kPathNotFound, winerr::kPathNotFound);
  WindowsPath folder = location.path;
  folder.names = location.stored;
  return folder;
}

}  // namespace

std::string Disk::FullPath(std::string_view path) const { return StoredForm(path).ToString(); }

// A path already in UNC form comes back in its stored case. On a mapped drive the remote name
// replaces the letter: with Z: on \\srv\data, Z:\a\b becomes \\srv\data\a\b. On a local drive a
// share of this computer has to cover the path, otherwise the result is empty.
std::string Disk::UncForm(std::string_view path) const {
  const MachineSettings& settings = State().settings;
  WindowsPath full = StoredForm(path);
  if (full.IsUnc()) return full.ToString();
  const DriveSetting* drive = settings.FindDrive(full.drive);
  if (!drive->remoteName.empty()) {
    PathPieces remote = ParseWindowsPath(drive->remoteName);
    WindowsPath unc = ShareRoot(remote.server, remote.share);
    unc.names = full.names;
    return unc.ToString();
  }
  // The first share in settings order that covers the path wins, even if a later one lies deeper.
  // With share Pub at D:\Pub on computer PC, D:\Pub\x\y gives \\PC\Pub\x\y: the names of the local
  // path are cut off and the rest follows the share.
  for (const auto& share : settings.shares) {
    if (share.localPath.empty()) continue;
    PathPieces shared = ParseWindowsPath(share.localPath);
    if (shared.drive != full.drive || !StartsWithNames(full.names, shared.names)) continue;
    WindowsPath unc = ShareRoot(settings.computerName, share.name);
    unc.names.assign(full.names.begin() + static_cast<std::ptrdiff_t>(shared.names.size()),
                     full.names.end());
    return unc.ToString();
  }
  return {};
}

// The reverse of UncForm. For a share of this computer the share's local path goes before the
// names, so \\PC\Pub\x with Pub at D:\Pub gives D:\Pub\x. For another server a drive mapped to the
// same share is looked for, and the result is empty when there is none.
std::string Disk::DriveForm(std::string_view path) const {
  const MachineSettings& settings = State().settings;
  WindowsPath full = StoredForm(path);
  if (!full.IsUnc()) return full.ToString();
  if (settings.IsThisComputer(full.server)) {
    const ShareSetting* share = settings.FindShare(settings.computerName, full.share);
    PathPieces shared = ParseWindowsPath(share->localPath);
    WindowsPath local;
    local.drive = shared.drive;
    local = AppendNames(local, shared.names);
    local.names.insert(local.names.end(), full.names.begin(), full.names.end());
    return local.ToString();
  }
  for (const auto& drive : settings.drives) {
    if (drive.remoteName.empty()) continue;
    PathPieces remote = ParseWindowsPath(drive.remoteName);
    // Server and share must both match. The names carry over unchanged, because the drive's root
    // is the share's root.
    if (automation::EqualsNoCase(remote.server, full.server) &&
        automation::EqualsNoCase(remote.share, full.share)) {
      WindowsPath local;
      local.drive = drive.letter;
      local.names = full.names;
      return local.ToString();
    }
  }
  return {};
}

std::string Disk::CurrentDirectory() const {
  if (!State().mounted) return {};
  return State().current.ToString();
}

std::string Disk::CurrentDirectoryOf(char drive) const {
  detail::DiskState& state = State();
  // Clearing bit 0x20 turns a lower-case ASCII letter into upper case: 'd' (0x64) becomes 'D'
  // (0x44).
  char letter = static_cast<char>(drive & ~0x20);
  if (!state.settings.FindDrive(letter)) RaiseDiskError(kDeviceUnavailable, winerr::kInvalidDrive);
  // The current drive answers from `current`, since after a mount or a first change to a drive its
  // folder is not yet in `driveCurrent`. A drive that was never visited answers with its root.
  if (state.current.drive == letter) return state.current.ToString();
  auto it = state.driveCurrent.find(letter);
  if (it != state.driveCurrent.end()) return it->second.ToString();
  return std::string(1, letter) + ":\\";
}

char Disk::CurrentDrive() const { return State().current.drive; }

// Changes the folder of the path's drive without switching drives. With C: current, "D:\Work" is
// only remembered, and a later ChangeDrive('D') lands there. A UNC folder has no letter to be
// remembered under, so it becomes current at once.
void Disk::ChangeDirectory(std::string_view path) {
  detail::DiskState& state = State();
  WindowsPath folder = CheckedFolder(path);
  if (folder.IsUnc() || folder.drive == state.current.drive) {
    state.current = folder;
  }
  if (!folder.IsUnc()) state.driveCurrent[folder.drive] = folder;
}

// Unlike ChangeDirectory, this makes the folder current even when it lies on another drive.
void Disk::SetCurrentDirectory(std::string_view path) {
  detail::DiskState& state = State();
  WindowsPath folder = CheckedFolder(path);
  state.current = folder;
  if (!folder.IsUnc()) state.driveCurrent[folder.drive] = folder;
}

void Disk::ChangeDrive(char drive) {
  detail::DiskState& state = State();
  char letter = static_cast<char>(drive & ~0x20);
  if (!state.settings.FindDrive(letter)) RaiseDiskError(kDeviceUnavailable, winerr::kInvalidDrive);
  if (state.current.drive == letter) return;
  // Keeps the folder being left so that a return to its drive finds it again. A UNC folder is not
  // kept.
  if (!state.current.IsUnc()) state.driveCurrent[state.current.drive] = state.current;
  auto it = state.driveCurrent.find(letter);
  WindowsPath next;
  next.drive = letter;
  state.current = it != state.driveCurrent.end() ? it->second : next;
}

}  // namespace platform::win

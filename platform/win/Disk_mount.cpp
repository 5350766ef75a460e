// Mounting a workspace's drives and shares, and what the disk tells about them.
#include <algorithm>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/DiskErrors.h"
#include "platform/win/DiskState.h"
#include "platform/win/FolderIndex.h"
#include "platform/win/LockTable.h"
#include "platform/win/WinError.h"
#include "platform/win/Workspace.h"

namespace platform::win {

namespace fs = std::filesystem;
using detail::State;

namespace {

// Creates the folder first because fs::canonical fails on a path that does not exist. The result
// is absolute and free of links, so roots have one spelling.
fs::path MakeRoot(const Workspace& workspace, const std::string& folder) {
  fs::path host = workspace.HostFolder(folder);
  fs::create_directories(host);
  return fs::canonical(host);
}

}  // namespace

Disk& TheDisk() {
  static Disk* disk = new Disk;  // never destroyed
  return *disk;
}

// Starts from an empty state, so nothing of an earlier workspace survives. `mounted` is set last:
// when a step before it throws, the disk stays unmounted.
void Disk::Mount(const Workspace& workspace) {
  Unmount();
  detail::DiskState& state = State();
  const MachineSettings& settings = workspace.Settings();
  for (const auto& share : settings.shares) {
    if (share.localPath.empty()) {
      // The key is upper-cased so that look-ups can ignore case: server "nas" with share "Data"
      // gives "NAS\DATA". A share with a local path gets no root here, since its files lie on a
      // drive.
      state.shareRoots[automation::UpperCase(share.server) + "\\" +
                       automation::UpperCase(share.name)] = MakeRoot(workspace, share.folder);
    }
  }
  for (const auto& drive : settings.drives) {
    if (drive.remoteName.empty())
      state.driveRoots[drive.letter] = MakeRoot(workspace, drive.folder);
  }
  state.settings = settings;
  // Must precede the next step, because the attribute table resolves its relative lines against
  // this root.
  state.workspaceRoot = fs::canonical(workspace.Root());
  state.attributes.Load(workspace.AttributeTableFile(), state.workspaceRoot);
  state.current = {};
  // The start drive is C when there is one, otherwise the first in settings order, so D for the
  // drives D and E. Without drives the current folder stays empty.
  if (!settings.drives.empty()) {
    state.current.drive = settings.FindDrive('C') ? 'C' : settings.drives.front().letter;
  }
  state.mounted = true;
}

void Disk::Unmount() {
  detail::DiskState& state = State();
  state.mounted = false;
  state.settings = {};
  // Leaves no drives, whatever a default MachineSettings holds.
  state.settings.drives.clear();
  state.workspaceRoot.clear();
  state.driveRoots.clear();
  state.shareRoots.clear();
  state.current = {};
  state.driveCurrent.clear();
  // Empties only the table in memory; the file in the workspace keeps its lines for the next
  // mount. The locks and folder indexes below live outside DiskState, so they need their own
  // calls.
  state.attributes.Clear();
  detail::ClearLocks();
  detail::ClearFolderIndexes();
}

bool Disk::IsMounted() const { return State().mounted; }

const MachineSettings& Disk::Settings() const { return State().settings; }

std::vector<char> Disk::DriveLetters() const {
  std::vector<char> letters;
  for (const auto& drive : State().settings.drives) letters.push_back(drive.letter);
  std::sort(letters.begin(), letters.end());
  return letters;
}

DriveType Disk::TypeOfDrive(char drive) const {
  const DriveSetting* setting = State().settings.FindDrive(drive);
  return setting ? setting->type : DriveType::NoRootDir;
}

std::string Disk::RemoteNameOfDrive(char drive) const {
  const DriveSetting* setting = State().settings.FindDrive(drive);
  return setting ? setting->remoteName : std::string();
}

}  // namespace platform::win

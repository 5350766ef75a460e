#pragma once
// The workspace: a host folder holding everything the simulated machine keeps.
//   machine.ini        the machine settings (MachineSettings.h)
//   drives/C, ...      the drives' and shares' folders, as the settings name them
//   registry/          the registry hives as REGEDIT4 text files
//   fileattributes.txt the attributes the disk keeps for its files
//   spool/<printer>/   the print jobs sent to each printer (PrintSpooler.h)
// The machine runs on one workspace at a time: LoadWorkspace mounts it (disk, locale, time zone).
#include <filesystem>

#include "platform/win/MachineSettings.h"

namespace platform::win {

class Workspace {
 public:
  // Reads the workspace at `root`. Throws std::runtime_error when it has no machine.ini, and
  // std::invalid_argument for settings it cannot use.
  static Workspace Open(const std::filesystem::path& root);
  // Makes a workspace at `root` (created when missing) with the settings; drive and share folders
  // and the registry folder are created. A machine without drives gets drive C at "drives/C".
  static Workspace Create(const std::filesystem::path& root, MachineSettings settings);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path SettingsFile() const { return root_ / "machine.ini"; }
  std::filesystem::path HiveFolder() const { return root_ / "registry"; }
  std::filesystem::path AttributeTableFile() const { return root_ / "fileattributes.txt"; }
  // A folder named in the settings: relative names lie in the workspace.
  std::filesystem::path HostFolder(const std::string& settingsFolder) const;

  const MachineSettings& Settings() const { return settings_; }
  MachineSettings& Settings() { return settings_; }
  // Writes the machine back: the settings to machine.ini, the registry to its hive files.
  void Save() const;

 private:
  Workspace(std::filesystem::path root, MachineSettings settings)
      : root_(std::move(root)), settings_(std::move(settings)) {}
  std::filesystem::path root_;
  MachineSettings settings_;
};

// Mounts the workspace as the machine's: the registry reads its hives, the disk maps its drives and
// shares, the runtime takes its locale and time zone; open numbered files are closed.
void LoadWorkspace(const Workspace& workspace);
// Back to an empty machine: no workspace, drives, open numbered files or registry keys, and no
// processes, windows, timers, posted messages, shell programs or network and version overrides.
void ResetMachine();
bool HasWorkspace();
// The mounted workspace; throws std::logic_error when none is mounted.
const Workspace& CurrentWorkspace();

}  // namespace platform::win

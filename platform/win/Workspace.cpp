/*
 * Turns a host folder into the machine's workspace and back again. Open and Create both yield a
 * Workspace value with an absolute root and its settings; the machine itself takes it over when
 * LoadWorkspace mounts that value and keeps a copy in a process-wide slot, which CurrentWorkspace
 * hands out. Save writes settings and registry back to the folder. ResetMachine empties the
 * subsystems and the slot and raises the counter behind MachineResetCount.
 */
#include "platform/win/Workspace.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "platform/automation/Clock.h"
#include "platform/automation/Locale.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/IniLines.h"
#include "platform/win/NumberedFiles.h"
#include "platform/win/Keyboard.h"
#include "platform/win/MachineResetCount.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Network.h"
#include "platform/win/OsVersion.h"
#include "platform/win/PrintSpooler.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"
#include "platform/win/Shell.h"
#include "platform/win/WindowTable.h"

namespace platform::win {

namespace fs = std::filesystem;

namespace {

std::optional<Workspace>& CurrentSlot() {
  static auto* slot = new std::optional<Workspace>;  // never destroyed
  return *slot;
}

}  // namespace

Workspace Workspace::Open(const fs::path& root) {
  std::ifstream in(root / "machine.ini", std::ios::binary);
  if (!in)
    throw std::runtime_error("no workspace at " + root.string() + " (machine.ini is missing)");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string text = automation::FromWindows1252(bytes);
  // The root is made absolute here, so a later change of the process's current folder does not
  // move the workspace.
  Workspace workspace(fs::absolute(root), MachineSettings::FromIni(text));
  // A drive without its folder would show up much later as a file missing somewhere else.
  for (const auto& drive : workspace.settings_.drives) {
    // Only drives without a remote name need a host folder; Create makes folders by the same test.
    if (drive.remoteName.empty() && !fs::is_directory(workspace.HostFolder(drive.folder))) {
      throw std::invalid_argument(
          AtLine("machine.ini", IniLines(text).LineOf("Drives", std::string(1, drive.letter)),
                 std::string("drive ") + drive.letter + ": the folder " + drive.folder +
                     " does not exist"));
    }
  }
  return workspace;
}

Workspace Workspace::Create(const fs::path& root, MachineSettings settings) {
  // The default drive joins the settings before they move into the workspace, so Save writes it to
  // machine.ini too.
  if (settings.drives.empty()) {
    DriveSetting c;
    c.letter = 'C';
    c.folder = "drives/C";
    settings.drives.push_back(c);
  }
  fs::create_directories(root);
  Workspace workspace(fs::absolute(root), std::move(settings));
  for (const auto& drive : workspace.settings_.drives) {
    if (drive.remoteName.empty()) fs::create_directories(workspace.HostFolder(drive.folder));
  }
  for (const auto& share : workspace.settings_.shares) {
    if (share.localPath.empty()) fs::create_directories(workspace.HostFolder(share.folder));
  }
  fs::create_directories(workspace.HiveFolder());
  workspace.Save();
  return workspace;
}

fs::path Workspace::HostFolder(const std::string& settingsFolder) const {
  fs::path folder(settingsFolder);
  // With the root /ws, "drives/C" gives /ws/drives/C, while an absolute folder stays where it is;
  // ".." is resolved in the text alone, without reading the disk.
  return (folder.is_absolute() ? folder : root_ / folder).lexically_normal();
}

void Workspace::Save() const {
  std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
  out << automation::ToWindows1252(settings_.ToIni());
  if (!out) throw std::runtime_error("cannot write " + SettingsFile().string());
  SaveRegistryHives(HiveFolder());
}

void LoadWorkspace(const Workspace& workspace) {
  // Open files are closed first, before the disk under them is mapped anew.
  CloseFilesOfAllParties();
  const MachineSettings& settings = workspace.Settings();
  // Any locale name but en-US, compared without case, selects German.
  automation::SetCurrentLocale(automation::EqualsNoCase(settings.locale, "en-US")
                                   ? automation::Locale::English()
                                   : automation::Locale::German());
  automation::SetTimeZoneOffsetMinutes(settings.timeZoneOffsetMinutes);
  LoadRegistryHives(workspace.HiveFolder());
  TheDisk().Mount(workspace);
  // Set last and as a copy: a step that throws leaves the earlier content in the slot, and later
  // changes to the caller's object do not show in CurrentWorkspace.
  CurrentSlot() = workspace;
}

namespace {
std::uint64_t& ResetCount() {
  static std::uint64_t count = 0;
  return count;
}
}  // namespace

void ResetMachine() {
  // Counted before the work starts, so the number has moved even if a reset step throws.
  ++ResetCount();
  ResetShell();
  ResetProcesses();
  ResetWindows();
  ResetMessageLoop();
  ResetKeyboard();
  ResetNetwork();
  ResetOsVersion();
  ResetPrintJobs();
  CloseFilesOfAllParties();
  TheDisk().Unmount();
  Registry::Machine().Clear();
  CurrentSlot().reset();
}

std::uint64_t MachineResetCount() { return ResetCount(); }

bool HasWorkspace() { return CurrentSlot().has_value(); }

const Workspace& CurrentWorkspace() {
  if (!CurrentSlot()) throw std::logic_error("no workspace is loaded");
  return *CurrentSlot();
}

}  // namespace platform::win

/*
 * Prepares a workspace folder as the simulated machine for a run, and clears up after one.
 * MountWorkspace sets the clock, then Mount opens the workspace, loads it and checks Norvane's
 * settings and the add-in's registration, stopping at the first fault. A fault is returned as text
 * that begins with the file or folder concerned, and an empty string means success. The checks of
 * definition files and registration read the simulated disk and registry, so they can only run
 * after loading.
 */
#include "world/WorkspaceMount.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/automation/Clock.h"
#include "platform/com/ClassRegistry.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/norvane/NorvaneDialogs.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/norvane/NorvaneSettings.h"
#include "platform/norvane/RecordSeed.h"
#include "platform/win/HostFiles.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/Registry.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/FormUser.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Workspace.h"
#include "world/HostWorld.h"

namespace nrvhost {

namespace fs = std::filesystem;

namespace {

// Local start of every run: 2026-01-05 08:00 UTC.
constexpr std::int64_t kRunStartUtcMicros = INT64_C(1767600000) * 1000000;
constexpr const char* kSolidWorksAddInsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns\\";
// The settings of Norvane's that name the add-in's definition files.
constexpr const char* kDefinitionsType = "SOLIDWORKS_COMMON";
constexpr const char* kDefinitionKeys[] = {"TransferDataFile", "DefineGuiFile"};

// The hives that register the add-in: its class (HKCR) and its entry as a SolidWorks add-in (HKLM).
constexpr const char* kAddInHives[] = {"HKLM.reg", "HKCR.reg"};
// The text file the libraries connect to Norvane with ("#Txsldw..." texts).
constexpr const char* kTextFile = "sldw.txt";

std::string Fault(const fs::path& file, const std::string& what) {
  return file.string() + ": " + what;
}

// A reader's refusal with the place of its file: the readers name the file from its folder
// ("machine.ini line 3: ...", "texts/sldw.txt line 7: ..."); a refusal that names none is the
// folder's own.
std::string InFolder(const fs::path& folder, const std::string& refusal) {
  const std::size_t end = refusal.find_first_of(" :");
  if (end != 0 && end != std::string::npos && fs::exists(folder / refusal.substr(0, end)))
    return (folder / "").string() + refusal;
  return Fault(folder, refusal);
}

// The seed Norvane makes its records of, checked whole before anything starts.
std::string CheckRecords(const fs::path& norvane) {
  const fs::path seed = norvane / "records.ini";
  // The seed matters only while there is no records.db, and having no seed is not a fault either.
  if (fs::exists(norvane / "records.db") || !fs::is_regular_file(seed)) return {};
  // The parsed records are thrown away; only whether the reader refuses the text counts here.
  try {
    platform::norvane::ParseRecordSeed(
        platform::automation::FromWindows1252(platform::win::detail::ReadHostFile(seed)));
  } catch (const std::exception& e) {
    return InFolder(norvane, e.what());
  }
  return {};
}

std::string CheckNorvane(const fs::path& root) {
  const fs::path ini = root / "norvane" / "norvane.ini";
  if (!fs::is_regular_file(ini)) return Fault(ini, "missing");
  platform::norvane::NorvaneSettings settings;
  try {
    settings = platform::norvane::LoadNorvaneSettings(root);
  } catch (const std::exception& e) {
    return InFolder(root / "norvane", e.what());
  }
  if (auto fault = CheckRecords(root / "norvane"); !fault.empty()) return fault;
  const auto type = settings.types.find(kDefinitionsType);
  // The definition files are optional: a missing type, a missing key and an empty value all pass.
  // Only a file that is named has to exist.
  if (type == settings.types.end()) return {};
  for (const char* key : kDefinitionKeys) {
    const auto file = type->second.find(key);
    if (file == type->second.end() || file->second.empty()) continue;
    if (platform::win::TheDisk().Exists(file->second)) continue;
    const std::string& path = file->second;
    // Tells two reasons for a missing file apart: for X:\defs\a.txt without a mapped drive X the
    // fault points to machine.ini, otherwise to norvane.ini, where the path is set.
    const bool onDrive = path.size() > 1 && path[1] == ':';
    if (onDrive && !platform::win::CurrentWorkspace().Settings().FindDrive(path[0]))
      return Fault(root / "machine.ini", std::string("drive ") + path.substr(0, 2) + " of " + key +
                                             "=" + path + " is not mapped ([Drives])");
    return Fault(ini, std::string("definition file ") + key + "=" + path + " missing");
  }
  return {};
}

std::string CheckAddIn(const fs::path& root, const fs::path& builtLibrary) {
  // The add-in's registration lies in both hives: without either there is nothing to find it by.
  for (const char* hive : kAddInHives)
    if (!fs::is_regular_file(root / "registry" / hive))
      return Fault(root / "registry" / hive, "missing");
  // The hive files can exist without the right entries, so the loaded registry is asked too: for
  // the add-in's key under SolidWorks and for a library path.
  const auto& registry = platform::win::Registry::Machine();
  if (!registry.KeyExists(kSolidWorksAddInsKey + kClsSW4NRV.ToString()) ||
      RegisteredAddInLibrary().empty())
    return Fault(root / "registry", std::string(kClsSW4NRVProgId) + " " + kClsSW4NRV.ToString() +
                                        " not registered as SolidWorks add-in");
  if (!fs::is_regular_file(builtLibrary)) return Fault(builtLibrary, "add-in library not built");
  return {};
}

std::string Mount(const fs::path& root, const fs::path& builtLibrary) {
  if (!fs::is_directory(root)) return Fault(root, "no such workspace folder");
  // Optional, so that the workspace can be made inside the try block and still be used after it.
  std::optional<platform::win::Workspace> workspace;
  try {
    workspace.emplace(platform::win::Workspace::Open(root));
  } catch (const std::invalid_argument& e) {
    // An invalid argument may name the file it is about, so InFolder looks for one; other
    // exceptions while opening are put down to machine.ini. The handler for the derived type has
    // to come first, or the general one would take both.
    return InFolder(root, e.what());
  } catch (const std::exception& e) {
    return Fault(root / "machine.ini", e.what());
  }
  try {
    platform::win::LoadWorkspace(*workspace);
  } catch (const std::exception& e) {
    return InFolder(workspace->HiveFolder(), e.what());
  }
  if (auto fault = CheckNorvane(root); !fault.empty()) return fault;
  return CheckAddIn(root, builtLibrary);
}

}  // namespace

std::string MountWorkspace(const fs::path& root, const fs::path& builtLibrary) {
  // Set before mounting, so that whatever asks for the time during loading already gets the run's
  // fixed start and not the real date.
  platform::automation::SetClock(
      std::make_shared<platform::automation::VirtualClock>(kRunStartUtcMicros));
  std::string fault = Mount(root, builtLibrary);
  // Loading may already have changed the machine when a later check finds a fault, so it is reset
  // before the fault is returned.
  if (!fault.empty()) platform::win::ResetMachine();
  return fault;
}

std::vector<std::string> WorkspaceWarnings(const fs::path& root) {
  std::vector<std::string> warnings;
  // Kept apart from the faults of MountWorkspace, as a run can go on without this file.
  const fs::path texts = root / "norvane" / "texts" / kTextFile;
  if (!fs::is_regular_file(texts))
    warnings.push_back(texts.string() + ": missing; the dialogs show Text_N in place of its texts");
  return warnings;
}

// Clears the global state that a run fills, so that the next one starts empty. A ShownReport
// counts positions in the lists emptied here, so one made before this call would skip the first
// entries afterwards; make a new one for the next run. The machine is reset last, after
// SolidWorks, Norvane and the library mappings.
void ResetMachineAfterRun() {
  platform::ui::ClearShownMessageBoxes();
  platform::ui::ClearShownInputBoxes();
  platform::ui::ClearShownForms();
  platform::ui::ClearShownFileNameDialogs();
  platform::norvane::ClearShownNorvaneDialogs();
  platform::sldworks::ResetSolidWorks();
  platform::norvane::ResetNorvane();
  platform::kvx::ResetKvxPublisher();
  platform::com::ClearLibraryMappings();
  platform::win::ResetMachine();
}

}  // namespace nrvhost

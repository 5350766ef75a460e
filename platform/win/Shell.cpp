/*
 * Resolves shell launches on the simulated machine. Both public entry points go through Launch,
 * which has Execute try the file as an address, then as a registered program, then as a path on
 * the simulated disk. A registered program runs through its starter, other .exe files get a plain
 * simulated process, and successful launches are recorded. Programs, associations and launches
 * live in one shared state, so the hosts must register before a launch that relies on them.
 */
#include "platform/win/Shell.h"

#include <map>

#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowsPath.h"

namespace platform::win {
namespace {

using automation::EqualsNoCase;
using automation::UpperCase;

// The starter may be empty; Start then succeeds with process id 0.
struct Program {
  std::string exeFileName;
  ProgramStarter starter;
};

// Associations hold the program's name, not a pointer, and are resolved at launch. Program and
// association can therefore be registered in either order.
struct ShellState {
  std::vector<Program> programs;
  std::map<std::string, std::string> associations;  // "UPPER(ext)|UPPER(verb)" -> program
  std::vector<ShellLaunch> launches;
};

ShellState& State() {
  static ShellState* state = new ShellState;  // never destroyed
  return *state;
}

// Searches the file name only, so a dot in a folder name does not count. The dot is kept:
// "a.tar.gz" gives ".gz".
std::string ExtensionOf(std::string_view path) {
  auto name = FileNameOf(path);
  auto dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// "mailto:x", "http://x": a scheme of two or more letters (one letter is a drive).
std::string SchemeOf(std::string_view file) {
  // In "C:\a.txt" the colon is at index 1, so there is no scheme; in "mailto:x" it is at 6, which
  // gives "mailto".
  auto colon = file.find(':');
  if (colon == std::string_view::npos || colon < 2) return {};
  for (char c : file.substr(0, colon))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return {};
  return std::string(file.substr(0, colon));
}

// A name without a backslash also matches the last part of a registered path: "viewer.exe" finds
// "C:\Apps\viewer.exe". The pointer leads into the programs vector and is good only until that
// vector changes.
const Program* FindProgram(std::string_view file) {
  bool bareName = file.find('\\') == std::string_view::npos;
  for (auto& p : State().programs) {
    if (EqualsNoCase(p.exeFileName, file)) return &p;
    if (bareName && EqualsNoCase(FileNameOf(p.exeFileName), file)) return &p;
  }
  return nullptr;
}

// Null both when the pair has no association and when the associated program is not registered;
// Execute answers SE_ERR_NOASSOC for either.
const Program* Associated(const std::string& key, const std::string& verb) {
  auto it = State().associations.find(UpperCase(key) + "|" + UpperCase(verb));
  return it == State().associations.end() ? nullptr : FindProgram(it->second);
}

std::int32_t Start(const Program* program, ShellLaunch& launch) {
  // Set before the starter is called, so the starter sees the resolved program in the launch it
  // receives.
  launch.program = program->exeFileName;
  try {
    launch.processId = program->starter ? program->starter(launch) : 0;
  } catch (...) {
    return SE_ERR_ACCESSDENIED;
  }
  return kShellSuccess;
}

std::int32_t StartBare(const std::string& exeFileName, ShellLaunch& launch) {
  ProcessSpec details;
  details.exeFileName = exeFileName;
  launch.program = exeFileName;
  launch.processId = StartSimulatedProcess(std::move(details));
  return kShellSuccess;
}

std::int32_t Execute(ShellLaunch& launch) {
  if (launch.verb.empty()) launch.verb = "open";
  const auto& verb = launch.verb;
  auto scheme = SchemeOf(launch.file);
  if (!scheme.empty()) {
    const auto* program = Associated(scheme, verb);
    return program ? Start(program, launch) : SE_ERR_NOASSOC;
  }
  // Comes before any disk access, so a registered program starts even if the disk has no such
  // file.
  if (const auto* program = FindProgram(launch.file)) {
    return EqualsNoCase(verb, "open") ? Start(program, launch) : SE_ERR_NOASSOC;
  }
  auto& disk = TheDisk();
  std::string path;
  std::int32_t attributes = attr::kInvalid;
  try {
    path = disk.FullPath(launch.file);
    attributes = disk.Attributes(path);
  } catch (...) {
    return SE_ERR_FNF;  // a bad name or an unknown drive: nothing to open
  }
  // Nothing is there: an existing parent folder means file not found. A missing one, or an error
  // while checking it, means path not found.
  if (attributes == attr::kInvalid) {
    auto slash = path.find_last_of('\\');
    bool folderExists = false;
    try {
      // For "C:\a.txt" the slash is at 2 and three characters are kept, giving the root "C:\" and
      // not "C:". For "C:\docs\a.txt" it is at 7, giving "C:\docs".
      folderExists =
          slash != std::string::npos && disk.Exists(path.substr(0, slash == 2 ? 3 : slash));
    } catch (...) {
    }
    return folderExists ? SE_ERR_FNF : SE_ERR_PNF;
  }
  if (attributes & attr::kDirectory) {
    // The desktop shell shows the folder in its own window; no process is started.
    return EqualsNoCase(verb, "open") || EqualsNoCase(verb, "explore") ? kShellSuccess
                                                                       : SE_ERR_NOASSOC;
  }
  auto extension = ExtensionOf(path);
  if (EqualsNoCase(extension, ".exe")) {
    return EqualsNoCase(verb, "open") ? StartBare(path, launch) : SE_ERR_NOASSOC;
  }
  const auto* program = Associated(extension, verb);
  return program ? Start(program, launch) : SE_ERR_NOASSOC;
}

std::int32_t Launch(const char* verb, ShellLaunch launch, std::int32_t& processId) {
  launch.verb = verb ? verb : "";
  auto result = Execute(launch);
  // Read before the launch is moved into the list. A failed launch reports id 0 and is not
  // recorded.
  processId = result > 32 ? launch.processId : 0;
  if (result > 32) State().launches.push_back(std::move(launch));
  return result;
}

}  // namespace

void RegisterProgram(std::string exeFileName, ProgramStarter starter) {
  auto& programs = State().programs;
  // Registering the same path again, in any case, replaces the old entry. The name is compared
  // here before it is moved below.
  std::erase_if(programs, [&](auto& p) { return EqualsNoCase(p.exeFileName, exeFileName); });
  programs.push_back({std::move(exeFileName), std::move(starter)});
}

void RegisterAssociation(std::string extensionOrScheme, std::string verb, std::string exeFileName) {
  State().associations[UpperCase(extensionOrScheme) + "|" + UpperCase(verb)] =
      std::move(exeFileName);
}

const std::vector<ShellLaunch>& ShellLaunches() { return State().launches; }
// Clears programs and associations as well as launches, so hosts must register again afterwards.
void ResetShell() { State() = ShellState{}; }

std::int32_t ShellExecuteA(Hwnd, const char* verb, const std::string& file,
                           const std::string& parameters, const std::string& directory,
                           int showCommand) {
  std::int32_t processId = 0;
  return Launch(verb, ShellLaunch{"", file, parameters, directory, showCommand, "", 0}, processId);
}

bool ShellExecuteExA(ShellExecuteInfoA& info) {
  info.hInstApp = 0;
  info.hProcess = 0;
  // Both outputs are already zeroed, so a wrong size returns with hInstApp 0 and no launch.
  if (info.cbSize != 60) return false;
  std::int32_t processId = 0;
  info.hInstApp =
      Launch(info.lpVerb,
             ShellLaunch{"", info.lpFile, info.lpParameters, info.lpDirectory, info.nShow, "", 0},
             processId);
  // A folder, or a request passed to a running instance, succeeds with id 0 and leaves hProcess 0.
  if (info.hInstApp > 32 && processId != 0 && (info.fMask & SEE_MASK_NOCLOSEPROCESS))
    info.hProcess =
        OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | 0x00100000, false, processId);
  return info.hInstApp > 32;
}

}  // namespace platform::win

#include "host/HostRun.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>

#include "host/CommandLine.h"
#include "host/HostCommands.h"
#include "host/NorvaneStart.h"
#include "host/RunFolder.h"
#include "platform/com/ClassRegistry.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/norvane/NorvaneDialogs.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/FormUser.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Workspace.h"
#include "world/HostUser.h"
#include "world/HostWorld.h"
#include "world/ShownReport.h"
#include "world/WorkspaceMount.h"
#include "world/WorldListings.h"

namespace nrvhost {

namespace fs = std::filesystem;

namespace {

// The main job without a command: the example assembly saved into Norvane as the menu does it.
const std::vector<HostCommand> kMainJob = {{"save", {"C:\\Work\\Example\\Lift.sldasm"}}};

// The machine reset on every way out of a run.
struct MachineReset {
  ~MachineReset() { ResetMachineAfterRun(); }
};

// A fault of the run folder, told with the workspace the user named.
std::string AsNamed(std::string fault, const fs::path& runFolder, const fs::path& workspace) {
  const std::string copy = runFolder.string();
  for (auto at = fault.find(copy); at != std::string::npos; at = fault.find(copy, at))
    fault.replace(at, copy.size(), workspace.string()), at += workspace.string().size();
  return fault;
}

// The add-in connected to Norvane: the connection asked Norvane through its callback object.
bool Connected(const HostWorld& world) {
  for (const auto& heard : world.Norvane()->Heard())
    if (heard.kind == platform::norvane::NorvaneCall::Kind::Call ||
        heard.kind == platform::norvane::NorvaneCall::Kind::Prep)
      return true;
  return false;
}

// Where the add-in's log is and how long, for a run that does not print it.
void TellAddInLog(const HostWorld& world, std::ostream& out) {
  const std::string file = AddInLogFile(world);
  if (file.empty()) {
    out << "The add-in wrote no log.\n";
    return;
  }
  const std::string text = AddInLogText(world);
  out << "The add-in's log " << file << " holds " << std::count(text.begin(), text.end(), '\n')
      << " lines (--log prints them).\n";
}

int RunWorld(const HostOptions& options, ShownReport& shown, std::ostream& out, std::ostream& err) {
  HostWorld world;
  HostWorld::ProcessMessages();
  out << "Norvane started (process " << world.Norvane()->ProcessId() << ")\n"
      << "SolidWorks started (process " << world.SolidWorks()->ProcessId() << ")\n";
  shown.PrintNew(out);
  if (!world.AddInLoaded()) {
    err << "SolidWorks did not load NrvSWAddIn\n";
    return kExitNotConnected;
  }
  out << "SolidWorks loaded NrvSWAddIn\n";
  world.Norvane()->ClearHeard();
  const bool handedOver = world.HandOverNorvane();
  shown.PrintNew(out);
  if (!handedOver || !Connected(world)) {
    err << "NrvSWAddIn did not connect to Norvane\n";
    return kExitNotConnected;
  }
  out << "NrvSWAddIn connected to Norvane by its callback object\n";

  HostCommands commands(world, shown, out);
  bool allDone = true;
  if (options.command) {
    allDone = commands.Run(*options.command);
  } else {
    for (const auto& command : kMainJob) allDone = commands.Run(command) && allDone;
  }

  world.Stop();
  shown.PrintNew(out);
  out << "SolidWorks and Norvane ended\n";
  if (options.log)
    PrintAddInLog(world, out);
  else if (!options.command)
    TellAddInLog(world, out);
  return allDone ? kExitDone : kExitCallFailed;
}

}  // namespace

int RunHost(const std::vector<std::string>& args, const HostSetup& setup, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto options = ParseCommandLine(args, setup.defaultWorkspace, error);
  if (!options) {
    err << "nrvsw-host: " << error << "\n" << kUsage << "\n";
    return kExitBadCommandLine;
  }
  if (options->help) {
    out << HelpText();
    return kExitDone;
  }
  if (options->command && options->command->name == "script" && !std::ifstream(options->command->args[0])) {
    err << "nrvsw-host: cannot read the script " << options->command->args[0] << "\n";
    return kExitBadCommandLine;
  }
  std::ifstream answersFile;
  if (options->answers) {
    answersFile.open(*options->answers);
    if (!answersFile) {
      err << "nrvsw-host: cannot read the answers file " << options->answers->string() << "\n";
      return kExitBadCommandLine;
    }
  }
  if (!fs::is_directory(options->workspace)) {
    err << options->workspace.string() << ": no such workspace folder\n";
    return kExitBadWorkspace;
  }

  RunFolder folder(options->workspace);
  MachineReset reset;
  if (options->keep) {
    folder.Keep();
    out << "run folder " << folder.Path().string() << "\n";
  }
  if (const std::string fault = MountWorkspace(folder.Path(), setup.builtLibrary); !fault.empty()) {
    err << AsNamed(fault, folder.Path(), options->workspace) << "\n";
    return kExitBadWorkspace;
  }
  MapAddInLibrary(setup.builtLibrary);
  if (!setup.builtPublisher.empty()) MapRegisteredLibrary(platform::kvx::kKvxPublisherClsid, setup.builtPublisher);
  std::istream* answers = options->answers ? &answersFile : options->ask ? setup.terminal : nullptr;
  ShownReport shown(options->ask);
  HostUser user(answers, out, options->ask, &shown);
  return options->fromNorvane ? RunNorvaneSide(*options, setup, shown, out, err)
                              : RunWorld(*options, shown, out, err);
}

}  // namespace nrvhost

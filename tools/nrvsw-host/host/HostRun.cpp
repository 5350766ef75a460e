/*
 * Carries one run of the host from its arguments to its exit code. RunHost first settles all that
 * needs no simulated machine: help and version, the script's check, the answers file and the
 * workspace folder. Then it makes the run folder, mounts it, maps the built libraries and hands
 * over to RunWorld or, with --from-norvane, to RunNorvaneSide. RunWorld starts both programs,
 * connects the add-in, runs the command or the main job, stops the world and prints the logs asked
 * for. ShownReport is shared throughout: its count of alarms can fail a run whose commands all
 * succeeded.
 */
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
#include "world/LogListings.h"
#include "world/ShownReport.h"
#include "world/WorkspaceMount.h"
#include "world/WorldListings.h"

namespace nrvhost {

namespace fs = std::filesystem;

namespace {

// The main job without a command: the example assembly saved into Norvane as the menu does it.
const std::vector<HostCommand> kMainJob = {{"save", {"C:\\Work\\Example\\Lift.sldasm"}, {}}};

// The machine reset on every way out of a run.
struct MachineReset {
  // Being a destructor, it also covers the early return for a workspace that cannot be mounted.
  ~MachineReset() { ResetMachineAfterRun(); }
};

// A fault of the run folder, told with the workspace the user named.
std::string AsNamed(std::string fault, const fs::path& runFolder, const fs::path& workspace) {
  // The search goes on behind the inserted text. Otherwise a workspace path that itself contains
  // the run folder's path would be found and replaced again without end.
  const std::string copy = runFolder.string();
  for (auto at = fault.find(copy); at != std::string::npos; at = fault.find(copy, at))
    fault.replace(at, copy.size(), workspace.string()), at += workspace.string().size();
  return fault;
}

// The add-in connected to Norvane: the connection asked Norvane through its callback object.
bool Connected(const HostWorld& world) {
  // Counts any call heard, so the list must be cleared just before the handover for the answer to
  // mean the add-in's connection.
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
  // Counts line feeds, so a last line without one is not included.
  out << "The add-in's log " << file << " holds " << std::count(text.begin(), text.end(), '\n')
      << " lines (--log prints them).\n";
}

int RunWorld(const HostOptions& options, ShownReport& shown, const HostStreams& streams) {
  std::ostream& out = streams.out;
  std::ostream& progress = streams.progress;
  HostWorld world;
  const LogMark beforeStart(world, true);
  HostWorld::ProcessMessages();
  progress << "Norvane started (process " << world.Norvane()->ProcessId() << ")\n"
           << "SolidWorks started (process " << world.SolidWorks()->ProcessId() << ")\n";
  // Printed before the check below, so that what was shown during the start reaches the output
  // even when the run ends here.
  shown.PrintNew(out);
  if (!world.AddInLoaded()) {
    streams.err << "SolidWorks did not load NrvSWAddIn\n";
    return kExitNotConnected;
  }
  progress << "SolidWorks loaded NrvSWAddIn\n";
  // Drops what Norvane heard during the start; Connected would otherwise take an earlier call for
  // the add-in's.
  world.Norvane()->ClearHeard();
  const bool handedOver = world.HandOverNorvane();
  shown.PrintNew(out);
  if (!handedOver || !Connected(world)) {
    streams.err << "NrvSWAddIn did not connect to Norvane\n";
    return kExitNotConnected;
  }
  progress << "NrvSWAddIn connected to Norvane by its callback object\n";
  // A box of the start (a definitions file the add-in cannot use) fails the run: say why.
  if (shown.Alarms() > 0) beforeStart.PrintLastErrorLines(streams.err);

  HostCommands commands(world, shown, out, streams.err, !options.quiet);
  bool allDone = true;
  if (options.command) {
    allDone = commands.Run(*options.command);
  } else {
    // Run stands left of &&, so each command runs even after one has failed.
    for (const auto& command : kMainJob) allDone = commands.Run(command) && allDone;
  }

  // The mark and the alarm count are taken anew before the stop, so that only trouble during the
  // stop prints error lines here; Run has already told those of the commands.
  const LogMark beforeStop(world);
  const std::size_t alarmsBeforeStop = shown.Alarms();
  world.Stop();
  shown.PrintNew(out);
  if (shown.Alarms() > alarmsBeforeStop) beforeStop.PrintLastErrorLines(streams.err);
  progress << "SolidWorks and Norvane ended\n";
  // The logs are read after Stop, so they include what was written while the programs ended.
  // ParseCommandLine lets only one of the two options through, and the short note on the log is
  // kept for the main job.
  if (options.log)
    PrintAddInLog(world, out);
  else if (options.logErrors)
    PrintAddInErrorTable(world, out);
  else if (!options.command)
    TellAddInLog(world, progress);
  // Alarms count over the whole run: with every command done but one alarm during the start, the
  // result is still kExitCallFailed.
  return allDone && shown.Alarms() == 0 ? kExitDone : kExitCallFailed;
}

// A script is checked whole before anything starts: a bad line runs nothing.
bool ScriptIsGood(const HostOptions& options, std::ostream& err) {
  // Other commands have nothing to check. args[0] exists because ParseKnownCommand demands exactly
  // one file; HostCommands::Script reads that file again when it runs.
  if (!options.command || options.command->name != "script") return true;
  const Script script = ReadScript(options.command->args[0], options.fromNorvane);
  for (const auto& fault : script.faults) err << "nrvsw-host: " << fault << "\n";
  return script.faults.empty();
}

}  // namespace

int RunHost(const std::vector<std::string>& args, const HostSetup& setup, std::ostream& out,
            std::ostream& err) {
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
  if (options->helpOf) {
    out << CommandHelpText(*options->helpOf);
    return kExitDone;
  }
  if (options->version) {
    out << VersionText();
    return kExitDone;
  }
  // Comes before the run folder is made, so a bad script leaves no trace of a run.
  if (!ScriptIsGood(*options, err)) return kExitBadCommandLine;
  // Declared at this level because HostUser is given a pointer to it and may read answers until
  // the run ends.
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
  // Declared after the folder and so destroyed before it: the machine is reset while the RunFolder
  // object still exists.
  MachineReset reset;
  // Done before mounting, so the folder is kept and named even if the workspace turns out to be
  // faulty.
  if (options->keep) {
    folder.Keep();
    out << "run folder " << folder.Path().string() << "\n";
  }
  if (const std::string fault = MountWorkspace(folder.Path(), setup.builtLibrary); !fault.empty()) {
    err << AsNamed(fault, folder.Path(), options->workspace) << "\n";
    return kExitBadWorkspace;
  }
  // Warnings do not stop the run and do not touch its exit code.
  for (const auto& warning : WorkspaceWarnings(folder.Path()))
    err << "warning: " << AsNamed(warning, folder.Path(), options->workspace) << "\n";
  MapAddInLibrary(setup.builtLibrary);
  if (!setup.builtPublisher.empty())
    MapRegisteredLibrary(platform::kvx::kKvxPublisherClsid, setup.builtPublisher);
  // Null when neither option is given. The order of the two tests does not matter, since
  // ParseCommandLine refuses them together.
  std::istream* answers = options->answers ? &answersFile : options->ask ? setup.terminal : nullptr;
  ShownReport shown(options->ask);
  HostUser user(answers, out, options->ask, &shown);
  // A stream without a buffer drops whatever is written to it. With --quiet it takes the progress
  // lines, while errors still go to `err`.
  std::ostream nowhere(nullptr);
  const HostStreams streams{out, err, options->quiet ? nowhere : err};
  return options->fromNorvane ? RunNorvaneSide(*options, setup, shown, streams)
                              : RunWorld(*options, shown, streams);
}

}  // namespace nrvhost

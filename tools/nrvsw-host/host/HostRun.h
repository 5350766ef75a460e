#pragma once
// One run of the host: the workspace copied to a fresh run folder and mounted, Norvane and
// SolidWorks started, Norvane handed over to the loaded add-in, the command (or the main job: the
// example assembly saved into Norvane) run, SolidWorks and then Norvane ended; with --from-norvane
// Norvane starts alone instead (host/NorvaneStart.h). Whatever the user was shown is printed with
// its answer after each step.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace nrvhost {

// Exit codes of a run.
inline constexpr int kExitDone = 0;
inline constexpr int kExitCallFailed = 1;
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitBadWorkspace = 3;
inline constexpr int kExitNotConnected = 4;

struct HostSetup {
  std::filesystem::path defaultWorkspace;  // examples/workspace
  std::filesystem::path builtLibrary;      // the built NrvSWAddIn
  std::istream* terminal = nullptr;        // what --ask reads
  std::filesystem::path
      builtPublisher;  // the built KVX publisher; none: the publisher is not mapped
  std::filesystem::path builtNorvaneSideLibrary;  // the built NrvSldWorks (--from-norvane)
};

// Where a run writes: results, errors and warnings, progress (the start and end of the hosts;
// nowhere with --quiet).
struct HostStreams {
  std::ostream& out;
  std::ostream& err;
  std::ostream& progress;
};

// Runs the host with the arguments after the program name; returns the exit code. The machine is
// reset afterwards. Results go to `out`, errors, warnings and progress to `err`.
int RunHost(const std::vector<std::string>& args, const HostSetup& setup, std::ostream& out,
            std::ostream& err);

}  // namespace nrvhost

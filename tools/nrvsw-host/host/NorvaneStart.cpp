/*
 * Runs one command in a world that starts with Norvane alone. The libraries are set up before the
 * world is built, and a fault there ends the run with kExitBadWorkspace. Output shown by the user
 * report is printed once after the start and again after the stop.
 */
#include "host/NorvaneStart.h"

#include <ostream>

#include "host/HostCommands.h"
#include "world/HostWorld.h"
#include "world/LogListings.h"
#include "world/NorvaneSideStart.h"
#include "world/ShownReport.h"

namespace nrvhost {

int RunNorvaneSide(const HostOptions& options, const HostSetup& setup, ShownReport& shown,
                   const HostStreams& streams) {
  std::ostream& out = streams.out;
  if (!options.command) {
    streams.err << "nrvsw-host: --from-norvane needs a command\n";
    return kExitBadCommandLine;
  }
  for (const std::string& fault :
       {MapNorvaneSideLibrary(setup.builtNorvaneSideLibrary), InstallRegisteredSolidWorks()}) {
    if (!fault.empty()) {
      streams.err << fault << "\n";
      return kExitBadWorkspace;
    }
  }
  HostWorld world{HostWorld::NorvaneOnly{}};
  HostWorld::ProcessMessages();
  streams.progress << "Norvane started (process " << world.Norvane()->ProcessId()
                   << "); SolidWorks is not running\n";
  shown.PrintNew(out);

  HostCommands commands(world, shown, out, streams.err, !options.quiet);
  const bool done = commands.Run(*options.command);

  // The world is stopped before the second print and before Alarms is read, so what comes up
  // during shutdown is still printed first.
  world.Stop();
  shown.PrintNew(out);
  streams.progress << "SolidWorks and Norvane ended\n";
  if (options.log) PrintLogs(world, out);
  return done && shown.Alarms() == 0 ? kExitDone : kExitCallFailed;
}

}  // namespace nrvhost

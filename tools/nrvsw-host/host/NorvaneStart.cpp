#include "host/NorvaneStart.h"

#include <ostream>

#include "host/HostCommands.h"
#include "world/HostWorld.h"
#include "world/LogListings.h"
#include "world/NorvaneSideStart.h"
#include "world/ShownReport.h"

namespace nrvhost {

int RunNorvaneSide(const HostOptions& options, const HostSetup& setup, ShownReport& shown, std::ostream& out,
                   std::ostream& err) {
  if (!options.command) {
    err << "nrvsw-host: --from-norvane needs a command\n";
    return kExitBadCommandLine;
  }
  for (const std::string& fault : {MapNorvaneSideLibrary(setup.builtNorvaneSideLibrary), InstallRegisteredSolidWorks()}) {
    if (!fault.empty()) {
      err << fault << "\n";
      return kExitBadWorkspace;
    }
  }
  HostWorld world{HostWorld::NorvaneOnly{}};
  HostWorld::ProcessMessages();
  out << "Norvane started (process " << world.Norvane()->ProcessId() << "); SolidWorks is not running\n";
  shown.PrintNew(out);

  HostCommands commands(world, shown, out);
  const bool done = commands.Run(*options.command);

  world.Stop();
  shown.PrintNew(out);
  out << "SolidWorks and Norvane ended\n";
  if (options.log) PrintLogs(world, out);
  return done ? kExitDone : kExitCallFailed;
}

}  // namespace nrvhost

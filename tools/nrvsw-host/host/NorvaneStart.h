#pragma once
// The host's start without SolidWorks (--from-norvane): Norvane starts alone on the mounted
// workspace, SolidWorks is installed as the workspace registers it but not running, and the
// built NrvSldWorks stands for the library Norvane's classes are registered with. The commands
// then run; NrvSldWorks finds or starts SolidWorks and hands Norvane over to the add-in in place
// of the host's own hand-over. At the end every SolidWorks still running exits, then Norvane.
#include <iosfwd>

#include "host/CommandLine.h"
#include "host/HostRun.h"
#include "world/ShownReport.h"

namespace nrvhost {

// Runs the command (the Norvane-side start needs one); returns the exit code.
int RunNorvaneSide(const HostOptions& options, const HostSetup& setup, ShownReport& shown,
                   const HostStreams& streams);

}  // namespace nrvhost

#pragma once
// What a deliverable does once when the host loads it, before the first object is made: every
// subsystem that the application core creates through its neighbour slots installs its classes.

#include <string>
#include <vector>

namespace nrvsw {

// Installs the classes of the subsystems both deliverables share and fills the seam tables with
// their procedures. Runs once; later calls do nothing.
void InstallSharedClasses();
// The installs themselves, run again on every call.
void RunSharedInstalls();

// The entries of the seam tables that the start left empty, as "Table.Entry"; the tables'
// deliberate empties are not among them. Empty after a complete start.
std::vector<std::string> EmptySeamEntries();

}  // namespace nrvsw

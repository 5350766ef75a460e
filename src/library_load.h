#pragma once
// What a deliverable does once when the host loads it, before the first object is made: every
// subsystem that the application core creates through its neighbour slots installs its classes.

#include <string>
#include <vector>

namespace nrvsw {

// Installs the classes of the subsystems both deliverables share and the deliverable's own, fills
// the seam tables with their procedures and then logs every entry still empty (CheckSeamsFilled).
// Runs once; later calls do nothing.
void InstallSharedClasses();
// The shared installs themselves, run again on every call.
void RunSharedInstalls();

// The entries of the seam tables that are empty now, as "Table.Entry", without those this library
// leaves empty on purpose (the add-in's own in the Norvane-side library). Empty after a complete
// start.
std::vector<std::string> EmptySeamEntries();
// Logs each of EmptySeamEntries() as an error line; a call through one of them raises 438.
void CheckSeamsFilled();

}  // namespace nrvsw

#pragma once
// What a deliverable does once when the host loads it, before the first object is made: every
// subsystem that the application core creates through its neighbour slots installs its classes.

namespace nrvsw {

// Installs the classes of the subsystems both deliverables share. Runs once; later calls do nothing.
void InstallSharedClasses();

}  // namespace nrvsw

#pragma once
// The print jobs the machine's spooler received, so that a person can open the files they landed
// in.
#include <cstddef>
#include <iosfwd>

namespace nrvhost {

// The spooler's job count, to list later only the jobs received after it.
std::size_t SpooledJobCount();
// One line per job received since `from` jobs: its number, printer and file (a spool file named
// within the run folder, which --keep keeps), or that the printer refused it; nothing when there
// are none.
void PrintSpooledJobs(std::size_t from, std::ostream& out);

}  // namespace nrvhost

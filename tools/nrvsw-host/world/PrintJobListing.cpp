/*
 * Prints the spooler's jobs from a given position on, where the position is a job count taken
 * earlier with SpooledJobCount().
 */
#include "world/PrintJobListing.h"

#include <ostream>

#include "platform/win/PrintSpooler.h"
#include "platform/win/Workspace.h"

namespace nrvhost {

std::size_t SpooledJobCount() { return platform::win::PrintJobs().size(); }

void PrintSpooledJobs(std::size_t from, std::ostream& out) {
  const auto& jobs = platform::win::PrintJobs();
  for (std::size_t i = from; i < jobs.size(); ++i) {
    const auto& job = jobs[i];
    out << "print job " << job.number << ": printer \"" << job.printer << "\"";
    // A refused job is listed without a file. Otherwise a path below the root is shortened: with
    // root /run, /run/a.ps prints as a.ps, while /run2/a.ps stays whole because of the added
    // slash.
    if (job.refused) {
      out << " refused it\n";
    } else if (const std::string root = platform::win::CurrentWorkspace().Root().string();
               job.output.rfind(root + "/", 0) == 0) {
      // A spool file of the run folder, which only --keep keeps.
      out << ", spool file " << job.output.substr(root.size() + 1) << " of the run folder\n";
    } else {
      out << ", file " << job.output << "\n";
    }
  }
}

}  // namespace nrvhost

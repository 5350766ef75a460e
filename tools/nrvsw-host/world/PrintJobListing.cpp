#include "world/PrintJobListing.h"

#include <ostream>

#include "platform/win/PrintSpooler.h"

namespace nrvhost {

std::size_t SpooledJobCount() { return platform::win::PrintJobs().size(); }

void PrintSpooledJobs(std::size_t from, std::ostream& out) {
  const auto& jobs = platform::win::PrintJobs();
  for (std::size_t i = from; i < jobs.size(); ++i) {
    const auto& job = jobs[i];
    out << "print job " << job.number << ": printer \"" << job.printer << "\"";
    if (job.refused) {
      out << " refused it\n";
    } else {
      out << ", file " << job.output << "\n";
    }
  }
}

}  // namespace nrvhost

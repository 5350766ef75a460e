#pragma once
// The print spooler of the simulated machine: print commands hand it a job, it checks the printer
// and lands the job as readable text (Windows-1252, CR LF), either at the print-to-file path on
// the simulated disk or as a numbered file in the workspace folder spool/<printer>/. A job for a
// printer that is not installed is refused: recorded, nothing written. The jobs are kept for the
// host and the tests until the machine is reset.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::win {

// Name/value lines in the order given.
using PrintFields = std::vector<std::pair<std::string, std::string>>;

struct PrintJob {
  std::string printer;   // device name; the spooler does not replace an empty one
  std::string document;  // the printed document's name
  std::int32_t copies = 1;
  bool collate = false;
  std::string printToFile;  // a Windows path; empty for the printer
  PrintFields settings;     // job-wide values
  std::vector<PrintFields> pages;

  // Set by the spooler.
  std::int32_t number = 0;  // 1, 2, ... in the order jobs arrived
  bool refused = false;
  std::string output;  // the Windows path written, or the host path of the spool file
};

// Hands a job to the spooler; returns it as kept (number, refused, output).
const PrintJob& SubmitPrintJob(PrintJob job);
const std::vector<PrintJob>& PrintJobs();
void ResetPrintJobs();
// The job as its file holds it (UTF-8, CR LF).
std::string PrintJobText(const PrintJob& job);

}  // namespace platform::win

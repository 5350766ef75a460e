/*
 * Takes print jobs, writes each accepted one as text and keeps a record of it, refused or not. A
 * submission gets its number first, because the text and the spool file name both contain it. Then
 * the printer is looked up among the installed ones, and the text goes to the print-to-file path
 * or to the spool folder. The list of records lasts for the life of the process unless it is
 * reset.
 */
#include "platform/win/PrintSpooler.h"

#include <filesystem>

#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/HostFiles.h"
#include "platform/win/Printers.h"
#include "platform/win/Workspace.h"

namespace platform::win {

namespace {

std::vector<PrintJob>& Jobs() {
  static auto* jobs = new std::vector<PrintJob>();
  return *jobs;
}

bool IsInstalled(const std::string& device) {
  if (device.empty()) return false;
  for (const auto& printer : InstalledPrinters()) {
    if (automation::EqualsNoCase(printer.deviceName, device)) return true;
  }
  return false;
}

// A printer's device name as a host folder name: characters a folder name cannot hold become "_".
std::string SpoolFolderName(const std::string& device) {
  std::string name;
  // The device "\\srv\HP" becomes "__srv_HP".
  for (char c : device) name += std::string("\\/:*?\"<>|").find(c) == std::string::npos ? c : '_';
  return name;
}

void AddLines(std::string& text, const PrintFields& fields) {
  for (const auto& [name, value] : fields) text += name + "=" + value + "\r\n";
}

}  // namespace

std::string PrintJobText(const PrintJob& job) {
  std::string text = "[Job " + std::to_string(job.number) + "]\r\n";
  AddLines(text, {{"Printer", job.printer},
                  {"Document", job.document},
                  {"Copies", std::to_string(job.copies)},
                  {"Collate", job.collate ? "True" : "False"},
                  {"Pages", std::to_string(job.pages.size())}});
  AddLines(text, job.settings);
  // Pages are numbered from 1, and a job without pages ends after its settings.
  for (std::size_t i = 0; i < job.pages.size(); ++i) {
    text += "[Page " + std::to_string(i + 1) + "]\r\n";
    AddLines(text, job.pages[i]);
  }
  return text;
}

// The returned reference holds only until the next submission or reset, since adding to the list
// may move its records.
const PrintJob& SubmitPrintJob(PrintJob job) {
  // Refused jobs use up a number too, and a reset starts again at 1.
  job.number = static_cast<std::int32_t>(Jobs().size()) + 1;
  job.refused = !IsInstalled(job.printer);
  if (!job.refused) {
    const std::string bytes = automation::ToWindows1252(PrintJobText(job));
    if (!job.printToFile.empty()) {
      TheDisk().WriteBytes(job.printToFile, bytes);
      job.output = job.printToFile;
    } else {
      const std::filesystem::path folder =
          CurrentWorkspace().Root() / "spool" / SpoolFolderName(job.printer);
      std::filesystem::create_directories(folder);
      const std::filesystem::path file = folder / (std::to_string(job.number) + ".txt");
      detail::WriteHostFile(file, bytes, false);
      job.output = file.string();
    }
  }
  // Recorded after the writing: if that throws, the job is not kept and the next one gets the same
  // number.
  Jobs().push_back(std::move(job));
  return Jobs().back();
}

const std::vector<PrintJob>& PrintJobs() { return Jobs(); }

void ResetPrintJobs() { Jobs().clear(); }

}  // namespace platform::win

// The host's list of the print jobs a call produced: only the jobs received since the count taken
// before the call, each with its printer and the file it landed in, or the printer's refusal.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/win/PrintSpooler.h"
#include "support/temp_workspace.h"
#include "world/PrintJobListing.h"

namespace {

using platform::win::PrintJob;

const PrintJob& Submit(const std::string& printer, const std::string& printToFile = "") {
  PrintJob job;
  job.printer = printer;
  job.document = "Frame";
  job.printToFile = printToFile;
  return platform::win::SubmitPrintJob(job);
}

TEST(HostPrintJobsTest, ListsTheJobsReceivedSinceTheCountWithTheirFiles) {
  nrvtest::TempWorkspace machine(
      "[Drives]\nC=drives/C\n[Printers]\nDefault=Buero A4\n[Printer Buero A4]\nPort=LPT1:\n"
      "Paper1=9, A4, 2100, 2970\n");
  machine.MakeFolders("C:\\Out");
  platform::win::ResetPrintJobs();
  Submit("Buero A4");
  const std::size_t before = nrvhost::SpooledJobCount();
  Submit("Buero A4", "C:\\Out\\Frame.prn");
  const std::string spoolFile = Submit("Buero A4").output;
  Submit("Laser");

  std::ostringstream out;
  nrvhost::PrintSpooledJobs(before, out);
  EXPECT_EQ(out.str(), "print job 2: printer \"Buero A4\", file C:\\Out\\Frame.prn\n"
                       "print job 3: printer \"Buero A4\", file " + spoolFile + "\n"
                       "print job 4: printer \"Laser\" refused it\n");
  EXPECT_EQ(spoolFile.rfind(machine.Root().string(), 0), 0u);  // a host file a person can open
  EXPECT_NE(machine.ReadFile("C:\\Out\\Frame.prn").find("Document=Frame"), std::string::npos);

  std::ostringstream none;
  nrvhost::PrintSpooledJobs(nrvhost::SpooledJobCount(), none);
  EXPECT_EQ(none.str(), "");
  platform::win::ResetPrintJobs();
}

}  // namespace

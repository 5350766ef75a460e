// The host's list of the print jobs a call produced: only the jobs received since the count taken
// before the call, each with its printer and the file it landed in, or the printer's refusal; and
// the example drawing printed by its print definitions through the host.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "e2e/example_host_setup.h"
#include "host/HostRun.h"
#include "platform/win/PrintSpooler.h"
#include "support/pinned_runtime.h"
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
  EXPECT_EQ(out.str(),
            "print job 2: printer \"Buero A4\", file C:\\Out\\Frame.prn\n"
            "print job 3: printer \"Buero A4\", spool file " +
                spoolFile.substr(machine.Root().string().size() + 1) +
                " of the run folder\n"
                "print job 4: printer \"Laser\" refused it\n");
  // A host file a person can open in the run folder (--keep keeps it), named from that folder.
  EXPECT_EQ(spoolFile.rfind(machine.Root().string() + "/spool/", 0), 0u);
  EXPECT_NE(machine.ReadFile("C:\\Out\\Frame.prn").find("Document=Frame"), std::string::npos);

  std::ostringstream none;
  nrvhost::PrintSpooledJobs(nrvhost::SpooledJobCount(), none);
  EXPECT_EQ(none.str(), "");
  platform::win::ResetPrintJobs();
}

TEST(HostPrintJobsTest, TheExampleDrawingPrintsOneJobPerPaperSizeRow) {
  nrvtest::PinnedRuntime runtime;
  std::istringstream terminal;
  std::ostringstream out;
  std::ostringstream err;
  const nrvhost::HostSetup setup = nrvtest::ExampleHostSetup(terminal);
  ASSERT_EQ(nrvhost::RunHost({"--keep", "call", "PRINTDOCBYINI", "C:\\Work\\Example\\Frame.slddrw",
                              "2", "", "C:\\Work\\Example\\Print.ini", ""},
                             setup, out, err),
            nrvhost::kExitDone)
      << err.str() << out.str();
  const std::string text = out.str();
  const std::filesystem::path folder = nrvtest::KeptRunFolder(text);
  ASSERT_FALSE(folder.empty());
  const std::filesystem::path spool = folder / "spool" / "Buero A4";
  // The general job takes the A2 sheet, then the A4 job, then the A3 job into its file.
  EXPECT_NE(
      text.find(
          "print job 1: printer \"Buero A4\", spool file spool/Buero A4/1.txt of the run folder\n"
          "print job 2: printer \"Buero A4\", spool file spool/Buero A4/2.txt of the run folder\n"
          "print job 3: printer \"Plotter A3\", file C:\\Work\\Example\\Frame_A3.prn\n"
          "PRINTDOCBYINI answered 0 (done)\n"),
      std::string::npos)
      << text;
  EXPECT_NE(nrvtest::HostFileText(spool / "1.txt")
                .find("Copies=1\r\nCollate=False\r\nPages=1\r\n[Page 1]\r\nPage=3\r\nSheet=Blatt3"),
            std::string::npos);
  EXPECT_NE(nrvtest::HostFileText(spool / "2.txt")
                .find("Copies=2\r\nCollate=False\r\nPages=1\r\n[Page 1]\r\nPage=2\r\nSheet=Blatt2"),
            std::string::npos);
  const std::string a3 =
      nrvtest::HostFileText(folder / "drives" / "C" / "Work" / "Example" / "Frame_A3.prn");
  EXPECT_NE(a3.find("Printer=Plotter A3"), std::string::npos);
  EXPECT_NE(a3.find("Page=1\r\nSheet=Blatt1"), std::string::npos);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace

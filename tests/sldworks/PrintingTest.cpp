// Printing in the simulated SolidWorks: the document's printer, the page set-ups and where they
// are kept, and the jobs the print commands hand the machine's spooler.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/win/PrintSpooler.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::SetProperty;
using platform::automation::Variant;

constexpr const char* kMachine =
    "[Printers]\nDefault=Buero A4\n"
    "[Printer Buero A4]\nPort=LPT1:\nPaper1=9, A4, 2100, 2970\nPaper2=8, A3, 2970, 4200\n"
    "[Printer Plotter]\nPort=LPT2:\nPaper1=8, A3, 2970, 4200\n";

class PrintingTest : public ::testing::Test {
 protected:
  PrintingTest() {
    ws.WriteFile("C:\\Work\\Frame.slddrw", nrvtest::ReadSldWorksFixture("Frame.slddrw"));
    ws.WriteFile("C:\\Work\\Bracket.sldprt", nrvtest::ReadSldWorksFixture("Bracket.sldprt"));
    platform::win::ResetPrintJobs();
  }
  ~PrintingTest() override { app->ExitApp(); }
  ObjectRef Open(const std::string& path, int type) {
    int errors = -1, warnings = -1;
    return app->OpenDoc6(path, type, 0, "", errors, warnings);
  }
  static ObjectRef Get(const ObjectRef& object, const char* name) {
    return GetProperty(object, name).AsObject();
  }
  static std::vector<std::string> SheetsOf(const platform::win::PrintJob& job) {
    std::vector<std::string> sheets;
    for (const auto& page : job.pages) sheets.push_back(page.at(1).second);
    return sheets;
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{kMachine};
  std::shared_ptr<SldWorks> app = SldWorks::Create();
};

TEST_F(PrintingTest, TheDocumentTakesOnlyAnInstalledPrinterAndKeepsItInTheFile) {
  ObjectRef part = Open("C:\\Work\\Bracket.sldprt", 1);
  EXPECT_EQ(CStr(GetProperty(part, "Printer")), "Buero A4");  // none kept: the default
  SetProperty(part, "Printer", "Laser");
  EXPECT_EQ(CStr(GetProperty(part, "Printer")), "Buero A4");
  SetProperty(part, "Printer", "Plotter");
  EXPECT_EQ(CStr(GetProperty(part, "Printer")), "Plotter");
  EXPECT_TRUE(platform::automation::CBool(CallMethod(part, "GetSaveFlag")));

  SetProperty(Get(part, "PageSetup"), "RightFooter", "Seite 1");
  EXPECT_TRUE(platform::automation::CBool(
      CallMethod(Get(part, "PageSetup"), "SetPrintResolution", 0, 600)));
  EXPECT_FALSE(
      platform::automation::CBool(CallMethod(Get(part, "PageSetup"), "SetPrintResolution", 0, 0)));
  Variant errors(0), warnings(0);
  CallMethod(part, "Save3", 1, errors, warnings);
  const model::Document saved = model::ParseDocument(ws.ReadFile("C:\\Work\\Bracket.sldprt"));
  EXPECT_EQ(saved.printer, "Plotter");
  ASSERT_TRUE(saved.pageSetup.has_value());
  EXPECT_EQ(saved.pageSetup->rightFooter, "Seite 1");
  EXPECT_EQ(saved.pageSetup->resolution, 600);
  EXPECT_EQ(model::ParseDocument(model::WriteDocument(saved)), saved);
}

TEST_F(PrintingTest, UsePageSetupTakesZeroToThreeAndTheApplicationsSetUpIsOnePerSession) {
  ObjectRef drawing = Open("C:\\Work\\Frame.slddrw", 3);
  ObjectRef part = Open("C:\\Work\\Bracket.sldprt", 1);
  ObjectRef extension = Get(drawing, "Extension");
  for (int value : {3, 4, -1}) SetProperty(extension, "UsePageSetup", value);
  EXPECT_EQ(CLng(GetProperty(extension, "UsePageSetup")), 3);

  SetProperty(Get(Get(drawing, "Extension"), "AppPageSetup"), "Scale2", 75);
  EXPECT_EQ(platform::automation::CDbl(
                GetProperty(Get(Get(part, "Extension"), "AppPageSetup"), "Scale2")),
            75);
  EXPECT_FALSE(platform::automation::CBool(CallMethod(part, "GetSaveFlag")));

  // The sheet's own set-up is the sheet's alone.
  ObjectRef sheet = CallMethod(drawing, "GetCurrentSheet").AsObject();
  SetProperty(Get(sheet, "PageSetup"), "Orientation", 2);
  EXPECT_EQ(CLng(GetProperty(Get(sheet, "PageSetup"), "Orientation")), 2);
  EXPECT_EQ(CLng(GetProperty(Get(drawing, "PageSetup"), "Orientation")), 1);
}

TEST_F(PrintingTest, PageArraysChooseTheDrawingsSheets) {
  ObjectRef drawing = Open("C:\\Work\\Frame.slddrw", 3);
  ObjectRef extension = Get(drawing, "Extension");
  const Variant pairs(SafeArray::Of({Variant(2), Variant(2), Variant(1), Variant(1)}));
  EXPECT_TRUE(
      platform::automation::CBool(CallMethod(extension, "PrintOut2", pairs, 1, false, "", "")));
  EXPECT_TRUE(platform::automation::CBool(CallMethod(extension, "PrintOut2", 2, 1, false, "", "")));
  EXPECT_TRUE(
      platform::automation::CBool(CallMethod(extension, "PrintOut2", Variant(), 1, false, "", "")));
  // A page the drawing does not have prints nothing.
  EXPECT_FALSE(
      platform::automation::CBool(CallMethod(extension, "PrintOut", 7, 9, 1, false, "", "")));
  const auto& jobs = platform::win::PrintJobs();
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(SheetsOf(jobs[0]), (std::vector<std::string>{"Sheet1", "Sheet2"}));
  EXPECT_EQ(SheetsOf(jobs[1]), (std::vector<std::string>{"Sheet2"}));
  EXPECT_EQ(SheetsOf(jobs[2]), (std::vector<std::string>{"Sheet1", "Sheet2"}));
}

TEST_F(PrintingTest, AnUnknownPrinterRefusesTheJobAndNothingIsWritten) {
  ObjectRef part = Open("C:\\Work\\Bracket.sldprt", 1);
  EXPECT_FALSE(platform::automation::CBool(
      CallMethod(part, "PrintOut2", 1, 1, 1, false, "Laser", 0, true, "C:\\Work\\out.prn")));
  ASSERT_EQ(platform::win::PrintJobs().size(), 1u);
  EXPECT_TRUE(platform::win::PrintJobs()[0].refused);
  EXPECT_EQ(platform::win::PrintJobs()[0].output, "");
  EXPECT_THROW(ws.ReadFile("C:\\Work\\out.prn"), std::exception);

  // A printer without its own paper number leaves the form name empty; the job lands in the
  // printer's spool folder.
  SetProperty(Get(part, "PageSetup"), "PrinterPaperSize", 9);
  EXPECT_TRUE(platform::automation::CBool(
      CallMethod(Get(part, "Extension"), "PrintOut", 1, 1, 2, true, "Plotter", "")));
  const auto& job = platform::win::PrintJobs()[1];
  EXPECT_EQ(job.number, 2);
  EXPECT_NE(job.output.find("spool"), std::string::npos);
  const auto& page = job.pages.at(0);
  EXPECT_NE(
      std::find(page.begin(), page.end(), std::make_pair(std::string("FormName"), std::string())),
      page.end());
}

}  // namespace

// Printing a document: where it runs, the printer set mode, the page set-ups it changes and the
// print command of each revision, down to the job the spooler keeps.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/sldworks/PageSetup.h"
#include "platform/sldworks/Sheet.h"
#include "print/print_document_fixture.h"
#include "session/clsSldWorks4EDM.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Lists can be nested, so List({List({1}), List({3, 4})}) describes two page ranges.
Variant List(std::initializer_list<Variant> values) { return Variant(SafeArray::Of(values)); }

// ---------------------------------------------------------------- where it runs

TEST_F(PrintDocumentTest, HandedOverWithTheDocumentsNameAndTheArgumentArray) {
  // The fixture sets this flag to false so that printing runs here. Setting it to true sends the
  // call to the other library.
  session->addInSession = true;
  session->callFuncResult = 0;
  Args a = For(part);
  // The path of the document replaces this name, both in the argument array and in the caller's
  // variable.
  a.fullName = "ignored";
  a.printer = "Plotter";
  a.copies = 2;
  a.collate = true;
  a.pageSetup = 2;
  a.scale = 50;
  a.leftFooter = "links";
  a.fullFooter = true;
  EXPECT_TRUE(Print(a));
  EXPECT_EQ(a.fullName, kPartFile);  // written back
  EXPECT_EQ(JournalOf("CallFunc"),
            (std::vector<std::string>{"CallFunc PrintDocument 5 False   0"}));
  const auto& args = session->lastFuncArgs.AsArray();
  // The array has 25 elements. Path and configuration come first, and the arguments from the
  // printer name onwards keep their order, so copies are at index 7, scale at 12 and the full
  // footer at 24. The resolution and the page ranges come after the footer in the call and have no
  // place in the array.
  ASSERT_EQ(args.UBound(), 24);
  EXPECT_EQ(CStr(args.At(0)), kPartFile);
  EXPECT_EQ(CStr(args.At(1)), "0");
  // The part's active configuration is handed over with its path.
  EXPECT_EQ(CStr(args.At(2)), "Default");
  EXPECT_EQ(CStr(args.At(3)), "Plotter");
  EXPECT_EQ(platform::automation::CLng(args.At(7)), 2);
  EXPECT_TRUE(args.At(8).AsBool());
  EXPECT_EQ(platform::automation::CDbl(args.At(12)), 50);
  EXPECT_EQ(CStr(args.At(14)), "");  // a missing paper goes over as an empty text
  EXPECT_EQ(CStr(args.At(20)), "links");
  EXPECT_TRUE(args.At(24).AsBool());
  EXPECT_TRUE(Jobs().empty());

  // The other library answers 0 for success, so 1 has to come back as false.
  session->callFuncResult = 1;
  EXPECT_FALSE(Print(a));
}

TEST_F(PrintDocumentTest, HandedOverByNameAloneOrNotAtAll) {
  session->addInSession = true;
  session->callFuncResult = 0;
  Args byName;
  // For a hand-over the path is enough. The configuration at index 2 is then empty, since there is
  // no document to ask.
  byName.fullName = kDrawingFile;
  byName.paper = Variant("A3");
  EXPECT_TRUE(Print(byName));
  EXPECT_EQ(CStr(session->lastFuncArgs.AsArray().At(2)), "");
  EXPECT_EQ(CStr(session->lastFuncArgs.AsArray().At(14)), "A3");

  Args nothing;
  EXPECT_FALSE(Print(nothing));
  // The second call has neither document nor name. It returns false before the other library is
  // called, so the count stays at one.
  EXPECT_EQ(JournalOf("CallFunc").size(), 1u);
}

TEST_F(PrintDocumentTest, WithoutADocumentNothingIsPrintedHere) {
  Args a;
  // The file exists in the workspace, but printing here does not open it by name. The name still
  // appears in the closing log entry.
  a.fullName = kPartFile;
  EXPECT_FALSE(Print(a));
  EXPECT_TRUE(Jobs().empty());
  EXPECT_TRUE(Logged(Fields({"Success:=False", "Document=\"C:\\Work\\Bracket.sldprt\""})));
}

TEST_F(PrintDocumentTest, TheSessionsMemberPrints) {
  // The application seams are put back at the end of the test, so its changes to them do not reach
  // others.
  nrvtest::RestoreOnExit restore{nrvsw::TheAppSeams()};
  EXPECT_TRUE(nrvsw::clsSldWorks4EDM::New()->PrintDocument(
      part, kPartFile, "", "", 1, 1, 1, false, 0, 0, false, 0, 0, Variant::Missing(), 0, 0, "", "",
      "", "", "", "", false, false, 0, Variant::Missing()));
  // The count is asserted first, because the next line reads the first job.
  ASSERT_EQ(Jobs().size(), 1u);
  // An empty printer name leads to the machine's default printer.
  EXPECT_EQ(Jobs()[0].printer, "Buero A4");
}

// ---------------------------------------------------------------- printers

struct SetModeCase {
  // The mode is stored for the document in the connection double, where printing looks it up.
  std::int32_t mode;
  // When true, the test also asks for a page set-up change with paper 8, which is what separates
  // the two rows of mode 0.
  bool pageSetupChange;
  const char* documentPrinter;  // afterwards
  // An empty text means that the command names no printer and the document's own printer decides.
  const char* commandPrinter;   // as the print command gets it
};

class PrinterSetModeTest : public PrintDocumentTest,
                           public ::testing::WithParamInterface<SetModeCase> {};

TEST_P(PrinterSetModeTest, DecidesTheDocumentsPrinterAndTheCommandsPrinter) {
  const SetModeCase& c = GetParam();
  // The mode has to be in place before Print runs, because it decides where the printer name goes.
  SetPrinterSetMode(kPartFile, c.mode);
  Args a = For(part);
  a.printer = "Plotter";
  if (c.pageSetupChange) {
    a.pageSetup = 2;
    a.paper = Variant(8);  // A3, which both printers list
  }
  EXPECT_TRUE(Print(a));
  EXPECT_EQ(part->Printer(), c.documentPrinter);
  // The log shows the name handed to the command. The job alone could not tell the modes apart, as
  // it is printed on Plotter each time.
  EXPECT_TRUE(
      Logged(std::string("PrinterName:=\"") + c.commandPrinter + "\", PrintToFileName:=\"\""));
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs()[0].printer, "Plotter");
  // The paper must reach the document's page set-up whichever way the printer was chosen.
  if (c.pageSetupChange) {
    EXPECT_EQ(platform::automation::CLng(Value(DocSetup(part), "PrinterPaperSize")), 8);
  }
}

// Mode 1 gives the name to the command alone, mode 2 sets it on the document alone and mode 3 does
// both. Mode 0 acts like 1 without a page set-up change and like 2 with one. Mode 7 with a change
// ends like mode 2.
INSTANTIATE_TEST_SUITE_P(Modes, PrinterSetModeTest,
                         ::testing::Values(SetModeCase{0, false, "Buero A4", "Plotter"},
                                           SetModeCase{0, true, "Plotter", ""},
                                           SetModeCase{1, false, "Buero A4", "Plotter"},
                                           SetModeCase{1, true, "Buero A4", "Plotter"},
                                           SetModeCase{2, false, "Plotter", ""},
                                           SetModeCase{3, false, "Plotter", "Plotter"},
                                           SetModeCase{3, true, "Plotter", "Plotter"},
                                           SetModeCase{7, true, "Plotter", ""}));

TEST_F(PrintDocumentTest, APrinterNameInAnotherCaseIsTakenAndTheChangeLogged) {
  // Mode 2 writes the name into the document, where its spelling can be read back. It stays
  // PLOTTER and is not changed to the installed spelling.
  SetPrinterSetMode(kPartFile, 2);
  Args a = For(part);
  a.printer = "PLOTTER";
  EXPECT_TRUE(Print(a));
  EXPECT_EQ(part->Printer(), "PLOTTER");
  EXPECT_TRUE(Logged(Fields({"UpDated ModelDoc2 properties - old values:", "Printer=Buero A4",
                             "UpDated ModelDoc2 properties - new values:", "Printer=PLOTTER"})));
}

TEST_F(PrintDocumentTest, AnUnknownPrinterIsNamedWithTheInstalledOnes) {
  Args a = For(part);
  a.printer = "Laser";
  EXPECT_FALSE(Print(a));
  // The text table is empty, so the numbered texts stand for themselves. The wanted printer comes
  // first in quotes, then the installed ones, one to a line.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"Text_674\"Laser\"\r\nText_679\r\n\r\nText_680\r\n\r\n"
                                      "\"Buero A4\"\r\n\"Plotter\""}));
  // The mask keeps the low 16 bits of the box style. The value 48 is the Windows exclamation icon
  // with a single OK button.
  EXPECT_EQ(user_.Shown()[0].style & 0xFFFF, 48);
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(PrintDocumentTest, WithoutPrintersTheUserIsToldSo) {
  platform::win::Workspace machine = platform::win::CurrentWorkspace();
  // The printers are removed from a copy of the workspace, so the change counts only once that
  // copy is loaded.
  machine.Settings().printers.clear();
  platform::win::LoadWorkspace(machine);
  OpenLog(kLog);
  Args a = For(part);
  a.printer = "Plotter";
  EXPECT_FALSE(Print(a));
  // With no printers installed a different text is shown, without the wanted name and without a
  // list.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Text_678\r\n"}));
}

// ---------------------------------------------------------------- page set-ups

TEST_F(PrintDocumentTest, AScaleSwitchesScaleToFitOffInTheDocumentsPageSetup) {
  Args a = For(part);
  a.pageSetup = 2;
  // The new set-up starts with ScaleToFit on and a scale of 100. A fixed scale and fitting to the
  // page exclude each other, so asking for 200 also has to switch fitting off.
  a.scale = 200;
  EXPECT_TRUE(Print(a));
  const auto setup = DocSetup(part);
  EXPECT_EQ(platform::automation::CDbl(Value(setup, "Scale2")), 200);
  EXPECT_FALSE(platform::automation::CBool(Value(setup, "ScaleToFit")));
  // Changing the document's own page set-up marks the document as modified.
  EXPECT_TRUE(part->GetSaveFlag());
  EXPECT_TRUE(
      Logged(Fields({"UpDated ModelExtension properties - old values:", "UsePageSetup=0",
                     "UpDated ModelExtension properties - new values:", "UsePageSetup=2"})));
  EXPECT_TRUE(Logged(
      Fields({"UpDated PageSetup properties - old values:", "Scale2=100", "ScaleToFit=True",
              "UpDated PageSetup properties - new values:", "Scale2=200", "ScaleToFit=False"})));
  ASSERT_EQ(Jobs().size(), 1u);
  const auto& page = Jobs()[0].pages.at(0);
  // The page is a list of name and value pairs. The whole list is searched, so the test does not
  // depend on the place of the PageSetup entry.
  EXPECT_NE(std::find(page.begin(), page.end(),
                      std::make_pair(std::string("PageSetup"), std::string("Document"))),
            page.end());
}

TEST_F(PrintDocumentTest, TheApplicationsPageSetupTakesAQuotedFormNameWithItsExtent) {
  Args a = For(part);
  a.pageSetup = 1;
  // Blanks and quotes around the form name are removed before the lookup, so this text finds form
  // A3 with number 8.
  a.paper = Variant(" \"A3\" ");
  a.orientation = 2;
  a.leftHeader = "Links";
  a.fullHeader = true;
  EXPECT_TRUE(Print(a));
  EXPECT_EQ(a.length, 4200);  // written back: the printer's extent, the longer side as length
  EXPECT_EQ(a.width, 2970);
  // The application's page set-up is reached through the document's Extension object and is
  // separate from the document's own PageSetup.
  const auto setup =
      platform::automation::GetProperty(
          platform::automation::GetProperty(part, "Extension").AsObject(), "AppPageSetup")
          .AsObject();
  EXPECT_EQ(platform::automation::CLng(Value(setup, "PrinterPaperSize")), 8);
  EXPECT_EQ(platform::automation::CLng(Value(setup, "Orientation")), 2);
  EXPECT_EQ(CStr(Value(setup, "LeftHeader")), "Links");
  EXPECT_TRUE(Logged(Fields(
      {"UpDated PageSetup properties - old values:", "PrinterPaperSize=9",
       "PrinterPaperLength=2970", "PrinterPaperWidth=2100", "Orientation=1",
       "LeftHeader=", "UpDated PageSetup properties - new values:", "PrinterPaperSize=8",
       "PrinterPaperLength=4200", "PrinterPaperWidth=2970", "Orientation=2", "LeftHeader=Links"})));
  // The document's own set-up is untouched, and the print used the application's.
  EXPECT_EQ(platform::automation::CLng(Value(DocSetup(part), "PrinterPaperSize")), 9);
  // A change to the application's set-up does not mark the document as modified, unlike a change
  // to its own.
  EXPECT_FALSE(part->GetSaveFlag());
}

TEST_F(PrintDocumentTest, AnExtentLookedUpTurnedComesBackAsThePrinterListsIt) {
  Args a = For(part);
  a.pageSetup = 2;
  // No paper is named, so the extent alone identifies it. A length of 2100 and a width of 2970 is
  // A4 turned, and the call writes both back in the printer's order, 2970 and 2100.
  a.length = 2100;
  a.width = 2970;
  a.resolution = 600;
  EXPECT_TRUE(Print(a));
  EXPECT_EQ(a.length, 2970);
  EXPECT_EQ(a.width, 2100);
  EXPECT_EQ(platform::automation::CLng(Value(DocSetup(part), "PrintResolution")), 600);
  // The log calls the value Resolution, while the property read above is PrintResolution.
  EXPECT_TRUE(Logged(Fields({"old values:", "Resolution=300",
                             "UpDated PageSetup properties - new values:", "Resolution=600"})));
}

TEST_F(PrintDocumentTest, APaperTheDocumentsPrinterLacksPrintsNothing) {
  // The call names no printer, so the paper is looked up on the document's printer. That is now
  // Plotter, which does not list A4.
  part->SetPrinter("Plotter");
  Args a = For(part);
  a.pageSetup = 2;
  a.paper = Variant("A4");
  EXPECT_FALSE(Print(a));
  // The constant, width and length stay 0 because the lookup found nothing. The call ends there,
  // before the print command.
  EXPECT_TRUE(Logged(Fields({"PaperSize unsupported!", "PaperSizeName=\"A4\"", "PaperSizeConst=0",
                             "PaperWidth=0", "PaperLength=0"})));
  EXPECT_TRUE(Jobs().empty());
}

// Mended: a change that asks for no paper sets none and applies the rest.
TEST_F(PrintDocumentTest, ScaleToFitAloneChangesNoPaper) {
  for (std::int32_t mode : {0, 1, 2, 3}) {
    SetPrinterSetMode(kPartFile, mode);
    auto setup = DocSetup(part);
    // The previous pass left fitting switched on, so it is switched off again. Otherwise later
    // passes would succeed without any change.
    platform::automation::SetProperty(setup, "ScaleToFit", false);
    Args a = For(part);
    a.pageSetup = 2;
    a.scaleToFit = true;
    EXPECT_TRUE(Print(a)) << mode;
    EXPECT_TRUE(platform::automation::CBool(Value(setup, "ScaleToFit"))) << mode;
    // Number 9 is A4, the paper the set-up had before.
    EXPECT_EQ(platform::automation::CLng(Value(setup, "PrinterPaperSize")), 9) << mode;
  }
  // The log covers the four passes together, so one check is enough for the modes.
  EXPECT_FALSE(Logged("PaperSize unsupported!"));
  EXPECT_EQ(Jobs().size(), 4u);
}

// Mended: modes 1 and 3 without a printer name look the paper up on the document's printer.
TEST_F(PrintDocumentTest, WithoutAPrinterNameThePaperIsLookedUpOnTheDocumentsPrinter) {
  // In these modes the command gets the caller's printer name, which is empty here. The lookup
  // then has to go to Buero A4, the document's printer, where A3 has number 8.
  for (std::int32_t mode : {1, 3}) {
    SetPrinterSetMode(kPartFile, mode);
    Args a = For(part);
    a.pageSetup = 2;
    a.paper = Variant("A3");
    EXPECT_TRUE(Print(a)) << mode;
    EXPECT_EQ(platform::automation::CLng(Value(DocSetup(part), "PrinterPaperSize")), 8) << mode;
  }
}

TEST_F(PrintDocumentTest, ADrawingTakesPaperOrientationAndScaleFromItsCurrentSheet) {
  Args a = For(drawing);
  // The size of the number names the set-up, here 2 for the document's. The minus sign asks for
  // paper, orientation and scale to be taken from the current sheet.
  a.pageSetup = -2;
  EXPECT_TRUE(Print(a));
  EXPECT_EQ(a.orientation, 2);  // an A4 sheet is landscape
  // A sheet scale of 1:2 becomes 1 / 2 * 100 = 50 percent. Blatt2 further down has 1:5, which
  // gives 20.
  EXPECT_EQ(a.scale, 50);
  EXPECT_EQ(a.length, 2970);
  EXPECT_EQ(a.width, 2100);
  const auto setup = DocSetup(drawing);
  EXPECT_EQ(platform::automation::CDbl(Value(setup, "Scale2")), 50);
  EXPECT_EQ(platform::automation::CLng(Value(setup, "Orientation")), 2);
  EXPECT_EQ(platform::automation::CLng(Value(setup, "PrinterPaperSize")), 9);

  // With -3 the current sheet's own page set-up changes; the document's stays.
  auto* drawingDoc = static_cast<platform::sldworks::DrawingDoc*>(drawing.get());
  // The values come from the current sheet, so Blatt2 has to be activated before the second print.
  ASSERT_TRUE(drawingDoc->ActivateSheet("Blatt2"));
  Args own = For(drawing);
  own.pageSetup = -3;
  EXPECT_TRUE(Print(own));
  EXPECT_EQ(own.scale, 20);
  const auto sheetSetup =
      platform::automation::GetProperty(
          platform::automation::ObjectRef(drawingDoc->GetCurrentSheet()), "PageSetup")
          .AsObject();
  EXPECT_EQ(platform::automation::CLng(Value(sheetSetup, "PrinterPaperSize")), 8);
  EXPECT_EQ(platform::automation::CDbl(Value(sheetSetup, "Scale2")), 20);
  // The document's set-up still holds the 50 of the first print, which shows that the 20 went to
  // the sheet alone.
  EXPECT_EQ(platform::automation::CDbl(Value(setup, "Scale2")), 50);
}

TEST_F(PrintDocumentTest, APartPrintedWithMinusThreeChangesNoPageSetup) {
  Args a = For(part);
  // Set-up 3 belongs to a drawing sheet, which a part does not have. The request is passed over
  // without an error and the part still prints.
  a.pageSetup = -3;
  EXPECT_TRUE(Print(a));
  EXPECT_FALSE(part->GetSaveFlag());
  EXPECT_FALSE(Logged("UpDated PageSetup"));
  EXPECT_EQ(Jobs().size(), 1u);
}

TEST_F(PrintDocumentTest, UsePageSetupFollowsTheRequestAndARefusalIsShown) {
  auto extension = platform::automation::GetProperty(part, "Extension").AsObject();
  // The extension starts at 2, while the call asks for set-up 0, the default in Args. Printing
  // therefore has to set it back to 0.
  platform::automation::SetProperty(extension, "UsePageSetup", 2);
  Args a = For(part);
  EXPECT_TRUE(Print(a));
  EXPECT_EQ(
      platform::automation::CLng(platform::automation::GetProperty(extension, "UsePageSetup")), 0);

  Args refused = For(part);
  refused.pageSetup = -5;
  EXPECT_FALSE(Print(refused));
  // The message names the requested set-up without its sign, 5, and the one still in force, 0.
  EXPECT_EQ(
      Messages(),
      (std::vector<std::string>{"Text_670\"5\"\r\nText_671\r\nText_672\"0\".\r\nText_673\r\n"}));
  // The one job comes from the first call, as the refused request stops before printing.
  EXPECT_EQ(Jobs().size(), 1u);
}

// ---------------------------------------------------------------- print commands

TEST_F(PrintDocumentTest, BeforeRevision11TheDocumentPrintsItself) {
  // The revision chooses the print command. Below 11 it is PrintOut2 of the document itself, which
  // takes first page, last page and scale as arguments.
  session->revision = "10.2";
  Args a = For(drawing);
  a.printer = "Plotter";
  a.toFile = "C:\\Out\\frame.prn";
  a.fromPage = 2;
  a.toPage = 3;
  // No page set-up is chosen, so the scale goes straight into the command.
  a.scale = 75;
  workspace_.MakeFolders("C:\\Out");
  EXPECT_TRUE(Print(a));
  EXPECT_TRUE(Logged("SW Print-command wil be launched now!"));
  EXPECT_TRUE(
      Logged("ModelDoc.PrintOut2(FromPage:=2, ToPage:=3, numCopies:=1, collate:=False, "
             "PrinterName:=\"Plotter\", PrintScale:=75, PrintToFile:=True, "
             "PrintToFileName:=\"C:\\Out\\frame.prn\""));
  const std::string text = FileText("C:\\Out\\frame.prn");
  // Searching backwards from position 0 can match only at the start, so this checks that the file
  // begins with this text.
  EXPECT_EQ(
      text.rfind("[Job 1]\r\nPrinter=Plotter\r\nDocument=C:\\Work\\Frame.slddrw\r\nCopies=1\r\n"
                 "Collate=False\r\nPages=2\r\n",
                 0),
      0u);
  // Entries are numbered from 1 within the job, while Page gives the sheet's place in the drawing.
  // The first entry is therefore page 2.
  EXPECT_NE(text.find("[Page 1]\r\nPage=2\r\nSheet=Blatt2\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Page 2]\r\nPage=3\r\nSheet=Blatt3\r\n"), std::string::npos);
}

TEST_F(PrintDocumentTest, Revision11PrintsThroughTheExtensionByFirstAndLastPage) {
  // Revision 11 uses PrintOut of the extension, which still takes a first and a last page but no
  // scale. From revision 12 on PrintOut2 with a page array is used.
  session->revision = "11.0";
  Args a = For(part);
  a.copies = 3;
  a.collate = true;
  EXPECT_TRUE(Print(a));
  EXPECT_TRUE(
      Logged("ModelDocExtension.PrintOut(FromPage:=1, ToPage:=1, numCopies:=3, collate:=True, "
             "PrinterName:=\"\", PrintToFileName:=\"\""));
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs()[0].copies, 3);
  EXPECT_TRUE(Jobs()[0].collate);
}

struct PageArrayCase {
  std::int32_t from, to;
  Variant ranges;
  // The page array as the log writes it, where a single page appears as a bare number.
  const char* text;
  std::vector<std::string> sheets;
};

class PageArrayTest : public PrintDocumentTest,
                      public ::testing::WithParamInterface<PageArrayCase> {};

// The session double answers revision 17.0.0 by default, which selects the command with the page
// array.
TEST_P(PageArrayTest, FromRevision12ThePagesGoAsAnArray) {
  const PageArrayCase& c = GetParam();
  Args a = For(drawing);
  a.fromPage = c.from;
  a.toPage = c.to;
  a.ranges = c.ranges;
  EXPECT_TRUE(Print(a));
  EXPECT_TRUE(Logged(std::string("ModelDocExtension.PrintOut2(PageArray:=") + c.text +
                     ", numCopies:=1, collate:=False, PrinterName:=\"\", PrintToFileName:=\"\""));
  ASSERT_EQ(Jobs().size(), 1u);
  std::vector<std::string> sheets;
  for (const auto& page : Jobs()[0].pages) sheets.push_back(page.at(1).second);
  EXPECT_EQ(sheets, c.sheets);
}

// Pages 2 to 5 go over unchanged, and a drawing of three sheets prints 2 and 3. Two zeros give an
// empty value, which prints every sheet. A list of ranges wins over the page numbers: a lone 1
// becomes the pair 1 and 1, and 3 to 4 prints sheet 3. The text "1-2" is no list, so it also ends
// as an empty value and prints the whole drawing.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageArrayTest,
    ::testing::Values(
        PageArrayCase{0, 3, Variant::Missing(), "3", {"Blatt3"}},
        PageArrayCase{3, 1, Variant::Missing(), "3", {"Blatt3"}},
        PageArrayCase{2,
                      5,
                      Variant::Missing(),
                      "[Array(0 To 1): Array(0)=2 Array(1)=5]",
                      {"Blatt2", "Blatt3"}},
        PageArrayCase{0, 0, Variant::Missing(), "[Empty]", {"Blatt1", "Blatt2", "Blatt3"}},
        PageArrayCase{1,
                      1,
                      List({List({Variant(1)}), List({Variant(3), Variant(4)})}),
                      "[Array(0 To 3): Array(0)=1 Array(1)=1 Array(2)=3 Array(3)=4]",
                      {"Blatt1", "Blatt3"}},
        PageArrayCase{1, 1, Variant("1-2"), "[Empty]", {"Blatt1", "Blatt2", "Blatt3"}}));

TEST_F(PrintDocumentTest, TheSpooledJobOfADrawingReadsBack) {
  auto extension = platform::automation::GetProperty(drawing, "Extension").AsObject();
  Args a = For(drawing);
  // The positive 3 uses the sheet's own set-up with the caller's scale of 80. With -3 the scale
  // would come from the sheet.
  a.pageSetup = 3;
  a.scale = 80;
  a.fromPage = 1;
  a.toPage = 3;
  EXPECT_TRUE(Print(a));
  ASSERT_EQ(Jobs().size(), 1u);
  const auto& job = Jobs()[0];
  const std::string spooled = HostFileText(job.output);
  // The spool file must hold exactly the text made from the job kept in memory, so either can be
  // used for checking.
  EXPECT_EQ(spooled, platform::win::PrintJobText(job));
  // Each sheet prints with its own page set-up; only the current one was changed.
  EXPECT_NE(
      spooled.find("[Page 1]\r\nPage=1\r\nSheet=Blatt1\r\nSheetPaperSize=6\r\nSheetScale=1:2\r\n"
                   "SheetWidth=0.297\r\nSheetHeight=0.21\r\nPageSetup=Sheet\r\nPaperSize=9\r\n"
                   "FormName=A4\r\nPaperLength=2970\r\nPaperWidth=2100\r\nOrientation=1\r\n"
                   "ScaleToFit=False\r\nScale=80\r\n"),
      std::string::npos);
  // The sheet is user-defined with 0.3 x 0.5, but its set-up still prints on A4. ScaleToFit is on
  // and the scale is 100, so the 80 did not reach this sheet.
  EXPECT_NE(
      spooled.find(
          "Sheet=Blatt3\r\nSheetPaperSize=12\r\nSheetScale=2:1\r\nSheetWidth=0.3\r\n"
          "SheetHeight=0.5\r\nPageSetup=Sheet\r\nPaperSize=9\r\nFormName=A4\r\nPaperLength=2970\r\n"
          "PaperWidth=2100\r\nOrientation=1\r\nScaleToFit=True\r\nScale=100\r\n"),
      std::string::npos);
  EXPECT_NE(job.output.find("Buero A4"), std::string::npos);
  // The chosen set-up stays in force after printing and is not put back.
  EXPECT_EQ(
      platform::automation::CLng(platform::automation::GetProperty(extension, "UsePageSetup")), 3);
}

}  // namespace
}  // namespace nrvtest

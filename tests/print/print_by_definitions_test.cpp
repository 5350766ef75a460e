// Printing by print definitions: the general row over the defaults, one print for parts and
// assemblies, the print jobs of a drawing by sheet paper size, macros, view modes, and the
// hand-over to the other library; checked against the jobs the spooler received.
#include <gtest/gtest.h>

#include "definitions/mdlAppDefs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/print_document_fixture.h"
#include "session/clsSldWorks4EDM.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::Variant;

// PrintByDefinitionsTest writes kSheetsJson to this path before opening it. The hand-over test
// also expects this text as the full name written back.
constexpr const char* kSheetsFile = "C:\\Work\\Sheets.slddrw";
constexpr const char* kIniFile = "C:\\Temp\\Print.ini";
constexpr const char* kMissingIni = "C:\\Temp\\None.ini";
// Display mode 3 is the value written by the SetDrwViewDisplayMode rows below. It differs from the
// 2 stored in the drawing, so a change can be seen.
constexpr std::int32_t kShaded = 3;

// Sheets 1 and 3 A4, sheet 2 A3, sheet 4 A1; each with a view in hidden-lines-removed mode.
constexpr const char* kSheetsJson = R"({
  "type": "drawing", "fileVersion": 4100, "activeSheet": "Blatt1",
  "sheets": [
    {"name": "Blatt1", "paperSize": 6, "width": 0.297, "height": 0.21, "views": [{"name": "V1", "displayMode": 2}]},
    {"name": "Blatt2", "paperSize": 8, "width": 0.42, "height": 0.297, "views": [{"name": "V2", "displayMode": 2}]},
    {"name": "Blatt3", "paperSize": 6, "width": 0.297, "height": 0.21, "views": [{"name": "V3", "displayMode": 2}]},
    {"name": "Blatt4", "paperSize": 10, "width": 0.841, "height": 0.594, "views": [{"name": "V4", "displayMode": 2}]}
  ]
})";

// A test writes rows with PutDefinitions or PutDrawingRows, runs PrintByIni and compares JobLines
// with the expected jobs. The four sheets cover three situations: two sheets that are not
// neighbours share a paper size (1 and 3, A4), one has a row of its own (2, A3), and one matches
// no shared row (4, A1) and falls to the general job.
class PrintByDefinitionsTest : public PrintDocumentTest {
 protected:
  PrintByDefinitionsTest() {
    workspace_.WriteFile(kSheetsFile, kSheetsJson);
    // Type 3 opens a drawing, as the base fixture does for its own one.
    sheets = Open(kSheetsFile, 3);
    workspace_.MakeFolders("C:\\Temp");
  }
  // This destructor runs before that of the base class, which ends the simulated SolidWorks. The
  // document is released here so that no reference to it outlives the application.
  ~PrintByDefinitionsTest() override { sheets.reset(); }

  // A print-definition file with these lines under the section.
  void PutDefinitions(const std::string& section, const std::vector<std::string>& lines) {
    // The file starts with the version line, followed by a single section named after the document
    // type: Drawing, Part or Assembly. Lines end with CR LF.
    std::string text = "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>\r\n[" +
                       section + "]\r\n";
    for (const auto& line : lines) text += line + "\r\n";
    workspace_.WriteFile(kIniFile, text);
  }
  // The lines of the drawing rows most tests share: A4 and A3 rows over a general row.
  void PutDrawingRows(std::initializer_list<std::string> more = {}) {
    // The A4 row sets just the copies and the A3 row just printer and collation, so the other
    // values must come from the general row. A4 becomes "Buero A4 x2 collated" and A3 becomes
    // "Plotter x3". One paper key is quoted and the other is not, so both spellings are read.
    std::vector<std::string> lines{"Print(EngDoc).Setup(Global).Printer = \"Buero A4\"",
                                   "Print(EngDoc).Setup(Global).Copies = 3",
                                   "Print(EngDoc).Setup(Global).Collate = true",
                                   "Print(EngDoc).Setup(swDwgPaperA4size).Copies = 2",
                                   "Print(EngDoc).Setup(\"swDwgPaperA3size\").Printer = Plotter",
                                   "Print(EngDoc).Setup(swDwgPaperA3size).Collate = 0"};
    lines.insert(lines.end(), more);
    PutDefinitions("Drawing", lines);
  }

  bool PrintByIni(const std::shared_ptr<platform::sldworks::ModelDoc2>& doc,
                  const std::string& iniFile = kIniFile, const std::string& toFile = "") {
    // The name is passed by reference and written back by the call, so it lives in a member.
    // Without a document the name set by the test is kept.
    fullName = doc ? doc->GetPathName() : fullName;
    return nrvsw::SW_PrintDocByIniDefs(doc, fullName, iniFile, toFile);
  }

  // Each job the spooler received: printer, copies, collation, print-to-file name and sheets.
  static std::vector<std::string> JobLines() {
    // Two collated copies of sheets 1 and 3 read "Buero A4 x2 collated: Blatt1 Blatt3". The jobs
    // keep the order in which the spooler received them, so comparing the whole list also checks
    // the order of printing.
    std::vector<std::string> lines;
    for (const auto& job : Jobs()) {
      std::string line = job.printer + " x" + std::to_string(job.copies) +
                         (job.collate ? " collated" : "") +
                         (job.printToFile.empty() ? "" : " to " + job.printToFile) + ":";
      // The second name and value pair of a page holds its sheet name, or "Document" for a part or
      // an assembly. A page with fewer pairs makes at() throw, which fails the test.
      for (const auto& page : job.pages) line += " " + page.at(1).second;
      lines.push_back(line);
    }
    return lines;
  }
  std::string ActiveSheet() const {
    return CStr(CallMethod(CallMethod(sheets, "GetCurrentSheet").AsObject(), "GetName"));
  }
  // The display mode of the current sheet's views, the sheet's own view first.
  std::vector<std::int32_t> ViewModes() const {
    std::vector<std::int32_t> modes;
    // The chain of views may end with a value that is no object or with an empty object reference,
    // and both stop the loop. Sheets in this drawing hold one view after the sheet's own, so
    // back() is that view.
    for (Variant view = CallMethod(sheets, "GetFirstView"); view.IsObject() && !view.IsNothing();
         view = CallMethod(view.AsObject(), "GetNextView")) {
      modes.push_back(platform::automation::CLng(CallMethod(view.AsObject(), "GetDisplayMode2")));
    }
    return modes;
  }

  std::shared_ptr<platform::sldworks::ModelDoc2> sheets;
  std::string fullName;
};

// ---------------------------------------------------------------- the general row

TEST_F(PrintByDefinitionsTest, AMissingFilePrintsAPartOnceWithTheDefaults) {
  // A missing definition file is logged but is not a failure: the call succeeds and prints one
  // uncollated copy on the default printer.
  EXPECT_TRUE(PrintByIni(part, kMissingIni));
  EXPECT_EQ(JobLines(), (std::vector<std::string>{"Buero A4 x1: Document"}));
  EXPECT_TRUE(Logged("\"C:\\Temp\\None.ini\"does not exist!"));
  EXPECT_TRUE(Logged(Fields({"mdlswDocMainFuncs.SW_PrintDocByIniDefs[begin ->]",
                             "Document=\"C:\\Work\\Bracket.sldprt\"",
                             "IniFile= \"C:\\Temp\\None.ini\"", "PrintToFileName= \"\""})));
  EXPECT_TRUE(Logged(Fields({"mdlswDocMainFuncs.SW_PrintDocByIniDefs[done <--]", "Success=True",
                             "Document=\"C:\\Work\\Bracket.sldprt\"", "PrintToFileName=\"\""})));
  // A part is printed with -1 for both the first and the last page.
  EXPECT_TRUE(Logged(Fields({"FromPage= -1", "ToPage= -1", "numCopies= 1", "collate= False"})));
}

// The lines go under the Part section, and job is the one entry JobLines must then return.
struct GeneralRowCase {
  std::vector<std::string> lines;
  const char* job;
};

class GeneralRowTest : public PrintByDefinitionsTest,
                       public ::testing::WithParamInterface<GeneralRowCase> {};

TEST_P(GeneralRowTest, APartPrintsOnceByTheGeneralRowConverted) {
  // The lines are copied because the parameter is constant and three more rows are added to it.
  std::vector<std::string> lines = GetParam().lines;
  // Paper-size rows, pages and patterns count only for drawings.
  lines.push_back("Print(EngDoc).Setup(swDwgPaperA4size).Printer = Plotter");
  // The part has one page, so if this row counted, page 7 could not give the expected job.
  lines.push_back("Print(EngDoc).Setup(Global).Pages = 7");
  lines.push_back("Print(EngDoc).Setup(Global).SheetNameIncludeString = X*");
  PutDefinitions("Part", lines);
  EXPECT_TRUE(PrintByIni(part));
  EXPECT_EQ(JobLines(), (std::vector<std::string>{GetParam().job}));
}

// These cases show how texts become values: True and -1 collate, false does not, and keys match in
// lower case as well. An empty list gives the defaults, and PagesArray leaves the part as a single
// page.
INSTANTIATE_TEST_SUITE_P(
    Conversions, GeneralRowTest,
    ::testing::Values(
        GeneralRowCase{{}, "Buero A4 x1: Document"},
        GeneralRowCase{{"Print(EngDoc).Setup(Global).Printer = \"Plotter\"",
                        "Print(EngDoc).Setup(Global).Copies = 2",
                        "Print(EngDoc).Setup(Global).Collate = True"},
                       "Plotter x2 collated: Document"},
        GeneralRowCase{
            {"print(engdoc).setup(global).copies = 4", "Print(EngDoc).Setup(Global).Collate = -1"},
            "Buero A4 x4 collated: Document"},
        GeneralRowCase{{"Print(EngDoc).Setup(Global).Collate = false",
                        "Print(EngDoc).Setup(Global).PrintToFile = C:\\Work\\part.prn",
                        "Print(EngDoc).Setup(Global).PagesArray = 1-2"},
                       "Buero A4 x1 to C:\\Work\\part.prn: Document"},
        // Another object type is not the document's.
        GeneralRowCase{{"Print(StdPart).Setup(Global).Copies = 5"}, "Buero A4 x1: Document"}));

// The definitions are first imported into the application object. An empty file name then makes
// the print use those held values instead of reading a file.
TEST_F(PrintByDefinitionsTest, WithoutAFileTheDefinitionsHeldPrint) {
  workspace_.MakeFolders("C:\\Norvane\\Templates");
  workspace_.WriteFile("C:\\Norvane\\Templates\\NrvSW.ini",
                       "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>\r\n"
                       "[Assembly]\r\nPrint(EngDoc).Setup(Global).Copies = 2\r\n");
  // The import reads this file, so the path has to be set before Defs is called.
  Connection().transferDataFile = "C:\\Norvane\\Templates\\NrvSW.ini";
  std::int32_t doc = nrvsw::DefsDocSession, action = nrvsw::DefsActionImport,
               type = nrvsw::DefsTypeSimple, object = nrvsw::DefsObjEngDoc;
  std::string temp;
  bool reload = true;
  // The import has to come before the print, because the call below names no file. Two copies in
  // the result prove that the held row was used, since the default is one.
  nrvsw::ThisApp->Defs(doc, action, type, object, temp, reload);

  workspace_.WriteFile("C:\\Work\\Frame.sldasm", R"({"type": "assembly", "fileVersion": 4100,
    "activeConfiguration": "Default", "configurations": [{"name": "Default"}], "components": []})");
  // The held row stands under Assembly, so a document of that type, opened with type 2, is needed
  // to pick it up.
  auto assembly = Open("C:\\Work\\Frame.sldasm", 2);
  ASSERT_TRUE(assembly);
  EXPECT_TRUE(PrintByIni(assembly, ""));
  EXPECT_EQ(JobLines(), (std::vector<std::string>{"Buero A4 x2: Document"}));
}

TEST_F(PrintByDefinitionsTest, WithoutADocumentNothingPrints) {
  PutDrawingRows();
  // PrintByIni would need a document to find the name, so it is set by hand. A valid name and
  // valid definitions do not replace the document when printing here.
  fullName = kSheetsFile;
  EXPECT_FALSE(nrvsw::SW_PrintDocByIniDefs(nullptr, fullName, kIniFile, ""));
  EXPECT_TRUE(Jobs().empty());
}

// ---------------------------------------------------------------- drawings

TEST_F(PrintByDefinitionsTest, ADrawingPrintsOneJobPerPaperSizeRowAndAGeneralJob) {
  // Blatt4 is A1 and has no row, so it goes to the general job. Blatt1 and Blatt3 share the A4 row
  // and Blatt2 has the A3 row.
  PutDrawingRows();
  EXPECT_TRUE(PrintByIni(sheets));
  // Jobs in the order of their rows: general, A4, A3; each row's values over the general ones.
  EXPECT_EQ(JobLines(), (std::vector<std::string>{"Buero A4 x3 collated: Blatt4",
                                                  "Buero A4 x2 collated: Blatt1 Blatt3",
                                                  "Plotter x3: Blatt2"}));
  // The page array holds pairs of first and last page. Sheets 1 and 3 are not neighbours, so they
  // become 1 to 1 and 3 to 3; a single range would also print sheet 2.
  EXPECT_TRUE(Logged("PageArray:=[Array(0 To 3): Array(0)=1 Array(1)=1 Array(2)=3 Array(3)=3]"));
  EXPECT_EQ(ActiveSheet(), "Blatt4");  // the last chosen sheet stays active
}

TEST_F(PrintByDefinitionsTest, ThePagesOfTheGeneralRowChooseTheSheets) {
  // Pages 2 to 3 leave Blatt2 for the A3 row and Blatt3 for the A4 row. Nothing remains for the
  // general row, so it sends no job instead of an empty one.
  PutDrawingRows({"Print(EngDoc).Setup(Global).Pages = 2-3"});
  EXPECT_TRUE(PrintByIni(sheets));
  EXPECT_EQ(JobLines(),
            (std::vector<std::string>{"Buero A4 x2 collated: Blatt3", "Plotter x3: Blatt2"}));
  EXPECT_EQ(ActiveSheet(), "Blatt3");
}

TEST_F(PrintByDefinitionsTest, SheetPatternsOfTheGeneralRowChooseTheSheets) {
  // The include pattern is in lower case but matches Blatt1 to Blatt4, so case is ignored. The
  // exclude pattern then removes Blatt1 from that set, which leaves one sheet for each of the
  // three jobs.
  PutDrawingRows({"Print(EngDoc).Setup(Global).SheetNameIncludeString = blatt*",
                  "Print(EngDoc).Setup(Global).SheetNameExcludeString = *1"});
  EXPECT_TRUE(PrintByIni(sheets));
  EXPECT_EQ(JobLines(),
            (std::vector<std::string>{"Buero A4 x3 collated: Blatt4",
                                      "Buero A4 x2 collated: Blatt3", "Plotter x3: Blatt2"}));
}

TEST_F(PrintByDefinitionsTest, GeneralRowKeysInAPaperSizeRowOnlyFormItsJob) {
  // As a choice, page 1 would drop Blatt2 and the pattern Blatt* would drop every sheet. Neither
  // happens, because sheets are chosen by the general row. The A3 row still splits Blatt2 off into
  // its own job, with default values.
  PutDefinitions("Drawing",
                 {"Print(EngDoc).Setup(swDwgPaperA3size).Pages = 1",
                  "Print(EngDoc).Setup(swDwgPaperA3size).SheetNameExcludeString = Blatt*",
                  "Print(EngDoc).Setup(swDwgPaperA3size).SetDrwViewDisplayMode = 3"});
  EXPECT_TRUE(PrintByIni(sheets));
  EXPECT_EQ(JobLines(),
            (std::vector<std::string>{"Buero A4 x1: Blatt1 Blatt3 Blatt4", "Buero A4 x1: Blatt2"}));
  // The view keeps its stored mode 2, so the 3 in the A3 row was not applied.
  EXPECT_EQ(ViewModes().back(), 2);
}

TEST_F(PrintByDefinitionsTest, WithoutPaperSizeRowsTheChosenSheetsPrintAsOneGeneralJob) {
  // The page list mixes a single page with a range and allows a blank after the comma. Without
  // paper-size rows the A4 and A1 sheets stay together in one job.
  PutDefinitions("Drawing", {"Print(EngDoc).Setup(Global).Printer = Plotter",
                             "Print(EngDoc).Setup(Global).Pages = 1, 3-4"});
  EXPECT_TRUE(PrintByIni(sheets));
  EXPECT_EQ(JobLines(), (std::vector<std::string>{"Plotter x1: Blatt1 Blatt3 Blatt4"}));
}

TEST_F(PrintByDefinitionsTest, NoChosenSheetPrintsNothing) {
  // No sheet name starts with Plan, and an empty choice makes the call return false.
  PutDrawingRows({"Print(EngDoc).Setup(Global).SheetNameIncludeString = Plan*"});
  EXPECT_FALSE(PrintByIni(sheets));
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(PrintByDefinitionsTest, TheCallersPrintToFileWinsOverEveryRow) {
  // The general row and the A3 row both name a file, so the caller's name has to win at both
  // levels.
  PutDrawingRows({"Print(EngDoc).Setup(Global).PrintToFile = C:\\Work\\general.prn",
                  "Print(EngDoc).Setup(swDwgPaperA3size).PrintToFile = C:\\Work\\a3.prn"});
  EXPECT_TRUE(PrintByIni(sheets, kIniFile, "C:\\Work\\all.prn"));
  for (const auto& job : Jobs()) EXPECT_EQ(job.printToFile, "C:\\Work\\all.prn");
  // The count makes sure the loop above compared three jobs and did not pass on an empty list.
  EXPECT_EQ(Jobs().size(), 3u);
}

TEST_F(PrintByDefinitionsTest, TheDisplayModeIsSetOnceBeforeTheFirstJob) {
  PutDrawingRows({"Print(EngDoc).Setup(Global).SetDrwViewDisplayMode = 3"});
  EXPECT_TRUE(PrintByIni(sheets));
  EXPECT_EQ(ViewModes().back(), kShaded);  // on the last chosen sheet, not restored
  const std::string log = Log();
  const std::string setModes = "mdlswDocMainFuncs.SetDrwViewsDisplayMode[begin ->]";
  const auto first = log.find(setModes);
  // The position found here is the starting point of the search for a second entry, so the test
  // stops if there is none.
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find(setModes, first + 1), std::string::npos);
  // The entry for the display mode has to come before the first print entry, so that the first job
  // already shows the changed views.
  EXPECT_LT(first, log.find("mdlswDocMainFuncs.SW_PrintDocument[begin ->]"));
}

// ---------------------------------------------------------------- macros

TEST_F(PrintByDefinitionsTest, TheGeneralMacroRunsBeforeEveryJobAndARowMayNameAnotherFile) {
  // The A3 row replaces just the macro file; module and procedure still come from the general row.
  PutDrawingRows({"Print(EngDoc).Setup(Global).MacroFile = C:\\Macros\\print.swp",
                  "Print(EngDoc).Setup(Global).MacroModule = Module1",
                  "Print(EngDoc).Setup(Global).MacroProcedure = main",
                  "Print(EngDoc).Setup(swDwgPaperA3size).MacroFile = C:\\Macros\\a3.swp"});
  EXPECT_TRUE(PrintByIni(sheets));
  // The session double adds the number of the next job to its journal. "before job 2" therefore
  // proves that the macro ran after the first job was spooled and before the second. The double
  // also answers false for each macro, and the three jobs print all the same.
  EXPECT_EQ(JournalOf("RunMacro"),
            (std::vector<std::string>{"RunMacro C:\\Macros\\print.swp Module1 main before job 1",
                                      "RunMacro C:\\Macros\\print.swp Module1 main before job 2",
                                      "RunMacro C:\\Macros\\a3.swp Module1 main before job 3"}));
  EXPECT_EQ(Jobs().size(), 3u);
}

TEST_F(PrintByDefinitionsTest, AJobWithoutAllThreeMacroKeysRunsNoMacroAndStillPrints) {
  // The general row lacks the procedure, so its own job and the A3 job have two of the three keys.
  // The A4 row supplies the missing one, which makes its job, the second, the one that runs a
  // macro.
  PutDrawingRows({"Print(EngDoc).Setup(Global).MacroFile = C:\\Macros\\print.swp",
                  "Print(EngDoc).Setup(Global).MacroModule = Module1",
                  "Print(EngDoc).Setup(swDwgPaperA4size).MacroProcedure = a4"});
  EXPECT_TRUE(PrintByIni(sheets));
  EXPECT_EQ(JournalOf("RunMacro"),
            (std::vector<std::string>{"RunMacro C:\\Macros\\print.swp Module1 a4 before job 2"}));
  EXPECT_EQ(Jobs().size(), 3u);
}

TEST_F(PrintByDefinitionsTest, APartRunsTheGeneralMacroBeforeItsPrint) {
  PutDefinitions("Part", {"Print(EngDoc).Setup(Global).MacroFile = m.swp",
                          "Print(EngDoc).Setup(Global).MacroModule = M",
                          "Print(EngDoc).Setup(Global).MacroProcedure = P"});
  EXPECT_TRUE(PrintByIni(part));
  EXPECT_EQ(JournalOf("RunMacro"), (std::vector<std::string>{"RunMacro m.swp M P before job 1"}));
  EXPECT_EQ(Jobs().size(), 1u);
}

// ---------------------------------------------------------------- failures

TEST_F(PrintByDefinitionsTest, AFailedJobDoesNotStopTheLaterOnesButFailsTheRun) {
  // Only the printer of the A4 row is changed to one the machine does not have, so the job in the
  // middle fails. The A3 job after it must still reach the spooler, while the result of the whole
  // call becomes false.
  PutDrawingRows({"Print(EngDoc).Setup(swDwgPaperA4size).Printer = Laser"});
  EXPECT_FALSE(PrintByIni(sheets));
  // The general job and the A3 job printed; the A4 job's printer is not installed.
  EXPECT_EQ(JobLines(),
            (std::vector<std::string>{"Buero A4 x3 collated: Blatt4", "Plotter x3: Blatt2"}));
  EXPECT_TRUE(
      Logged(Fields({"mdlswDocMainFuncs.SW_PrintDocByIniDefs[done <--]", "Success=False"})));
}

TEST_F(PrintByDefinitionsTest, AWordInCopiesEndsTheRunAfterTheJobsBeforeIt) {
  // The word cannot be converted to a number, and this comes to light when the A3 row, the third,
  // has its turn. The two jobs before it are already spooled by then and stay there.
  PutDrawingRows({"Print(EngDoc).Setup(swDwgPaperA3size).Copies = zwei"});
  EXPECT_FALSE(PrintByIni(sheets));
  EXPECT_EQ(JobLines(), (std::vector<std::string>{"Buero A4 x3 collated: Blatt4",
                                                  "Buero A4 x2 collated: Blatt1 Blatt3"}));
  EXPECT_TRUE(Logged("mdlswDocMainFuncs.SW_PrintDocByIniDefs[Error -X-]"));
  // The closing entry is written after an error too, with the result set to false.
  EXPECT_TRUE(
      Logged(Fields({"mdlswDocMainFuncs.SW_PrintDocByIniDefs[done <--]", "Success=False"})));
}

// ---------------------------------------------------------------- where it runs

TEST_F(PrintByDefinitionsTest, HandedOverWithTheDocumentsPathAndTheFiveArguments) {
  // Listing the function name in the session double sends the call to the other library instead of
  // printing here.
  session->addInFuncs.insert("PRINTDOCBYINI");
  // A result of 0 from the other library counts as success, and the 1 set further down counts as
  // failure.
  session->callFuncResult = 0;
  // A wrong name is passed on purpose, to show that the path of the document replaces it.
  fullName = "Sheets";
  EXPECT_TRUE(nrvsw::SW_PrintDocByIniDefs(sheets, fullName, kIniFile, "C:\\Work\\all.prn"));
  EXPECT_EQ(fullName, kSheetsFile);
  EXPECT_EQ(JournalOf("CallFunc"),
            (std::vector<std::string>{"CallFunc PRINTDOCBYINI 5 False   0"}));
  const auto& args = session->lastFuncArgs.AsArray();
  // The upper bound 4 means five elements. The test stops here if the array is shorter, before the
  // elements are read.
  ASSERT_EQ(args.UBound(), 4);
  EXPECT_EQ(CStr(args.At(0)), kSheetsFile);
  EXPECT_EQ(platform::automation::CLng(args.At(1)), 2);
  EXPECT_EQ(CStr(args.At(2)), "");
  EXPECT_EQ(CStr(args.At(3)), kIniFile);
  EXPECT_EQ(CStr(args.At(4)), "C:\\Work\\all.prn");
  // After a hand-over this side must not print as well, or the document would come out twice.
  EXPECT_TRUE(Jobs().empty());

  session->callFuncResult = 1;
  EXPECT_FALSE(nrvsw::SW_PrintDocByIniDefs(sheets, fullName, kIniFile, ""));
  std::string noName;
  EXPECT_FALSE(nrvsw::SW_PrintDocByIniDefs(nullptr, noName, kIniFile, ""));
  // Without a document and without a name there is nothing to hand over. The count stays at the
  // two calls made before.
  EXPECT_EQ(JournalOf("CallFunc").size(), 2u);
}

TEST_F(PrintByDefinitionsTest, TheSessionsMemberPrintsByDefinitions) {
  // The application seams are put back when the test ends, so later tests do not see what this one
  // changed in them.
  nrvtest::RestoreOnExit restore{nrvsw::TheAppSeams()};
  PutDrawingRows();
  EXPECT_TRUE(nrvsw::clsSldWorks4EDM::New()->PrintDocByIniDefs(sheets, kSheetsFile, kIniFile, ""));
  // Three jobs match the free function's result for the same rows.
  EXPECT_EQ(Jobs().size(), 3u);
}

}  // namespace
}  // namespace nrvtest

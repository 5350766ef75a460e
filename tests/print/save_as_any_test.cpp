// Saving a copy in other formats: the whole document or a drawing sheet by sheet, with the
// drawing's current sheet and user preference 21 put back, the save reports, the hand-over to the
// other library, and the export files that the simulated CAD system writes.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/DocumentExport.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/win/Disk.h"
#include "print/mdlswSaveAs_saveasany.h"
#include "print/print_document_fixture.h"
#include "session/clsSldWorks4EDM.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace save_error = platform::sldworks::save_error;

// The tests save a drawing of seven sheets and a part through SW_SaveAsAny, and call the simulated
// CAD system's SaveAs4 directly for its own export rules. The fixture replaces the CAD application
// and the session, opens the documents again and offers Save, which supplies the variables that
// SW_SaveAsAny takes. The session double notes the target files in order, so a test can tell which
// sheets were written, while the disk, the log, the journal and the shown messages give the other
// results. Failures are injected before a save to see whether the drawing's sheet and preference
// 21 survive it.
constexpr const char* kSheetsFile = "C:\\Work\\Plan.slddrw";
constexpr const char* kTarget = "C:\\Export\\Plan.pdf";

// The names are picked to tell patterns apart: Blatt1 and Blatt10 share a beginning, Blatt1 and
// Bl1 an ending, and two names hold characters that a file name cannot carry. The active sheet is
// neither the first nor the last, so a run that failed to put it back would show.
constexpr const char* kSheetsJson = R"({
  "type": "drawing", "fileVersion": 4100, "activeSheet": "Blatt2",
  "sheets": [
    {"name": "Blatt1", "paperSize": 6, "scale": [1, 2], "views": []},
    {"name": "Blatt10", "paperSize": 6, "scale": [1, 2], "views": []},
    {"name": "Bl1", "paperSize": 8, "scale": [1, 5], "views": []},
    {"name": "Blatt2", "paperSize": 8, "scale": [1, 5], "views": []},
    {"name": "Detail", "paperSize": 12, "scale": [2, 1], "views": []},
    {"name": "PlanA*", "paperSize": 6, "scale": [1, 1], "views": []},
    {"name": "Teil\\Ansicht", "paperSize": 6, "scale": [1, 1], "views": []}
  ]
})";

constexpr const char* kAssemblyJson = R"({
  "type": "assembly", "fileVersion": 4100, "activeConfiguration": "Default",
  "configurations": [{"name": "Default", "components": [
    {"name": "Bracket-1", "file": "C:\\Work\\Bracket.sldprt"}]}]
})";

// Stands in for the session and keeps the whole history of targets, where reading
// CurrentSaveAsFile gives the latest one or an empty string before the first.
class SaveAsSessionDouble : public PrintSessionDouble {
 public:
  using PrintSessionDouble::PrintSessionDouble;
  std::vector<std::string> saveAsFiles;  // every CurrentSaveAsFile set, in order
  void SetCurrentSaveAsFile(const std::string& fileName) override {
    saveAsFiles.push_back(fileName);
  }
  std::string CurrentSaveAsFile() override { return saveAsFiles.empty() ? "" : saveAsFiles.back(); }
  // The answer is fixed for whatever document is asked, drawings included, and the two reference
  // arguments are left untouched.
  std::string ActiveConfigurationName(const Variant&, bool&, std::string&) override {
    return "Default";
  }
};

class SaveAsAnyTest : public PrintDocumentTest {
 protected:
  // The order matters: the documents of the old application are released before it exits, and
  // documents are opened again once the new one exists. The session must receive the same
  // application, because Preference21 reads the setting from cad. The sheets file has to be on the
  // disk before Open reads it.
  SaveAsAnyTest() {
    // The session's CAD application answers the user preferences.
    drawing.reset();
    part.reset();
    cad->ExitApp();
    cad = platform::sldworks::SldWorksApp::Create();
    drawing = Open(kDrawingFile, 3);
    part = Open(kPartFile, 1);
    auto made = std::make_shared<SaveAsSessionDouble>(journal);
    made->cadApp = cad;
    // A plain pointer to the double for its recording members; the shared pointers in sessions and
    // gSldWorks4EDM keep the object alive.
    saveAs = made.get();
    sessions.push_back(made);
    nrvsw::gSldWorks4EDM = made;
    workspace_.WriteFile(kSheetsFile, kSheetsJson);
    sheets = Open(kSheetsFile, 3);
  }
  // Injected failures are set through free functions and not held by the fixture, so they are
  // cleared here to keep them out of the next test.
  ~SaveAsAnyTest() override {
    platform::sldworks::ClearInjectedFailures();
    sheets.reset();
  }

  // Clears name first, so the document alone says what to save; afterwards name holds the path
  // that the call wrote back. The other arguments are passed through local copies, and changes to
  // them are dropped. The default options of 1 keep save errors in the log instead of showing
  // them.
  bool Save(ObjectRef doc, const std::string& sheet, std::int32_t options = 1,
            const std::string& target = kTarget) {
    name.clear();
    std::string file = target;
    std::int32_t version = 0;
    std::string sheetName = sheet;
    return nrvsw::SW_SaveAsAny(doc, name, file, version, options, sheetName);
  }
  bool Preference21() const {
    return platform::automation::CBool(CallMethod(cad, "GetUserPreferenceToggle", 21));
  }
  void SetPreference21(bool on) { CallMethod(cad, "SetUserPreferenceToggle", 21, on); }
  std::string CurrentSheet() { return sheets->Model().activeSheet; }
  static bool Exists(const std::string& path) { return platform::win::TheDisk().Exists(path); }

  SaveAsSessionDouble* saveAs = nullptr;
  std::shared_ptr<platform::sldworks::ModelDoc2> sheets;
  std::string name;
};

// Builds the expected targets by putting the sheet's part between the base name and the extension:
// "Bl1" gives C:\Export\Plan_Bl1.pdf.
std::vector<std::string> Targets(std::initializer_list<const char*> sheetParts) {
  std::vector<std::string> files;
  for (const char* s : sheetParts) files.push_back(std::string("C:\\Export\\Plan_") + s + ".pdf");
  return files;
}

// ---------------------------------------------------------------- sheet patterns

TEST_F(SaveAsAnyTest, SheetPatternsSelectTheirSheets) {
  // The first star stands for any text: what precedes it must begin the sheet name and what
  // follows must end it. "Bl*1" therefore takes Blatt1 and Bl1 but not Blatt10, and "*A*" looks
  // for names ending in "A*". A lone "x" works like a lone "*". Files are expected in the order of
  // the sheets.
  const struct {
    const char* pattern;
    std::vector<std::string> files;
  } cases[] = {
      {"*", Targets({"Blatt1", "Blatt10", "Bl1", "Blatt2", "Detail", "PlanA_", "Teil_Ansicht"})},
      {"x", Targets({"Blatt1", "Blatt10", "Bl1", "Blatt2", "Detail", "PlanA_", "Teil_Ansicht"})},
      {"Detail", Targets({"Detail"})},
      {"detail", Targets({"detail"})},  // activated as written, the file carries the name so
      {"blatt*", Targets({"Blatt1", "Blatt10", "Blatt2"})},
      {"*1", Targets({"Blatt1", "Bl1"})},
      {"Bl*1", Targets({"Blatt1", "Bl1"})},
      {"Blatt1*", Targets({"Blatt1", "Blatt10"})},
      {"*A*", Targets({"PlanA_"})},  // the second star is an ordinary character
      {"Blatt1*0", Targets({"Blatt10"})},
      {"Bla*tt", Targets({})},  // no sheet ends with "tt"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    saveAs->saveAsFiles.clear();
    EXPECT_EQ(Save(sheets, c.pattern), !c.files.empty());
    EXPECT_EQ(saveAs->saveAsFiles, c.files);
    // Files of earlier patterns stay on the disk, so their existence alone proves little; the list
    // compared above, cleared for each pattern, shows what this run saved.
    for (const std::string& file : c.files) EXPECT_TRUE(Exists(file)) << file;
    EXPECT_EQ(CurrentSheet(), "Blatt2");
  }
}

TEST_F(SaveAsAnyTest, ANameThatIsNoSheetSavesNothing) {
  EXPECT_FALSE(Save(sheets, "Zz"));
  EXPECT_TRUE(saveAs->saveAsFiles.empty());
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SaveAsAnyTest, ASheetNameCannotLeadIntoAnotherFolder) {
  EXPECT_TRUE(Save(sheets, "Teil\\Ansicht"));
  EXPECT_TRUE(Exists("C:\\Export\\Plan_Teil_Ansicht.pdf"));
  EXPECT_FALSE(Exists("C:\\Export\\Plan_Teil"));
  // Characters that a file name cannot hold become underscores in the sheet's part alone; the
  // colon and backslashes of the target folder stay.
  EXPECT_EQ(nrvsw::SheetFileName("D:\\E\\P.tif", "a/b:c*d?e\"f<g>h|i"),
            "D:\\E\\P_a_b_c_d_e_f_g_h_i.tif");
}

// ---------------------------------------------------------------- the drawing's state

TEST_F(SaveAsAnyTest, SheetAndPreferenceComeBackAfterARun) {
  SetPreference21(true);
  EXPECT_TRUE(Save(sheets, "*"));
  EXPECT_EQ(CurrentSheet(), "Blatt2");
  EXPECT_TRUE(Preference21());
  // The preference was off while the sheets were written: each file holds its own sheet only.
  const std::string text = FileText("C:\\Export\\Plan_Blatt1.pdf");
  EXPECT_NE(text.find("Sheet: Blatt1; Paper: 6; Scale: 1:2\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Sheet: Blatt2"), std::string::npos);
}

TEST_F(SaveAsAnyTest, SheetAndPreferenceComeBackAfterAnError) {
  SetPreference21(true);
  // The failure strikes at the first SaveAs4, when Blatt1 has been activated and the preference is
  // already off, so both must be put back on the error path as well.
  platform::sldworks::InjectFailure(
      {.object = nullptr, .typeName = "DrawingDoc", .member = "SaveAs4", .number = 5, .times = 1});
  EXPECT_FALSE(Save(sheets, "blatt*"));
  EXPECT_EQ(CurrentSheet(), "Blatt2");
  EXPECT_TRUE(Preference21());
  EXPECT_TRUE(Logged("SaveAsSuccess=False"));
}

TEST_F(SaveAsAnyTest, APreferenceThatIsOffIsLeftAlone) {
  // With the setter made to fail, a successful save shows that the run does not depend on writing
  // a preference that is already off.
  platform::sldworks::InjectFailure({.object = nullptr,
                                     .typeName = "",
                                     .member = "SetUserPreferenceToggle",
                                     .number = 5,
                                     .times = -1});
  EXPECT_TRUE(Save(sheets, "Detail"));
  EXPECT_FALSE(Preference21());
}

// ---------------------------------------------------------------- whole documents

TEST_F(SaveAsAnyTest, APartIgnoresTheSheetAndIsExportedWhole) {
  EXPECT_TRUE(Save(part, "Blatt1", 1, "C:\\Export\\Bracket.STEP"));
  EXPECT_EQ(name, kPartFile);
  EXPECT_EQ(saveAs->saveAsFiles, std::vector<std::string>{"C:\\Export\\Bracket.STEP"});
  const std::string text = FileText("C:\\Export\\Bracket.STEP");
  for (const char* line :
       {"Export: STEP\r\n", "Source: C:\\Work\\Bracket.sldprt\r\n", "Type: Part\r\n",
        "Configuration: Default\r\n", "Title: Bracket.sldprt\r\n", "Version: 0\r\n",
        "Options: 1\r\n", "Time: "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // The document keeps its file.
  EXPECT_EQ(part->GetPathName(), kPartFile);
}

TEST_F(SaveAsAnyTest, TheWholeDrawingAndTheWrittenBackName) {
  EXPECT_TRUE(Save(sheets, ""));
  EXPECT_EQ(name, sheets->GetPathName());
  const std::string text = FileText(kTarget);
  // An empty sheet name saves to the target as given, without a suffix. As the preference is off,
  // the export holds the active sheet, Blatt2.
  EXPECT_NE(text.find("Sheet: Blatt2; Paper: 8; Scale: 1:5\r\n"), std::string::npos);
  EXPECT_TRUE(Logged("SaveAsFullFileName=\"C:\\Export\\Plan.pdf\""));
}

TEST_F(SaveAsAnyTest, AnEmptyTargetOrNoDocumentGivesFalse) {
  EXPECT_FALSE(Save(sheets, "", 1, ""));
  // Save has cleared the name, so there is neither a document nor a file to go by. A missing
  // document alone is no obstacle: the hand-over test saves by name.
  EXPECT_FALSE(Save(nullptr, "", 1, kTarget));
  EXPECT_TRUE(saveAs->saveAsFiles.empty());
  for (const std::string& line : *journal) EXPECT_EQ(line.find("OxaCall"), std::string::npos);
}

// ---------------------------------------------------------------- results and reports

TEST_F(SaveAsAnyTest, EveryFailedSheetCountsAndAllBitsAreReported) {
  // The error bits of the failed sheets are joined: 16 for the file lock and 2 for read-only give
  // 18. The run goes on after a failure, so Blatt2 is still written.
  platform::sldworks::InjectSaveFailure("C:\\Export\\Plan_Blatt1.pdf", save_error::kFileLock);
  platform::sldworks::InjectSaveFailure("C:\\Export\\Plan_Blatt10.pdf", save_error::kReadOnly);
  EXPECT_FALSE(Save(sheets, "blatt*"));
  EXPECT_TRUE(Exists("C:\\Export\\Plan_Blatt2.pdf"));
  EXPECT_TRUE(Logged("FileSaveError=18"));
  EXPECT_TRUE(Logged("\"Plan_Blatt10.pdf\""));  // the last target that failed
  EXPECT_TRUE(user_.Shown().empty());           // option bit 1: logged only

  platform::sldworks::ClearSaveFailures();
  // Now the failure hits the last sheet, where before the last one succeeded; the result is False
  // in both orders. Plan_Blatt1.pdf, which failed in the first run, shows that the earlier sheets
  // of this run were saved.
  platform::sldworks::InjectSaveFailure("C:\\Export\\Plan_Blatt2.pdf", save_error::kGeneric);
  EXPECT_FALSE(Save(sheets, "blatt*"));
  EXPECT_TRUE(Exists("C:\\Export\\Plan_Blatt1.pdf"));
}

TEST_F(SaveAsAnyTest, WithoutOptionBitOneTheErrorIsShown) {
  platform::sldworks::InjectSaveFailure(kTarget, save_error::kReadOnly);
  EXPECT_FALSE(Save(sheets, "", 0));
  EXPECT_FALSE(user_.Shown().empty());
}

TEST_F(SaveAsAnyTest, TheSessionsMemberSaves) {
  EXPECT_TRUE(
      nrvsw::clsSldWorks4EDM::New()->SaveAsAny(part, "", "C:\\Export\\Bracket.stl", 0, 1, ""));
  EXPECT_TRUE(Exists("C:\\Export\\Bracket.stl"));
}

// ---------------------------------------------------------------- hand-over

TEST_F(SaveAsAnyTest, TheOtherLibrarySavesThroughNorvane) {
  // These two settings send the save to the other library, so the session here records no target.
  saveAs->addInFuncs = {"SaveAsAny"};
  saveAs->addInSession = false;
  EXPECT_TRUE(Save(sheets, "blatt*", 3));
  EXPECT_TRUE(saveAs->saveAsFiles.empty());
  const auto& args = Connection().lastOxaArgs.AsArray();
  ASSERT_EQ(args.ElementCount(), 7u);
  // The document travels as its file name, followed further on by configuration, target, version,
  // options and sheet. The pattern "blatt*" is handed over as written, not resolved into sheets
  // here.
  const std::vector<std::string> expected{kSheetsFile, "0", "Default", kTarget, "0", "3", "blatt*"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(CStr(args.At(i)), expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(journal->back(), "OxaCall NrvSldWorksDLL.ClsNrvSW SaveAsAny 5");

  // By name alone: no document here to ask for its configuration.
  ObjectRef none;
  std::string byName = kSheetsFile, file = kTarget, sheet;
  std::int32_t version = 0, options = 1;
  EXPECT_TRUE(nrvsw::SW_SaveAsAny(none, byName, file, version, options, sheet));
  EXPECT_EQ(CStr(Connection().lastOxaArgs.AsArray().At(2)), "");

  // A result of 0 from the other library counts as a failed save.
  Connection().oxaCallResult = 0;
  EXPECT_FALSE(Save(sheets, ""));
}

// ---------------------------------------------------------------- the CAD system's exports

TEST_F(SaveAsAnyTest, ExportsOfTheCadSystem) {
  int errors = 0, warnings = 0;
  // The format depends on the document type as well as the extension: a drawing cannot become
  // STEP, though a part can.
  EXPECT_FALSE(sheets->SaveAs4("C:\\Export\\Plan.step", 0, 1, errors, warnings));
  EXPECT_EQ(errors, save_error::kFormatNotAvailable);
  EXPECT_FALSE(part->SaveAs4("C:\\Export\\Bracket.xyz", 0, 1, errors, warnings));
  EXPECT_EQ(errors, save_error::kFormatNotAvailable);
  EXPECT_FALSE(part->SaveAs4("C:\\Missing\\Bracket.igs", 0, 1, errors, warnings));
  EXPECT_NE(errors, 0);

  // With the preference on, a drawing's export holds every sheet; the document stays as it was.
  SetPreference21(true);
  // Marked as changed beforehand, so the check at the end can show that exporting a copy does not
  // count as saving the document.
  sheets->MarkDirty();
  // SaveAs4 does not create a missing folder, as the failed igs export above shows, so the folder
  // is made first.
  workspace_.MakeFolders("C:\\Export");
  ASSERT_TRUE(sheets->SaveAs4(kTarget, 7, 2, errors, warnings));
  const std::string text = FileText(kTarget);
  EXPECT_NE(text.find("Sheet: Blatt1;"), std::string::npos);
  // Inside the export the sheet keeps its real name with the backslash; the replacement concerns
  // file names.
  EXPECT_NE(text.find("Sheet: Teil\\Ansicht;"), std::string::npos);
  EXPECT_NE(text.find("Version: 7\r\n"), std::string::npos);
  EXPECT_EQ(sheets->GetPathName(), kSheetsFile);
  EXPECT_TRUE(sheets->GetSaveFlag());

  const std::string assembly = "C:\\Work\\Group.sldasm";
  workspace_.WriteFile(assembly, kAssemblyJson);
  auto group = Open(assembly, 2);
  ASSERT_TRUE(group->SaveAs4("C:\\Export\\Group.wrl", 0, 1, errors, warnings));
  EXPECT_NE(FileText("C:\\Export\\Group.wrl")
                .find("Component: Bracket-1; File: C:\\Work\\Bracket.sldprt\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace nrvtest

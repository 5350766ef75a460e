// Reloading a drawing's template: the sheet's own values where none are given, the sheet format
// switched off and on when nothing changes, the sheet-format choice for a missing file or no
// sheet format, other documents, the forward, and the door on a read-only file.
#include <gtest/gtest.h>

#include "docops/drawings_fixture.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "support/app_session_double.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace sw = platform::sldworks;

// Tests SW_ReloadDrawingTemplate, which sets up a drawing's sheet again from the values given and
// takes those left at -1 or empty from the sheet itself. The constructor puts a scripted function
// in place of the sheet-format dialog: it notes the file, type and size it is asked with, cancels
// while choice is false, and otherwise answers with a format of its own. Plan builds the drawing,
// and Reload passes an Args by reference so that the values written back can be checked. The exit
// text shows which way the call took: lngReturn1 belongs to the interim set-up that is used when
// nothing changes, and lngReturn2 to the final one.
class ReloadTemplateTest : public DrawingsTest {
 protected:
  static constexpr const char* kPlan = "C:\\Work\\Plan.slddrw";
  static constexpr const char* kMissing = "C:\\Vorlagen\\Fehlt.slddrt";

  ReloadTemplateTest() {
    nrvsw::TheDocOperations().SW_SelectSheetFormat = [this](std::string& file, std::int32_t& type,
                                                            std::int32_t& size, double& width,
                                                            double& height) {
      choices.push_back(file + "|" + std::to_string(type) + "|" + std::to_string(size));
      if (!choice) return false;
      // An empty file with type 13 is a sheet without a format. Size and measures differ from
      // those of the test drawing, so a test can tell whether the answer was used.
      file = "";
      type = 13;
      size = 12;
      width = 0.5;
      height = 0.25;
      return true;
    };
  }

  // A drawing with one A2 sheet at 1:2 in first-angle projection, of the sheet format given.
  Document Plan(int templateType, const std::string& format) {
    Document drawing = Model(DocType::Drawing);
    sw::model::Sheet sheet = SheetOf(templateType, 9, format);
    sheet.firstAngle = true;
    sheet.width = 0.594;
    sheet.height = 0.42;
    drawing.sheets.push_back(sheet);
    drawing.activeSheet = "Blatt1";
    return drawing;
  }

  // One call's arguments; "leave all to the sheet" by default.
  struct Args {
    std::string DocFullName;
    std::string CustomDwgTemplate;
    // -1 leaves a number to the sheet, as an empty CustomDwgTemplate does for the file. The call
    // replaces these marks with the sheet's values, so an Args used twice passes the resolved
    // values the second time. Tests that need the marks again assign a new Args.
    std::int32_t DwgTemplateType = -1;
    std::int32_t DwgPaperSize = -1;
    double DwgPaperWidth = -1;
    double DwgPaperHeight = -1;
    bool Silent = false;
  };
  bool Reload(const ObjectRef& doc, Args& a) {
    return nrvsw::SW_ReloadDrawingTemplate(doc, a.DocFullName, a.CustomDwgTemplate,
                                           a.DwgTemplateType, a.DwgPaperSize, a.DwgPaperWidth,
                                           a.DwgPaperHeight, a.Silent);
  }
  std::string Exit(const std::string& label) const {
    return ExitOf("SW_ReloadDrawingTemplate", label);
  }
  // Returns a reference into the open document's model, so each look sees the current sheet. The
  // document has to stay open meanwhile.
  static const sw::model::Sheet& SheetOfPlan(const std::shared_ptr<sw::ModelDoc2>& doc) {
    return doc->Model().sheets[0];
  }

  bool choice = false;
  std::vector<std::string> choices;
};

TEST_F(ReloadTemplateTest, ValuesLeftToTheSheetSwitchItsFormatOffAndOn) {
  struct Case {
    int templateType;
    std::string format;
    std::string interimResult;  // the first set-up: type 13 for a format file, else 12
  };
  // With a format file the interim set-up uses type 13 and succeeds with -1. Without one it uses
  // type 12 and has no file to load, so it gives 0. The call returns true in both rows, because
  // the final set-up with the sheet's own values succeeds.
  const Case cases[] = {{12, kSheetFormat, "-1"}, {9, "", "0"}};
  for (const Case& c : cases) {
    auto plan = Open(kPlan, Plan(c.templateType, c.format));
    Args a;
    EXPECT_TRUE(Reload(plan, a)) << c.templateType;
    EXPECT_EQ(a.DocFullName, kPlan);
    EXPECT_EQ(a.CustomDwgTemplate, c.format);
    EXPECT_EQ(a.DwgTemplateType, c.templateType);
    EXPECT_EQ(a.DwgPaperSize, 9);
    EXPECT_DOUBLE_EQ(a.DwgPaperWidth, 0.594);
    EXPECT_DOUBLE_EQ(a.DwgPaperHeight, 0.42);
    EXPECT_EQ(Exit("lngReturn1"), c.interimResult) << c.templateType;
    EXPECT_EQ(Exit("lngReturn2"), "-1");
    EXPECT_EQ(Exit("NoChanges"), "True");
    EXPECT_EQ(SheetOfPlan(plan).templateType, c.templateType);
    EXPECT_EQ(SheetOfPlan(plan).templateName, c.format);
    // Scale and projection are not among the arguments, so they have to be carried through both
    // set-ups.
    EXPECT_DOUBLE_EQ(SheetOfPlan(plan).scaleDenominator, 2);
    EXPECT_TRUE(SheetOfPlan(plan).firstAngle);
    // The next row opens a different drawing under the same path.
    app->CloseDoc(kPlan);
  }
  EXPECT_TRUE(choices.empty());
}

TEST_F(ReloadTemplateTest, AChangedValueIsOneSetUp) {
  auto plan = Open(kPlan, Plan(12, kSheetFormat));
  Args a;
  // Size 8 against the sheet's 9 is a change, so the format need not be switched off first. One
  // set-up runs, and lngReturn1 stays at 0.
  a.DwgPaperSize = 8;
  EXPECT_TRUE(Reload(plan, a));
  EXPECT_EQ(Entries("SW_ReloadDrawingTemplate").back(), "DocFullName=\"\"");
  // Width and height in the text are those taken from the old sheet, 0.594 by 0.42. The new size
  // decides the real measures, and the sheet ends up 0.42 wide.
  EXPECT_EQ(Exits("SW_ReloadDrawingTemplate").back(),
            "Success=True\r\nlngReturn1=0\r\nlngReturn2=-1\r\nNoChanges=False\r\n"
            "SelectDwgTemplate=False\r\nDocFullName=\"C:\\Work\\Plan.slddrw\"\r\nDocType=3\r\n"
            "DwgTemplateType=12\r\nCustomDwgTemplate=\"C:\\Vorlagen\\Firma.slddrt\"\r\n"
            "DwgPaperSize=\"8\"\r\nDwgPaperWidth=\"0,594\"\r\nDwgPaperHeight=\"0,42\"");
  EXPECT_EQ(SheetOfPlan(plan).paperSize, 8);
  EXPECT_DOUBLE_EQ(SheetOfPlan(plan).width, 0.42) << "A3";

  // The file's name differs only in case: a change too.
  a = Args();
  // A fresh Args leaves the size to the sheet, which is at 8 by now, so the spelling of the file
  // is the one difference. The comparison heeds case.
  a.CustomDwgTemplate = "C:\\Vorlagen\\firma.slddrt";
  EXPECT_TRUE(Reload(plan, a));
  EXPECT_EQ(Exit("NoChanges"), "False");
  EXPECT_EQ(Exit("lngReturn1"), "0");
}

TEST_F(ReloadTemplateTest, AMissingFileOrNoFormatIsChosenByTheUserUnlessSilent) {
  auto plan = Open(kPlan, Plan(12, kSheetFormat));
  Args a;
  a.DwgTemplateType = 12;
  a.CustomDwgTemplate = kMissing;
  // Silent rules out the dialog, so the missing file goes into the set-up as it is. That fails,
  // and lngReturn2 stays at 0.
  a.Silent = true;
  EXPECT_FALSE(Reload(plan, a)) << "the sheet cannot take a missing file";
  EXPECT_TRUE(choices.empty());
  EXPECT_EQ(Exit("SelectDwgTemplate"), "False");
  EXPECT_EQ(Exit("lngReturn2"), "0");

  a.Silent = false;
  EXPECT_FALSE(Reload(plan, a));
  // The dialog starts from the values of the call. The 9 is the sheet's own size, filled in for
  // the -1.
  EXPECT_EQ(choices, std::vector<std::string>{std::string(kMissing) + "|12|9"});
  EXPECT_EQ(Exit("SelectDwgTemplate"), "True");
  EXPECT_EQ(SheetOfPlan(plan).templateName, kSheetFormat) << "cancelled: nothing changes";

  choices.clear();
  a = Args();
  // Type 13 asks for no sheet format. This needs no file, so the silent call succeeds, whereas the
  // missing file above made it fail.
  a.DwgTemplateType = 13;
  a.Silent = true;
  EXPECT_TRUE(Reload(plan, a));
  EXPECT_TRUE(choices.empty());
  EXPECT_EQ(SheetOfPlan(plan).templateType, 13);

  a.Silent = false;
  // From here on the dialog is confirmed, and its answer replaces the values passed in: size 12
  // and a width of 0.5 arrive on the sheet.
  choice = true;
  EXPECT_TRUE(Reload(plan, a));
  EXPECT_EQ(choices.size(), 1u);
  EXPECT_EQ(a.DwgPaperSize, 12) << "the choice is written back";
  EXPECT_EQ(SheetOfPlan(plan).paperSize, 12);
  EXPECT_DOUBLE_EQ(SheetOfPlan(plan).width, 0.5);
  EXPECT_EQ(Exit("lngReturn1"), "0") << "after the dialog one set-up";
}

TEST_F(ReloadTemplateTest, APartOrNoDocumentIsNoDrawingToSetUp) {
  auto part = Open(kModel, PartWith({"Kurz"}));
  Args a;
  // The document's name and type are determined before the call turns a part down, so both can
  // still be checked.
  EXPECT_FALSE(Reload(part, a));
  EXPECT_EQ(Exit("DocType"), "1");
  EXPECT_EQ(a.DocFullName, kModel);
  EXPECT_FALSE(Reload(nullptr, a));
  EXPECT_EQ(Exit("DocType"), "0");
}

TEST_F(ReloadTemplateTest, TheOtherLibraryGetsSevenElementsAndTheAnswerIsFalse) {
  // Option 2 opens the drawing read-only. Together with Silent this gives the 2 + 1 = 3 found in
  // the second element sent.
  auto plan = Open(kPlan, Plan(12, kSheetFormat), 2);
  auto session = std::make_shared<AppSessionDouble>(journal);
  session->addInSession = true;
  session->callFuncResult = 0;
  session->cadApp = app;
  nrvsw::gSldWorks4EDM = session;
  Args a;
  a.DwgPaperSize = 8;
  a.Silent = true;
  // The other library answers 0 here, and the result is false all the same.
  EXPECT_FALSE(Reload(plan, a));
  EXPECT_EQ(JournalOf("CallFunc"),
            std::vector<std::string>{"CallFunc ReloadDrawingTemplate 5 False   0"});
  const auto& args = session->lastFuncArgs.AsArray();
  ASSERT_EQ(args.UBound(1), 6);
  EXPECT_EQ(CStr(args.At(0)), kPlan);
  EXPECT_EQ(args.At(1).AsLong(), 3) << "read-only and silent";
  EXPECT_EQ(CStr(args.At(2)), "");
  // Values left to the sheet are sent as the -1 they came as. They are not filled in before the
  // call is passed on.
  EXPECT_EQ(args.At(3).AsLong(), -1);
  EXPECT_EQ(args.At(4).AsLong(), 8);
  EXPECT_DOUBLE_EQ(args.At(5).AsDouble(), -1);
  EXPECT_DOUBLE_EQ(args.At(6).AsDouble(), -1);
  // The sheet keeps its size 9, as the local set-up does not run once the call is passed on.
  EXPECT_EQ(SheetOfPlan(plan).paperSize, 9);
}

TEST_F(ReloadTemplateTest, TheDoorSavesAReadOnlyFileAndSetsItsAttributeAgain) {
  nrvsw::InstallDocFuncRows();
  Write(kPlan, Plan(12, kSheetFormat));
  constexpr std::int32_t kReadOnly = 1;
  nrvsw::SetWinFileAttributes(kPlan, kReadOnly);
  // Called by name, the function takes its arguments as texts: path, options, template file, type
  // and size. Width and height are left off the end, and the sheet's values serve for them.
  Variant args(
      SafeArray::Of({Variant(kPlan), Variant("0"), Variant(""), Variant("-1"), Variant("8")}));
  ObjectRef doc;
  // Called this way the result is a number, 0 for success and -1 for failure, not the bool of the
  // direct call.
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("RELOADDRAWINGTEMPLATE", args, doc), 0);
  // Parsed again from the stored file, which shows that the change was saved and not just made in
  // the open document.
  EXPECT_EQ(sw::model::ParseDocument(workspace_.ReadFile(kPlan)).sheets[0].paperSize, 8);
  EXPECT_EQ(nrvsw::GetWinFileAttributes(kPlan) & kReadOnly, kReadOnly);
  EXPECT_FALSE(app->GetOpenDocumentByName(kPlan)) << "closed again";

  // Opened read-only the file stays as it is and the call fails.
  Variant readOnly(
      SafeArray::Of({Variant(kPlan), Variant("2"), Variant(""), Variant("-1"), Variant("6")}));
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("RELOADDRAWINGTEMPLATE", readOnly, doc), -1);
  // The second call asked for size 6. The 8 from the first one is still in the file, so nothing
  // was written.
  EXPECT_EQ(sw::model::ParseDocument(workspace_.ReadFile(kPlan)).sheets[0].paperSize, 8);
}

}  // namespace
}  // namespace nrvtest

// SW_NewDoc and SW_NewDoc2 for drawings: which sheet formats the user is asked for, what the sheet
// takes from the choice; SW_NewDoc2's own template choice; NEWDOC through the function table.
#include <gtest/gtest.h>

#include <optional>

#include "docops/new_doc_fixture.h"
#include "platform/automation/Members.h"
#include "platform/ui/FileNameDialog.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;

// Each of these drawing templates puts its sheet in a different state: type 6, type 12 with its
// format file, type 12 whose file is absent, and type 13 with no format.
constexpr const char* kStandardSheet = "C:\\Vorlagen\\Norm.drwdot";
constexpr const char* kFileSheet = "C:\\Vorlagen\\Datei.drwdot";
constexpr const char* kMissingFileSheet = "C:\\Vorlagen\\Verloren.drwdot";
constexpr const char* kNoSheetFormat = "C:\\Vorlagen\\Frei.drwdot";
// No test writes this file; its absence is what makes kMissingFileSheet differ from kFileSheet.
constexpr const char* kMissingFormat = "C:\\Vorlagen\\Fehlt.slddrt";

class NewDrawingTest : public NewDocTest {
 protected:
  // The base constructor has already made the template folder and written kSheetFormat, which
  // kFileSheet refers to.
  NewDrawingTest() {
    WriteDrawingTemplate(kStandardSheet, 6, "");
    WriteDrawingTemplate(kFileSheet, 12, kSheetFormat);
    WriteDrawingTemplate(kMissingFileSheet, 12, kMissingFormat);
    WriteDrawingTemplate(kNoSheetFormat, 13, "");
    newRecordFile.clear();  // the drawings stay unsaved
  }
  // The current sheet's properties as SolidWorks reports them.
  static std::vector<double> SheetProperties(const ObjectRef& drawing) {
    // Seven values are read in SolidWorks' order; the tests rely on index 0 being the paper size
    // and index 1 the sheet's type.
    const Variant values =
        CallMethod(CallMethod(drawing, "GetCurrentSheet").AsObject(), "GetProperties");
    std::vector<double> out;
    for (std::int32_t i = 0; i <= 6; ++i) out.push_back(CDbl(values.AsArray().At(i)));
    return out;
  }
};

TEST_F(NewDrawingTest, TheSheetFormatIsAskedForByTheSheetsTypeInBothProcedures) {
  struct Case {
    const char* drawingTemplate;
    bool askedByNewDoc;
    bool askedByNewDoc2;
    std::int32_t type;
    const char* format;
  };
  // The procedures differ in the third row only: SW_NewDoc asks when the format file is missing,
  // SW_NewDoc2 does not. Both ask for type 13, and neither for type 6 or a format file that
  // exists.
  const Case cases[] = {
      {kStandardSheet, false, false, 6, ""},
      {kFileSheet, false, false, 12, kSheetFormat},
      {kMissingFileSheet, true, false, 12, kMissingFormat},
      {kNoSheetFormat, true, true, 13, ""},
  };
  for (const Case& c : cases) {
    for (const bool second : {false, true}) {
      // A new script for every call restarts the list of shown forms, so the count below covers
      // this call alone.
      platform::ui::FormScript user("frmSwSheetFormat", {"click CmdCancel"});
      // The arguments must be fresh too, because a call writes the sheet's type and format back
      // into them.
      NewDocArgs a;
      a.DocType = 3;
      a.DocTemplate = c.drawingTemplate;
      const ObjectRef doc = second ? NewDoc2(a) : NewDoc(a);
      ASSERT_TRUE(doc) << c.drawingTemplate;
      const bool asked = second ? c.askedByNewDoc2 : c.askedByNewDoc;
      EXPECT_EQ(FormsShown().size(), asked ? 1u : 0u) << c.drawingTemplate << second;
      EXPECT_EQ(a.DwgTemplateType, c.type) << c.drawingTemplate;
      EXPECT_EQ(a.CustomDwgTemplate, c.format) << c.drawingTemplate;
      const std::string proc = second ? "SW_NewDoc2" : "SW_NewDoc";
      EXPECT_EQ(ExitOf(proc, "SelectDwgTemplate"), asked ? "True" : "False") << c.drawingTemplate;
      // Cancelled: the sheet stays as the template made it.
      EXPECT_EQ(SheetProperties(doc)[1], c.type) << c.drawingTemplate;
    }
  }
}

TEST_F(NewDrawingTest, AUserDefinedSizeChosenForTheSheetReachesItsSetUp) {
  // The form takes millimetres with a decimal comma, while the arguments and the sheet hold
  // metres: 420,00 becomes 0.42 and 297,00 becomes 0.297.
  platform::ui::FormScript user("frmSwSheetFormat", {"type TxtPaperWidth 420,00",
                                                     "type TxtPaperHeight 297,00", "click CmdOK"});
  NewDocArgs a;
  a.DocType = 3;
  a.DocTemplate = kNoSheetFormat;
  const ObjectRef doc = NewDoc(a);
  ASSERT_TRUE(doc);
  // The template was written with paper size 8, so 12 can only come from the size typed in the
  // form. The sheet's type stays 13.
  EXPECT_EQ(a.DwgPaperSize, 12);
  EXPECT_DOUBLE_EQ(a.DwgPaperWidth, 0.42);
  EXPECT_DOUBLE_EQ(a.DwgPaperHeight, 0.297);
  // Paper size, type, the template's scale 1:2 and projection, width and height.
  const std::vector<double> expected = {12, 13, 1, 2, 0, 0.42, 0.297};
  EXPECT_EQ(SheetProperties(doc), expected);
  EXPECT_EQ(CStr(CallMethod(CallMethod(doc, "GetCurrentSheet").AsObject(), "GetTemplateName")), "");
}

TEST_F(NewDrawingTest, WithoutDrawingTemplateASheetFormatFileOrTheSheetsOwnTypeMakesTheDrawing) {
  // With the default templates off and no dialog asked for, the type and format file in the
  // arguments are all there is to make the drawing from.
  AlwaysUseDefaultTemplates(false);
  NewDocArgs withFormat;
  withFormat.DocType = 3;
  withFormat.SelectTemplate = false;
  withFormat.DwgTemplateType = 12;
  withFormat.CustomDwgTemplate = kSheetFormat;
  const ObjectRef fromFormat = NewDoc(withFormat);
  ASSERT_TRUE(fromFormat);
  EXPECT_TRUE(FormsShown().empty());
  EXPECT_EQ(withFormat.CustomDwgTemplate, kSheetFormat);
  EXPECT_EQ(SheetProperties(fromFormat)[0], 9);  // the format's A2

  // SW_NewDoc2 asked SolidWorks for a drawing template: it answers with none of a standard A4.
  app->SetUserPreferenceToggle(111, true);
  // Preference 10 holds the default drawing template. Emptying it leaves nothing to use although
  // defaults are switched on, so the file dialog has to come up.
  app->SetUserPreferenceStringValue(10, "");
  // The script's single answer is no file, which must end the call without a document after one
  // dialog.
  platform::ui::FileNameDialogScript nobody({std::nullopt});
  NewDocArgs none;
  none.DocType = 3;
  EXPECT_FALSE(NewDoc2(none));
  ASSERT_EQ(nobody.Shown().size(), 1u);
  EXPECT_EQ(nobody.Shown()[0].title, "New SolidWorks Document");
  EXPECT_EQ(ExitOf("SW_NewDoc2", "SelectTemplate"), "True");
}

TEST_F(NewDrawingTest, NewDoc2AsksSolidWorksForTheTemplateWhenTheGivenOneIsMissing) {
  struct Case {
    bool defaults;
    const char* docTemplate;
    std::int32_t docType;
    bool asked;
  };
  // A dialog is expected when the given template does not exist or is empty while defaults are
  // off. An existing template or a usable default keeps it away.
  const Case cases[] = {
      {false, kPartTemplate, 1, false},
      {false, "C:\\Vorlagen\\Weg.prtdot", 1, true},
      {false, "", 0, true},
      {true, "", 1, false},  // the default part template
  };
  for (const Case& c : cases) {
    AlwaysUseDefaultTemplates(c.defaults);
    // The user always answers with an assembly template, so a changed type proves that the answer
    // was used.
    platform::ui::FileNameDialogScript user({std::string(kAssemblyTemplate)});
    NewDocArgs a;
    a.DocType = c.docType;
    a.DocTemplate = c.docTemplate;
    const ObjectRef doc = NewDoc2(a);
    ASSERT_TRUE(doc) << c.docTemplate;
    EXPECT_EQ(user.Shown().size(), c.asked ? 1u : 0u) << c.docTemplate;
    // The chosen template overrules the requested type: a call for type 1 that had to ask comes
    // back with 2, and the document itself must agree.
    EXPECT_EQ(a.DocType, c.asked ? 2 : 1) << c.docTemplate;
    EXPECT_EQ(CLng(CallMethod(doc, "GetType")), a.DocType) << c.docTemplate;
  }
}

TEST_F(NewDocTest, NewDocThroughTheFunctionTableMakesAndSavesTheRecordsDocument) {
  // The rows are installed first because the call below finds NEWDOC by its name in the function
  // table.
  nrvsw::InstallFileFuncRows();
  AlwaysUseDefaultTemplates(true);
  Variant args(platform::automation::SafeArray::Of({Variant(kPart), Variant("")}));
  ObjectRef doc;
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("NEWDOC", args, doc), 0);
  EXPECT_TRUE(platform::win::TheDisk().Exists(kPart));
  // The table's NEWDOC runs SW_NewDoc2, not SW_NewDoc, and a given name is enough for the file to
  // be saved.
  EXPECT_EQ(Entries("SW_NewDoc2").size(), 1u);
}

}  // namespace
}  // namespace nrvtest

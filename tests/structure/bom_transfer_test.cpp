// The transfer of the BOMs selected on a drawing: one reader per selected BOM whose view is known
// (reported by the selection or found by the search), to Norvane or an object placed over it.
#include <gtest/gtest.h>

#include "docops/other_library_session.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "structure/bom_fixture.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

namespace sel = platform::sldworks::sel_type;

// The tests select objects on the drawing with Pick, run the transfer and compare what the readers
// delivered. The order of the picks matters, because the imports and insertions are expected in
// selection order.
class BomTransferTest : public BomTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  BomTransferTest() {}

  bool ToNorvane() {
    ObjectRef drw = drawing;
    return nrvsw::SW_BOM_InfosToNORVANE(drw);
  }
  std::string CurrentSheet() const {
    return platform::automation::CStr(platform::automation::CallMethod(
        platform::automation::CallMethod(drawing, "GetCurrentSheet").AsObject(), "GetName"));
  }
  // The sheet name that each import's reader logged, in order.
  std::vector<std::string> ImportedTables() const {
    // Each entry is the table's content as matrix text, which is enough to tell which BOM was
    // passed and in what order.
    std::vector<std::string> out;
    for (const auto& i : imports) out.push_back(MatrixText(i.bom));
    return out;
  }
};

// Both the imports and the selection are cleared per revision. Otherwise the second round would
// start with the first round's table still selected and recorded.
TEST_F(BomTransferTest, SelectedTableAnnotationGoesToNorvaneInEitherSelectionGeneration) {
  for (const char* revision : {"14.0.0", "13.1.0"}) {
    nrvsw::detail::Session().RevisionNumber = revision;
    imports.clear();
    drawing->UserState().selection.items.clear();
    Pick(sel::kTableAnnotations, AnnotationAt(0));
    EXPECT_TRUE(ToNorvane()) << revision;
    EXPECT_EQ(ImportedTables(), std::vector<std::string>{"POS,TEIL,MENGE|1,Bracket,2|2,Plate,"})
        << revision;
  }
  // The sheet the reader logged is the drawing's current one.
  EXPECT_NE(ExitsOf("clsSwBOM.clsIBOM_InfosToNORVANE").back().find("BOM_SheetName=\"Sheet1\""),
            std::string::npos);
  EXPECT_EQ(ExitsOf("mdlswBOM.SW_BOM_InfosToNORVANE").back(), "Success=True");
}

// Four objects are selected and two are passed. The face is no BOM, and the feature Lost has no
// view, so both are skipped without affecting the worksheet table picked after them.
TEST_F(BomTransferTest, EachSelectedBomIsPassedOnceAndOtherObjectsCallNothing) {
  // The older selection passed a BOM again for every further selected object, and handed a BOM
  // whose view was not found to the reader of the one before.
  Pick(sel::kTableAnnotations, AnnotationAt(0));
  Pick(platform::sldworks::sel_type::kFaces, nullptr);
  Pick(sel::kBomFeatures, platform::sldworks::BomFeatureNamed(drawing, "Lost"),
       false);  // on no sheet
  Pick(sel::kBomTables, WorksheetAt(1));
  // With the import refusing, the overall answer is False, yet both tables still arrive: a refusal
  // does not end the loop.
  importAnswer = false;
  EXPECT_FALSE(ToNorvane());
  EXPECT_EQ(ImportedTables(), (std::vector<std::string>{"POS,TEIL,MENGE|1,Bracket,2|2,Plate,",
                                                        "Pos,Teil|1,Bracket|2,Shaft"}));
}

TEST_F(BomTransferTest, BomFeatureIsPassedByEachOfItsTablesAndEndsTheSelection) {
  // Works on a copy of the drawing's model and adds a second table with the same name to the same
  // view, so one feature now stands for two tables.
  Document model = drawingModel_;
  model.sheets[0].views[0].tables.push_back(
      AnnotationTable("Stueckliste1", {{"POS", "TEIL"}, {"3", "Shaft"}}));
  // Reopening comes before the picks, so that the feature and the table are fetched from the
  // changed drawing.
  ReopenDrawing(model);
  Pick(sel::kBomFeatures, platform::sldworks::BomFeatureNamed(drawing, "Stueckliste1"));
  // Picked after the feature and therefore not passed: the expected list holds the feature's two
  // tables and not this worksheet.
  Pick(sel::kBomTables, WorksheetAt(1));
  EXPECT_TRUE(ToNorvane());
  EXPECT_EQ(ImportedTables(),
            (std::vector<std::string>{"POS,TEIL,MENGE|1,Bracket,2|2,Plate,", "POS,TEIL|3,Shaft"}));
}

// Without a view reported by the selection, the search has to switch sheets to find the table. The
// drawing is left on Sheet2, and the reader logs that sheet as the BOM's.
TEST_F(BomTransferTest, BomPickedInTheTreeIsFoundOnItsSheetAndTheDrawingStaysThere) {
  Pick(sel::kBomTables, WorksheetAt(1), false);
  EXPECT_TRUE(ToNorvane());
  EXPECT_EQ(ImportedTables(), std::vector<std::string>{"Pos,Teil|1,Bracket|2,Shaft"});
  EXPECT_EQ(CurrentSheet(), "Sheet2");
  EXPECT_NE(ExitsOf("clsSwBOMxls.clsIBOM_InfosToNORVANE").back().find("BOM_SheetName=\"Sheet2\""),
            std::string::npos);
}

// The calls depend on their order. The first three find their views and the third moves the
// drawing to Sheet2, which is where the fourth starts.
TEST_F(BomTransferTest, SearchesFindTheViewOfEachKindAndEndAfterEverySheetOnce) {
  ObjectRef sheet;
  auto nameOf = [](const ObjectRef& object, const char* member) {
    return object ? platform::automation::CStr(platform::automation::CallMethod(object, member))
                  : "<none>";
  };
  EXPECT_EQ(
      nameOf(nrvsw::GetBOMsViewByBomTableAnnotation(drawing, AnnotationAt(0), sheet), "GetName2"),
      "Drawing View1");
  EXPECT_EQ(nameOf(sheet, "GetName"), "Sheet1");
  EXPECT_EQ(
      nameOf(nrvsw::GetBOMsViewByBomFeature(
                 drawing, platform::sldworks::BomFeatureNamed(drawing, "Stueckliste1"), sheet),
             "GetName2"),
      "Drawing View1");
  EXPECT_EQ(nameOf(nrvsw::GetBOMsViewByBomTable(drawing, WorksheetAt(1), sheet), "GetName2"),
            "Drawing View2");
  EXPECT_EQ(nameOf(sheet, "GetName"), "Sheet2");
  // From Sheet2 on, a table of Sheet1 is not reached: the walk ends after the last sheet.
  EXPECT_EQ(
      nameOf(nrvsw::GetBOMsViewByBomTableAnnotation(drawing, AnnotationAt(0), sheet), "GetName2"),
      "<none>");
  // A search without a result leaves the sheet argument at the last sheet visited instead of
  // emptying it.
  EXPECT_EQ(nameOf(sheet, "GetName"), "Sheet2");
}

// The drawing has neither a Sheet9 nor a View9, yet both objects land where the readers put them:
// at 0.113 over the annotation and at 0.184 over the worksheet table.
TEST_F(BomTransferTest, ObjectIsPlacedOverEachSelectedBomWhateverSheetAndViewAreNamed) {
  Pick(sel::kTableAnnotations, AnnotationAt(0));
  Pick(sel::kBomTables, WorksheetAt(1));
  std::string file = kObjectFile, sheetName = "Sheet9", viewName = "View9";
  ObjectRef drw = drawing;
  EXPECT_TRUE(nrvsw::SW_InsertObjectFromFileOverBOM(file, drw, sheetName, viewName));
  EXPECT_EQ(Inserted(), (std::vector<std::string>{"C:\\Work\\Frame.xls@0,1;0,113;0/1",
                                                  "C:\\Work\\Frame.xls@0,02;0,184;0/1"}));
}

// Covers three ways to have nothing to pass: a null drawing, an empty selection and a selection
// holding just a face. Each answers False.
TEST_F(BomTransferTest, NothingIsPassedWithoutDrawingOrBomSelection) {
  ObjectRef none;
  EXPECT_FALSE(nrvsw::SW_BOM_InfosToNORVANE(none));
  EXPECT_FALSE(ToNorvane());
  Pick(platform::sldworks::sel_type::kFaces, nullptr);
  EXPECT_FALSE(ToNorvane());
  EXPECT_TRUE(imports.empty());
}

// Both calls work from one selection, so the transfer to Norvane must leave the selection in place
// for the insertion that follows.
TEST_F(BomTransferTest, SessionMembersReachTheTransfer) {
  Pick(sel::kTableAnnotations, AnnotationAt(0));
  EXPECT_TRUE(nrvsw::gSldWorks4EDM->BOMtoNORVANE(drawing));
  EXPECT_TRUE(nrvsw::gSldWorks4EDM->InsertObjectFromFileOverBOM(kObjectFile, drawing, "", ""));
  EXPECT_EQ(imports.size(), 1u);
  EXPECT_EQ(Inserted().size(), 1u);
}

// The drawing is named by its file and the document argument starts out empty. The Boolean answer
// of the transfer becomes a number here: 0 for success, -1 when the import refuses.
TEST_F(BomTransferTest, TheDoorSendsTheBomsSelectedOnTheOpenDrawing) {
  nrvsw::InstallDocFuncRows();
  Pick(sel::kTableAnnotations, AnnotationAt(0));
  Variant args(platform::automation::SafeArray::Of({Variant(kDrawing)}));
  ObjectRef doc;
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("BOMTONORVANE", args, doc), 0);
  EXPECT_EQ(ImportedTables(), std::vector<std::string>{"POS,TEIL,MENGE|1,Bracket,2|2,Plate,"});
  importAnswer = false;
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("BOMTONORVANE", args, doc), -1);
}

// The drawing object itself is not sent: its file name travels instead, followed by two more
// values. No import is recorded on this side, and the session's number decides, with -1 turning
// into False.
TEST_F(BomTransferTest, InTheOtherLibraryTheDrawingsFileTravelsAndItsAnswerDecides) {
  const auto own = nrvsw::gSldWorks4EDM;
  auto session = std::make_shared<OtherLibrarySession>(journal);
  nrvsw::gSldWorks4EDM = session;
  Pick(sel::kTableAnnotations, AnnotationAt(0));
  EXPECT_TRUE(ToNorvane());
  EXPECT_EQ(session->calls, std::vector<std::string>{"BOMtoNORVANE 5"});
  std::vector<std::string> sent;
  for (const auto& value : session->sent.AsArray().Elements())
    sent.push_back(platform::automation::CStr(value));
  EXPECT_EQ(sent, (std::vector<std::string>{kDrawing, "0", ""}));
  EXPECT_TRUE(imports.empty());
  session->answer = -1;
  EXPECT_FALSE(ToNorvane());
  // The session pointer is global, so the fixture's own session is put back for whatever runs
  // next.
  nrvsw::gSldWorks4EDM = own;
}

}  // namespace
}  // namespace nrvtest

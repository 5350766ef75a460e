// The two BOM readers called directly: what they read, what they hand to Norvane's import, what
// they log, and where they place an object from a file.
#include <gtest/gtest.h>

#include "structure/bom_fixture.h"
#include "structure/clsSwBOM.h"
#include "structure/clsSwBOMxls.h"

namespace nrvtest {
namespace {

using platform::automation::Variant;

// Each helper builds its own reader, calls it once and leaves the results in what the base fixture
// records: the imports, the logged exits and the inserted objects. The tests compare those
// records, so one that makes several calls has to clear them or count from a known point.
class BomReadersTest : public BomTest {
 protected:
  // InfosToNORVANE of a reader with these arguments; its answer.
  template <typename Reader>
  bool Infos(ObjectRef bom, ObjectRef drw, ObjectRef sheet, ObjectRef view) {
    Reader reader;
    return reader.InfosToNORVANE(bom, drw, sheet, view);
  }
  // The sheet is passed by reference because the reader may fill it in, and a caller can check
  // that. The drawing goes in as a local copy, so an assignment to that argument cannot reach the
  // fixture's own drawing.
  template <typename Reader>
  bool InsertOver(ObjectRef bom, ObjectRef& sheet, std::string file = kObjectFile) {
    Reader reader;
    ObjectRef drw = drawing, view;
    return reader.InsertObjectFromFileOverBOM(file, bom, drw, sheet, view);
  }
  // Takes the last exit because some tests call a reader several times. The placeholder turns a
  // missing log entry into a failed comparison instead of calling back() on an empty vector.
  std::string LastInfosExit(const std::string& module) const {
    const auto exits = ExitsOf(module + ".clsIBOM_InfosToNORVANE");
    return exits.empty() ? "<none>" : exits.back();
  }
};

// In the matrix text a bar separates rows and a comma separates cells. Row 0 holds the column
// titles, and the trailing comma after Plate is an empty quantity that must still reach the import
// as a cell.
TEST_F(BomReadersTest, TableBomGoesToTheImportWithTheHeaderValuesOfDrawingAndModel) {
  EXPECT_TRUE(Infos<nrvsw::clsSwBOM>(AnnotationAt(0), drawing, SheetObject(0), ViewObject(0)));

  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(MatrixText(imports[0].bom), "POS,TEIL,MENGE|1,Bracket,2|2,Plate,");
  EXPECT_EQ(imports[0].drawing, kDrawing);
  EXPECT_EQ(imports[0].drawingPartNo, "4711-000");
  EXPECT_EQ(imports[0].assembly, kFrame);
  EXPECT_EQ(imports[0].assemblyPartNo, "4711-100");
  EXPECT_EQ(
      LastInfosExit("clsSwBOM"),
      "Success=True\r\nBOM_DrwName=\"C:\\Work\\Frame.slddrw\"\r\nBOM_DrwPartNo=\"4711-000\"\r\n"
      "BOM_SheetName=\"Sheet1\"\r\nBOM_ViewName=\"Drawing View1\"\r\n"
      "BOM_ModelName=\"C:\\Work\\Frame.sldasm\"\r\nBOM_ModelConfigName=\"Default\"\r\n"
      "BOM_ModelDocType=2\r\nBOM_ModelPartNo=\"4711-100\"\r\n(DrwViewModel Is Nothing)=False\r\n"
      "(IsArray(BOM_Infos))=True");
  // This reader logs real counts: 3 rows including the titles. Row 0 appears as ColumnTitle
  // entries, so the Row lines start at 1.
  EXPECT_EQ(
      ExitsOf("clsSwBOM.GetBOM_Infos").back(),
      "BOM_RowCount=3\r\nBOM_ColCount=3\r\nColumnTitle(0) = \"POS\"\r\nColumnTitle(1) = "
      "\"TEIL\"\r\n"
      "ColumnTitle(2) = \"MENGE\"\r\nRow(1) , Col(0) = \"1\"\r\nRow(1) , Col(1) = \"Bracket\"\r\n"
      "Row(1) , Col(2) = \"2\"\r\nRow(2) , Col(0) = \"2\"\r\nRow(2) , Col(1) = \"Plate\"\r\n"
      "Row(2) , Col(2) = \"\"");
}

// A False from the reader does not mean the import was skipped: here it ran once and its refusal
// was handed back.
TEST_F(BomReadersTest, ImportAnswersTheReader) {
  importAnswer = false;
  EXPECT_FALSE(Infos<nrvsw::clsSwBOM>(AnnotationAt(0), drawing, SheetObject(0), ViewObject(0)));
  EXPECT_EQ(imports.size(), 1u);
}

TEST_F(BomReadersTest, TableOfHeaderOnlyOrNothingIsReadAsFarAsItGoes) {
  struct Case {
    Cells cells;
    std::string matrix;
    std::size_t errors;
  };
  const Case cases[] = {
      {{{"POS", "TEIL"}}, "POS,TEIL", 0},
      {{}, "<Empty>", 1},  // dimensioning fails: reported, and the import receives Empty
  };
  for (const Case& c : cases) {
    // Changes the open drawing in place, so the annotation fetched below already shows this case's
    // cells.
    drawing->Model().sheets[0].views[0].tables[0].cells = c.cells;
    imports.clear();
    Infos<nrvsw::clsSwBOM>(AnnotationAt(0), drawing, SheetObject(0), ViewObject(0));
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(MatrixText(imports[0].bom), c.matrix);
    EXPECT_EQ(Errors("clsSwBOM.GetBOM_Infos"), c.errors);
  }
}

// Removes one thing per call and uses the log to show how far the header got. It is filled in the
// order drawing, table, sheet, view and model, and none of the five calls may reach the import.
TEST_F(BomReadersTest, HeaderStopsWhereArgumentsOrTheOpenAssemblyAreMissing) {
  const std::string drawingLines =
      "BOM_DrwName=\"C:\\Work\\Frame.slddrw\"\r\nBOM_DrwPartNo=\"4711-000\"";
  EXPECT_FALSE(Infos<nrvsw::clsSwBOM>(AnnotationAt(0), nullptr, SheetObject(0), ViewObject(0)));
  EXPECT_EQ(LastInfosExit("clsSwBOM"), "Success=False\r\n");

  // The drawing is read before the table is needed, so its name and part number are logged
  // although the annotation is null.
  EXPECT_FALSE(Infos<nrvsw::clsSwBOM>(nullptr, drawing, SheetObject(0), ViewObject(0)));
  EXPECT_EQ(LastInfosExit("clsSwBOM"), "Success=False\r\n" + drawingLines);

  EXPECT_FALSE(Infos<nrvsw::clsSwBOMxls>(WorksheetAt(1), drawing, SheetObject(0), nullptr));
  EXPECT_EQ(LastInfosExit("clsSwBOMxls"),
            "Success=False\r\n" + drawingLines + "\r\nBOM_SheetName=\"Sheet1\"");

  // A missing sheet merely drops its own line and the header runs to the end. The view shows a
  // part, document type 1, so there is no assembly model to read and the answer is False.
  EXPECT_FALSE(Infos<nrvsw::clsSwBOM>(AnnotationAt(0), drawing, nullptr, ViewObject(0, 1)));
  EXPECT_EQ(LastInfosExit("clsSwBOM"),
            "Success=False\r\n" + drawingLines +
                "\r\nBOM_ViewName=\"Drawing View3\"\r\nBOM_ModelName=\"C:\\Work\\Plate.sldprt\""
                "\r\nBOM_ModelConfigName=\"Default\"\r\nBOM_ModelDocType=1\r\n"
                "BOM_ModelPartNo=\"\"\r\n(DrwViewModel Is Nothing)=True\r\n"
                "(IsArray(BOM_Infos))=False");

  drawing->Model().sheets[0].views[0].model = "C:\\Work\\Stand.sldasm";  // an assembly not open
  EXPECT_FALSE(Infos<nrvsw::clsSwBOM>(AnnotationAt(0), drawing, SheetObject(0), ViewObject(0)));
  EXPECT_NE(LastInfosExit("clsSwBOM").find("(DrwViewModel Is Nothing)=True"), std::string::npos);
  EXPECT_TRUE(imports.empty());
}

// Unlike the annotation reader, this one logs highest indexes: three rows by two columns appear as
// 2 and 1, and the titles are logged as Row(0).
TEST_F(BomReadersTest, WorksheetTableReportsHighestIndexesAndIsDetachedAfterReading) {
  const auto table = WorksheetAt(1);
  EXPECT_TRUE(Infos<nrvsw::clsSwBOMxls>(table, drawing, SheetObject(1), ViewObject(1)));

  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(MatrixText(imports[0].bom), "Pos,Teil|1,Bracket|2,Shaft");
  EXPECT_EQ(
      ExitsOf("clsSwBOMxls.SW_GetBOM_Infos").back(),
      "BOM_RowCount=2\r\nBOM_ColCount=1\r\nRow(0) , Col(0) = \"Pos\"\r\nRow(0) , Col(1) = "
      "\"Teil\"\r\n"
      "Row(1) , Col(0) = \"1\"\r\nRow(1) , Col(1) = \"Bracket\"\r\nRow(2) , Col(0) = \"2\"\r\n"
      "Row(2) , Col(1) = \"Shaft\"");
  // The attach and detach counters belong to the table object, which is why the test keeps the
  // pointer it handed to the reader.
  EXPECT_EQ(table->attaches, 1);
  EXPECT_EQ(table->detaches, 1);
  EXPECT_FALSE(table->attached);

  drawing->Model().sheets[1].views[0].tables[0].cells = {{"X"}};  // counts 0 and 0: one element
  imports.clear();
  Infos<nrvsw::clsSwBOMxls>(table, drawing, SheetObject(1), ViewObject(1));
  EXPECT_EQ(MatrixText(imports.at(0).bom), "X");
}

// Null counts as a refusal just like False, and both are logged as False. The import is still
// called, with Empty, so the reader's answer is the import's.
TEST_F(BomReadersTest, WorksheetThatDoesNotAttachGivesTheImportNothing) {
  for (const Variant& answer : {Variant(false), Variant::Null()}) {
    const auto table = WorksheetAt(1);
    table->attachAnswer = answer;
    imports.clear();
    importAnswer = false;  // as Norvane answers Empty
    EXPECT_FALSE(Infos<nrvsw::clsSwBOMxls>(table, drawing, SheetObject(1), ViewObject(1)));
    EXPECT_EQ(ExitsOf("clsSwBOMxls.SW_GetBOM_Infos").back(), "BOM.Attach3 = False");
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_TRUE(imports[0].bom.IsEmpty());
    // Nothing was attached, so there is nothing to detach.
    EXPECT_EQ(table->detaches, 0);
  }
}

TEST_F(BomReadersTest, WorksheetIsDetachedWhenReadingItFails) {
  const auto table = WorksheetAt(1);
  // Makes GetEntryText fail on this table, which happens after attaching. The reader must
  // therefore detach on its error path too, or the table would stay attached.
  platform::sldworks::InjectFailure({table.get(), "", "GetEntryText", 5, 1});
  Infos<nrvsw::clsSwBOMxls>(table, drawing, SheetObject(1), ViewObject(1));
  EXPECT_EQ(Errors("clsSwBOMxls.SW_GetBOM_Infos"), 1u);
  EXPECT_EQ(table->detaches, 1);
  EXPECT_FALSE(table->attached);
}

// The height comes from the two corners of the box. With Y 0.05 the result is 0.05 + 2.1 x 0.03 =
// 0.113; with 0.25 it would be 0.313, above the sheet, so 0.297 is used. X is the left edge, 0.10.
TEST_F(BomReadersTest, ObjectGoesAboveTheTableAnnotationNoHigherThanTheSheet) {
  struct Case {
    const char* revision;
    double boxY;
    std::string inserted;
  };
  // Y = box Y + 2.1 x box height (0.03), clamped to the sheet height 0.297.
  const Case cases[] = {
      {"14.0.0", 0.05, "C:\\Work\\Frame.xls@0,1;0,113;0/1"},
      {"13.1.0", 0.05, "C:\\Work\\Frame.xls@0,1;0,113;0/0"},
      {"14.0.0", 0.25, "C:\\Work\\Frame.xls@0,1;0,297;0/1"},
  };
  for (const Case& c : cases) {
    nrvsw::detail::Session().RevisionNumber = c.revision;
    drawing->Model().sheets[0].views[0].tables[0].box = {0.10, c.boxY,        0.0,
                                                         0.30, c.boxY + 0.03, 0.0};
    // Insertions add up over the cases, so each case checks for one more than before.
    const auto before = Inserted().size();
    ObjectRef sheet;
    EXPECT_TRUE(InsertOver<nrvsw::clsSwBOM>(AnnotationAt(0), sheet)) << c.revision;
    ASSERT_EQ(Inserted().size(), before + 1);
    EXPECT_EQ(Inserted().back(), c.inserted);
    ASSERT_TRUE(sheet);  // the drawing's current sheet
    EXPECT_EQ(platform::automation::CStr(platform::automation::CallMethod(sheet, "GetName")),
              "Sheet1");
  }
}

// A null annotation makes this reader refuse, whereas the worksheet reader accepts a null table
// and inserts at the origin.
TEST_F(BomReadersTest, NothingIsInsertedWithoutFileOrTableAnnotation) {
  ObjectRef sheet;
  EXPECT_FALSE(InsertOver<nrvsw::clsSwBOM>(AnnotationAt(0), sheet, "C:\\Work\\Missing.xls"));
  EXPECT_FALSE(InsertOver<nrvsw::clsSwBOM>(nullptr, sheet));
  EXPECT_TRUE(Inserted().empty());
}

// The three insertions are, in order, over the attached table, with a table that refuses to
// attach, and with neither table nor sheet. The last two still succeed, at 0;0.
TEST_F(BomReadersTest, WorksheetReaderPlacesOverItsTableOrAtTheOrigin) {
  ObjectRef sheet = SheetObject(1);
  EXPECT_TRUE(InsertOver<nrvsw::clsSwBOMxls>(WorksheetAt(1), sheet));
  const auto table = WorksheetAt(1);
  table->attachAnswer = false;
  EXPECT_TRUE(InsertOver<nrvsw::clsSwBOMxls>(table, sheet));
  ObjectRef noSheet;
  EXPECT_TRUE(InsertOver<nrvsw::clsSwBOMxls>(nullptr, noSheet));
  // Y = 0.10 + 2.1 x 0.04
  EXPECT_EQ(Inserted(), (std::vector<std::string>{"C:\\Work\\Frame.xls@0,02;0,184;0/1",
                                                  "C:\\Work\\Frame.xls@0;0;0/1",
                                                  "C:\\Work\\Frame.xls@0;0;0/1"}));
}

}  // namespace
}  // namespace nrvtest

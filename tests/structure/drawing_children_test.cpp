// The models shown in the views of a drawing's sheets, last sheet first, and the user's sheet
// active again afterwards.
#include <gtest/gtest.h>

#include "platform/sldworks/FailureInjection.h"
#include "session/clsSldWorks4EDM.h"
#include "structure/doc_structure_fixture.h"

namespace nrvtest {
namespace {

namespace model = platform::sldworks::model;

// Lists the models behind the views of a drawing as rows of view name, model path and
// configuration, once normally and once with a failure in the middle. The constructor writes the
// drawing and opens it, so each test starts with the same document and the same active sheet.
// Listing moves through the sheets of the open document, which is why the tests check the active
// sheet as well as the rows.
class DrawingChildren : public DocStructureTest {
 protected:
  static constexpr const char* kDrawing = "C:\\Work\\Bracket.slddrw";

  // Three sheets with views of the bracket in two configurations; Sheet2 is active.
  DrawingChildren() {
    model::Document drawing;
    drawing.type = model::DocType::Drawing;
    auto sheet = [](const std::string& name, std::vector<model::View> views) {
      model::Sheet s;
      s.name = name;
      s.views = std::move(views);
      return s;
    };
    auto view = [](const std::string& name, const std::string& file, const std::string& config) {
      model::View v;
      v.name = name;
      v.model = file;
      v.configuration = config;
      return v;
    };
    // The view Detail names no model and must give no row, so five views lead to four rows.
    drawing.sheets = {
        sheet("Sheet1", {view("View1", kBracket, "Default"), view("Detail", "", "")}),
        sheet("Sheet2", {view("View2", kBracket, "Long")}),
        sheet("Sheet3", {view("View3", kBracket, "Default"), view("View4", kBracket, "Long")})};
    // The middle sheet is neither where the listing starts nor where it ends, so a forgotten
    // restore cannot go unnoticed.
    drawing.activeSheet = "Sheet2";
    workspace_.WriteFile(kDrawing, model::WriteDocument(drawing));
    doc = Open(kDrawing, 3);
  }

  ModelDocPtr doc;
};

TEST_F(DrawingChildren, ListsTheLastSheetFirstAndRestoresTheActiveSheet) {
  // Only the sheets are reversed; View3 still comes before View4. Repeated models are kept here.
  const Rows expected{{"View3", kBracket, "Default"},
                      {"View4", kBracket, "Long"},
                      {"View2", kBracket, "Long"},
                      {"View1", kBracket, "Default"}};
  EXPECT_EQ(RowsOf(nrvsw::SW_GetDrawingChildDocuments(ObjectRef(doc))), expected);
  EXPECT_EQ(doc->Model().activeSheet, "Sheet2");
  // The session member reaches the same routine.
  EXPECT_EQ(RowsOf(nrvsw::gSldWorks4EDM->GetDrawingChildDocuments(ObjectRef(doc))), expected);
  EXPECT_EQ(RowsOf(nrvsw::SW_GetDrawingChildDocuments(nullptr)), Rows{{"<Empty>"}});
}

TEST_F(DrawingChildren, AfterAnErrorTheRowsSoFarAndTheActiveSheetAgain) {
  // The first step back, from Sheet3 to Sheet2, fails, so only the rows of Sheet3 have been
  // collected.
  platform::sldworks::InjectFailure({nullptr, "", "SheetPrevious", 5, 1});
  EXPECT_EQ(RowsOf(nrvsw::SW_GetDrawingChildDocuments(ObjectRef(doc))),
            (Rows{{"View3", kBracket, "Default"}, {"View4", kBracket, "Long"}}));
  // The failure leaves the listing on Sheet3; the user's sheet has to come back on the error path
  // too.
  EXPECT_EQ(doc->Model().activeSheet, "Sheet2");
  EXPECT_EQ(Errors("mdlswDocStructure.SW_GetDrawingChildDocuments"), 1u);
}

}  // namespace
}  // namespace nrvtest

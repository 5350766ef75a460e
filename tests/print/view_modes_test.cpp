// The display mode of a drawing's views, set through the views' own members and kept in the file.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print_fixture.h"

namespace {

using namespace nrvsw;
using platform::automation::CallMethod;
using platform::automation::ObjectRef;
using platform::automation::Variant;

constexpr const char* kDrawing = "C:\\Work\\Plan.slddrw";
// The document type handed to OpenDoc6, where 3 stands for a drawing.
constexpr int kDrawingType = 3;
// swDisplayMode_e: hidden lines removed, shaded.
constexpr int kHiddenRemoved = 2;
constexpr int kShaded = 3;

// "Seitenansicht" has no displayMode on purpose and reads as 0. With the sheet's own view in
// front, the first sheet starts as {0, 2, 3, 0}.
constexpr const char* kDrawingFile = R"({
  "type": "drawing",
  "activeSheet": "Blatt1",
  "sheets": [
    {"name": "Blatt1", "paperSize": 8, "width": 0.42, "height": 0.297,
     "views": [{"name": "Vorderansicht", "displayMode": 2},
               {"name": "Draufsicht", "displayMode": 3},
               {"name": "Seitenansicht"}]},
    {"name": "Blatt2", "paperSize": 6, "width": 0.297, "height": 0.21,
     "views": [{"name": "Detail A", "displayMode": 2}]}
  ]
})";

class ViewModesTest : public nrvtest::PrintTest {
 protected:
  // The file is written anew for each test, so a mode saved by one test cannot reach the next.
  ViewModesTest() {
    workspace_.WriteFile(kDrawing, kDrawingFile);
    cad_->SetParty(4711);
  }
  // Closes the drawing by its path even when a failed assertion has ended the test early.
  ~ViewModesTest() override { cad_->CloseDoc(kDrawing); }

  std::shared_ptr<platform::sldworks::ModelDoc2> Open() {
    // Starting at -1 makes the check for 0 meaningful: it passes when OpenDoc6 has really written
    // the value.
    int errors = -1;
    int warnings = -1;
    auto doc = cad_->OpenDoc6(kDrawing, kDrawingType, 0, "", errors, warnings);
    EXPECT_EQ(errors, 0);
    return doc;
  }
  // The modes of the current sheet's views, the sheet's own view first.
  static std::vector<std::int32_t> Modes(const ObjectRef& drawing) {
    std::vector<std::int32_t> modes;
    // Each view hands out the next one. The chain ends when the answer is no object or is Nothing,
    // and both are tested before AsObject is used.
    for (Variant view = CallMethod(drawing, "GetFirstView"); view.IsObject() && !view.IsNothing();
         view = CallMethod(view.AsObject(), "GetNextView")) {
      modes.push_back(platform::automation::CLng(CallMethod(view.AsObject(), "GetDisplayMode2")));
    }
    return modes;
  }

  std::shared_ptr<platform::sldworks::SldWorks> cad_ = platform::sldworks::SldWorks::Create();
};

TEST_F(ViewModesTest, TheViewsOfTheCurrentSheetTakeTheModeAndKeepItThroughSaveAndReopen) {
  auto drawing = Open();
  ASSERT_TRUE(drawing);
  EXPECT_EQ(Modes(drawing), (std::vector<std::int32_t>{0, kHiddenRemoved, kShaded, 0}));

  // The walk covers the sheet's own view too, but that one stays at 0 while the three drawing
  // views go to 3, including the one that had no mode in the file.
  SetDrwViewsDisplayMode(Variant(ObjectRef(drawing)), kDrawing, kShaded);
  EXPECT_EQ(Modes(drawing), (std::vector<std::int32_t>{0, kShaded, kShaded, kShaded}));
  EXPECT_TRUE(drawing->GetSaveFlag());
  // The sheet's own view refuses; the drawing views do not stop there.
  EXPECT_TRUE(Logged(Line("[016]", "SetDrwViewDisplayMode",
                          {"DrwViewName=\"Blatt1\"", "DrwViewDisplayMode=3",
                           "DrwViewOldDisplayMode=0", "Success=False"})))
      << Log();
  EXPECT_TRUE(Logged(Line("[016]", "SetDrwViewDisplayMode",
                          {"DrwViewName=\"Vorderansicht\"", "DrwViewDisplayMode=3",
                           "DrwViewOldDisplayMode=2", "Success=True"})));
  EXPECT_TRUE(Logged(Line("[008]", "SetDrwViewsDisplayMode",
                          {"DrawingFullName=\"C:\\Work\\Plan.slddrw\"", "DrwViewDisplayMode=3"})));
  // The refusal of the sheet's own view does not count against the whole: the walk still reports
  // success.
  EXPECT_TRUE(Logged(Line("[016]", "SetDrwViewsDisplayMode", {"Success=True"})));

  int errors = 0;
  int warnings = 0;
  ASSERT_TRUE(drawing->Save3(0, errors, warnings));
  // Without closing first, opening could hand back the document in memory, and the modes would not
  // prove that the file holds them.
  cad_->CloseDoc(kDrawing);
  drawing = Open();
  EXPECT_EQ(Modes(drawing), (std::vector<std::int32_t>{0, kShaded, kShaded, kShaded}));
  // The other sheet was not touched.
  ASSERT_TRUE(CallMethod(ObjectRef(drawing), "ActivateSheet", "Blatt2").AsBool());
  // The sheet's own view gives 0 and "Detail A" keeps the 2 from the file.
  EXPECT_EQ(Modes(drawing), (std::vector<std::int32_t>{0, kHiddenRemoved}));
}

TEST_F(ViewModesTest, AViewShowingTheModeAlreadyIsLeftAlone) {
  auto drawing = Open();
  ASSERT_TRUE(drawing);
  Variant first = CallMethod(ObjectRef(drawing), "GetFirstView");
  // The first view is the sheet itself and the next is "Vorderansicht", so two steps are needed to
  // reach "Draufsicht", which already shows mode 3.
  Variant shaded =
      CallMethod(CallMethod(first.AsObject(), "GetNextView").AsObject(), "GetNextView");
  EXPECT_TRUE(SetDrwViewDisplayMode(shaded, "Draufsicht", kShaded));
  // Success without a change: the document must not be marked as needing a save.
  EXPECT_FALSE(drawing->GetSaveFlag());
  EXPECT_TRUE(Logged(Line("[016]", "SetDrwViewDisplayMode",
                          {"DrwViewName=\"Draufsicht\"", "DrwViewDisplayMode=3",
                           "DrwViewOldDisplayMode=3", "Success=True"})));
  // No view, no drawing: nothing to do.
  EXPECT_FALSE(SetDrwViewDisplayMode(Variant::Nothing(), "", kShaded));
  // Here the Variant is empty rather than holding Nothing; both forms count as no object and end
  // in a false result.
  SetDrwViewsDisplayMode(Variant(), "", kShaded);
  EXPECT_TRUE(Logged(Line("[016]", "SetDrwViewsDisplayMode", {"Success=False"})));
}

}  // namespace

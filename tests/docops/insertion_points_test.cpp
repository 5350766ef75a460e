// Where inserted documents are placed (the user's selection, the drawing's insertion point, the
// default point and the note about it) and an inserted part edited in the context of its assembly.
#include <gtest/gtest.h>

#include "docops/insert_fixture.h"
#include "docops/mdlswDocMainFuncs_inserting.h"
#include "platform/sldworks/DrawingViewCreation.h"
#include "platform/sldworks/InContextEditing.h"

namespace nrvtest {
namespace {

using platform::automation::CDbl;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace sw = platform::sldworks;

// The points as "x,y,z" texts.
std::vector<std::string> Points(const Variant& list) {
  // Anything but an array, such as the Empty returned for a null document, becomes an empty list,
  // so tests that care about the difference check IsEmpty themselves.
  std::vector<std::string> out;
  if (!list.IsArray()) return out;
  const auto& a = list.AsArray();
  // Both bounds are inclusive, and the list may start at any index, whereas each point is read at
  // 0, 1 and 2.
  for (std::int32_t i = a.LBound(1); i <= a.UBound(1); ++i) {
    const auto& p = a.At(i).AsArray();
    // CStr writes a decimal comma here, the same character that separates the coordinates: the
    // point 0.25, 0.125, 0 becomes "0,25,0,125,0".
    out.push_back(platform::automation::CStr(p.At(0)) + "," + platform::automation::CStr(p.At(1)) +
                  "," + platform::automation::CStr(p.At(2)));
  }
  return out;
}

class InsertionPointsTest : public InsertDocTest {
 protected:
  std::vector<std::string> PointsOf(const std::shared_ptr<ModelDoc2>& doc, std::int32_t type,
                                    bool useDefault = false) {
    return Points(nrvsw::detail::GetInsertionPointsByAll(doc, type, useDefault));
  }
  // The notes pile up over a test, so a call that adds none shows as an unchanged count.
  std::vector<std::string> Notes() const {
    return Logged("mdlswDocMainFuncs.GetInsertionPointsByAll");
  }
  // The two short notes end alike and differ in the first line: Text_367 when nothing is selected,
  // Text_368 when the one selected item gives no point.
  static constexpr const char* kNothingSelected = "Text_367\r\nText_379";
  static constexpr const char* kOneWithoutPoint = "Text_368\r\nText_379";
};

TEST_F(InsertionPointsTest, AnAssemblyWithNothingSelectedGetsTheDefaultPointAndTheNote) {
  auto box = OpenFile(kBox);
  EXPECT_EQ(PointsOf(box, 2), (std::vector<std::string>{"0,0,0"}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{kNothingSelected}));
  // With useDefault set the point is the same, but the count of notes must stay at the one from
  // the call before.
  EXPECT_EQ(PointsOf(box, 2, true), (std::vector<std::string>{"0,0,0"}));
  EXPECT_EQ(Notes().size(), 1u) << "no note when the default point is always used";
  // A part needs no note.
  EXPECT_EQ(PointsOf(OpenFile(kPlate), 1), (std::vector<std::string>{"0,0,0"}));
  EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(InsertionPointsTest, SelectedComponentsGiveTheirOrigins) {
  auto box = OpenFile(kBox);
  // Bolt-2 is picked first on purpose: the points must follow the order of selection, not the
  // names. The first result reads 0.4, 0.5, 0.6.
  PickComponent(*box, "Bolt-2");
  PickComponent(*box, "Bolt-1");
  EXPECT_EQ(PointsOf(box, 2), (std::vector<std::string>{"0,4,0,5,0,6", "0,1,0,2,0,3"}));
  EXPECT_TRUE(Notes().empty());
}

TEST_F(InsertionPointsTest, ItemsWithoutPointsAreFilledUpWithDefaultPointsAndCounted) {
  auto box = OpenFile(kBox);
  sw::Select(*box, {sw::sel_type::kFaces, {1, 2, 3}, ""});
  sw::Select(*box, {sw::sel_type::kFaces, {}, ""});
  sw::Select(*box, {sw::sel_type::kExtSketchPoints, {}, ""});  // no point of its own: the default
  sw::Select(*box, {sw::sel_type::kFaces, {}, ""});
  sw::Select(*box, {sw::sel_type::kFaces, {4, 5, 6}, ""});
  // Points do not keep the place of their item. The sketch point puts its default between the two
  // real points, while the two faces without a point are made up for at the end. That gives five
  // points for five items, and the note counts 2 of 5.
  EXPECT_EQ(PointsOf(box, 2),
            (std::vector<std::string>{"1,2,3", "0,0,0", "4,5,6", "0,0,0", "0,0,0"}));
  EXPECT_EQ(
      Notes(),
      (std::vector<std::string>{"Text_368\r\nText_364 2 Text_365 5 Text_366\r\n\r\nText_379"}));
}

TEST_F(InsertionPointsTest, ItemsThatGiveNoPointAtAllGetOneDefaultPointEach) {
  struct Case {
    int faces;
    std::string note;
  };
  // The line with the counts appears only when more than one item is selected; a single face
  // without a point gets the short note.
  for (const Case& c : {Case{1, kOneWithoutPoint},
                        Case{3, "Text_368\r\nText_364 3 Text_365 3 Text_366\r\n\r\nText_379"}}) {
    auto box = OpenFile(kBox);
    // The selection is cleared first so that faces picked in the previous case cannot add to this
    // one's count.
    sw::ClearSelection2(*box, true);
    for (int i = 0; i < c.faces; ++i) sw::Select(*box, {sw::sel_type::kFaces, {}, ""});
    EXPECT_EQ(PointsOf(box, 2),
              std::vector<std::string>(static_cast<std::size_t>(c.faces), "0,0,0"));
    // Only the last note belongs to this case, as the earlier case has left its own.
    EXPECT_EQ(Notes().back(), c.note);
  }
}

TEST_F(InsertionPointsTest, ADrawingUsesItsOwnInsertionPoint) {
  auto drawing = OpenFile(kDrawing);
  EXPECT_EQ(PointsOf(drawing, 3), (std::vector<std::string>{"0,0,0"}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{kNothingSelected}));
  sw::SetInsertionPoint(*drawing,
                        Variant(SafeArray::Of({Variant(0.25), Variant(0.125), Variant(0.0)})));
  // Once the drawing has an insertion point it replaces the default, and no second note is
  // written.
  EXPECT_EQ(PointsOf(drawing, 3), (std::vector<std::string>{"0,25,0,125,0"}));
  EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(InsertionPointsTest, OtherDocumentTypesAndErrorsGiveNoPoints) {
  auto box = OpenFile(kBox);
  EXPECT_TRUE(nrvsw::detail::GetInsertionPointsByAll(box, 0, false).IsEmpty());
  EXPECT_TRUE(nrvsw::detail::GetInsertionPointsByAll(nullptr, 2, false).IsEmpty());
  // Both calls return Empty, yet together they log just one error, so an empty result alone does
  // not tell a failure from an unsupported type.
  EXPECT_EQ(Errors("mdlswDocMainFuncs.GetInsertionPointsByAll"), 1u);
}

TEST_F(InsertionPointsTest, AnInsertedPartIsSelectedByNameAtTheOriginAndEditedInContext) {
  auto box = OpenFile(kBox);
  // The coordinates are passed as 0.5, but the exit line must show 0: the component is selected by
  // name, and its position plays no part.
  nrvsw::detail::EditInsertedComponent(box, "C:\\Work\\Box.SLDASM", "Bolt-2", 1, 0.5, 0.5, 0.5,
                                       true, false, true);
  EXPECT_EQ(sw::EditedComponent(*box), "Bolt-2");
  EXPECT_TRUE(box->UserState().selection.items.empty());
  const std::string exit = Exits("EditInsertedComponent").back();
  // The selection name joins the component with the assembly's file name without folder and
  // extension. The line break after "x=0" matters, since "x=0" alone would also match "x=0,5".
  for (const char* line :
       {"SelectionObjectName=\"Bolt-2@Box\"", "x=0\r\n", "SelectSuccess=True", "EditReturn=0"})
    EXPECT_NE(exit.find(line), std::string::npos) << line << " in " << exit;
  EXPECT_NE(Entries("EditInsertedComponent").back().find("AssemblyName=\"C:\\Work\\Box.SLDASM\""),
            std::string::npos);
}

TEST_F(InsertionPointsTest, AComponentThatCannotBeSelectedIsNotEdited) {
  auto box = OpenFile(kBox);
  // Another component is selected beforehand, so the test can see that a failed selection by name
  // neither clears it nor opens it for editing.
  PickComponent(*box, "Bolt-1");
  nrvsw::detail::EditInsertedComponent(box, "C:\\Work\\Box.SLDASM", "Bolt-9", 1, 0, 0, 0, true,
                                       false, true);
  EXPECT_EQ(sw::EditedComponent(*box), "");
  EXPECT_EQ(box->UserState().selection.items.size(), 1u) << "the selection stays";
  EXPECT_NE(Exits("EditInsertedComponent").back().find("SelectSuccess=False"), std::string::npos);
}

}  // namespace
}  // namespace nrvtest

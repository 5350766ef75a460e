// What the SolidWorks stand-in offers for inserting documents, called by name as the system calls
// it: the selection and its manager, components added and edited in context, the base part of a
// part, views of a model on a drawing and the named views kept in a model.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/com/RunningObjects.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/DrawingViewCreation.h"
#include "platform/sldworks/InContextEditing.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/Selection.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/UserActions.h"
#include "platform/win/Disk.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::SetProperty;
using platform::automation::Variant;
namespace win = platform::win;

// The tests open files as a user would and then call the documents, components and views by member
// name, so a wrong name, argument order or index shows up here. Much of it passes through the
// document's selection: Select or SelectByID fills it, the selection manager reads it and
// EditPart2 acts on the component in it. Other calls change the document's model, which the tests
// also read directly through Model().
constexpr const char* kPlate = R"({"type": "part", "activeConfiguration": "Default",
  "configurations": [{"name": "Default"}, {"name": "Thick"}], "modelViews": ["*Front", "Detail A"]})";

// Walks from the array's own lower bound to its upper bound, both included, so the result does not
// depend on whether the array starts at 0 or 1. The variant must hold an array; where a call may
// answer Empty, test that first.
std::vector<double> Numbers(const Variant& list) {
  std::vector<double> out;
  const auto& a = list.AsArray();
  for (std::int32_t i = a.LBound(1); i <= a.UBound(1); ++i) out.push_back(CDbl(a.At(i)));
  return out;
}

class InsertionStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Bracket.sldprt", "SubFrame.sldasm", "Frame.sldasm", "Frame.slddrw"})
      ws.WriteFile(std::string("C:\\Work\\") + name, nrvtest::ReadSldWorksFixture(name));
    ws.WriteFile("C:\\Work\\Plate.sldprt", kPlate);
  }
  // Processes, windows, the message loop and the running objects are kept outside the fixture, so
  // without these resets one test would leave its state to the next. TearDown runs before the
  // members are destroyed, so sw, app and user still hold their objects here.
  void TearDown() override {
    ResetSolidWorks();
    win::ResetProcesses();
    win::ResetWindows();
    win::ResetMessageLoop();
    platform::com::ResetRunningObjects();
  }
  ObjectRef Manager(const std::shared_ptr<ModelDoc2>& doc) {
    return GetProperty(doc, "SelectionManager").AsObject();
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=mueller\n"};
  // Members are built in declaration order, which matters from here on: the process starts once
  // the runtime and workspace exist, app is taken from the process and user works on app.
  std::shared_ptr<SolidWorksProcess> sw = SolidWorksProcess::Start();
  std::shared_ptr<SldWorksApp> app = sw->App();
  UserActions user{app};
};

TEST_F(InsertionStandInTest, SelectionManagerReadsThePickedItemsInOrder) {
  auto frame = user.Open("C:\\Work\\Frame.sldasm");
  // The face has a point but no component name, the component a name but no point; the checks
  // below rest on this difference.
  Select(*frame, {sel_type::kFaces, {0.1, 0.2, 0.3}, ""});
  Select(*frame, {sel_type::kComponents, {}, "Bracket-2"});
  const ObjectRef manager = Manager(frame);

  EXPECT_EQ(CLng(CallMethod(manager, "GetSelectedObjectCount2", -1)), 2);
  // Selected items are counted from 1. The last argument is the selection mark, and -1 takes in
  // items whatever their mark.
  EXPECT_EQ(Numbers(CallMethod(manager, "GetSelectionPoint2", 1, -1)),
            (std::vector<double>{0.1, 0.2, 0.3}));
  // The second item was picked without a point, so the answer is Empty rather than an array of
  // zeros.
  EXPECT_TRUE(CallMethod(manager, "GetSelectionPoint2", 2, -1).IsEmpty());
  EXPECT_EQ(CLng(CallMethod(manager, "GetSelectedObjectType3", 2, -1)), 20);
  // An index past the last item gives type 0 instead of an error.
  EXPECT_EQ(CLng(CallMethod(manager, "GetSelectedObjectType3", 3, -1)), 0);
  EXPECT_TRUE(CallMethod(manager, "GetSelectedObjectsComponent3", 1, -1).IsNothing());
  const ObjectRef bracket = CallMethod(manager, "GetSelectedObjectsComponent3", 2, -1).AsObject();
  EXPECT_EQ(CStr(GetProperty(bracket, "Name2")), "Bracket-2");
  // The placement: values 9 to 11 are the component's origin.
  const auto transform = Numbers(CallMethod(bracket, "GetXform"));
  ASSERT_EQ(transform.size(), 16u);
  EXPECT_EQ((std::vector<double>{transform[9], transform[10], transform[11]}),
            (std::vector<double>{0, 0.25, 0}));

  EXPECT_TRUE(CBool(CallMethod(frame, "ClearSelection2", true)));
  EXPECT_EQ(CLng(CallMethod(manager, "GetSelectedObjectCount2", -1)), 0);
}

TEST_F(InsertionStandInTest, SelectByIDNamesAComponentWithTheAssemblysBaseName) {
  auto frame = user.Open("C:\\Work\\Frame.sldasm");
  // Something has to be selected beforehand, or the check that a failed select changes nothing
  // would prove nothing.
  Select(*frame, {sel_type::kFaces, {1, 1, 1}, ""});
  const ObjectRef manager = Manager(frame);

  // In turn: another assembly's name, an instance that the assembly does not have, and no assembly
  // name at all.
  for (const char* wrong : {"Bracket-1@Other", "Bracket-9@Frame", "Bracket-1"}) {
    EXPECT_FALSE(CBool(CallMethod(frame, "SelectByID", wrong, "COMPONENT", 0, 0, 0))) << wrong;
  }
  // The name is right this time; the type alone makes the select fail.
  EXPECT_FALSE(CBool(CallMethod(frame, "SelectByID", "Bracket-1@Frame", "FACE", 0, 0, 0)));
  EXPECT_EQ(CLng(CallMethod(manager, "GetSelectedObjectCount2", -1)), 1)
      << "a failed select keeps the selection";

  // Names match whatever their case. The count stays at 1 because the component replaces the face,
  // and Name2 gives the name as the assembly spells it.
  EXPECT_TRUE(CBool(CallMethod(frame, "SelectByID", "bracket-1@FRAME", "COMPONENT", 0, 0, 0)));
  EXPECT_EQ(CLng(CallMethod(manager, "GetSelectedObjectCount2", -1)), 1);
  EXPECT_EQ(CStr(GetProperty(CallMethod(manager, "GetSelectedObjectsComponent3", 1, -1).AsObject(),
                             "Name2")),
            "Bracket-1");
}

TEST_F(InsertionStandInTest, AddedComponentIsNumberedOnPlacedAndItsPartEditedInContext) {
  auto frame = user.Open("C:\\Work\\Frame.sldasm");
  const Variant added =
      CallMethod(frame, "AddComponent2", "C:\\Work\\Bracket.sldprt", 0.5, 0.25, 0.125);
  ASSERT_FALSE(added.IsNothing());
  // The assembly already has Bracket-1 and Bracket-2, so the new instance gets number 3.
  EXPECT_EQ(CStr(GetProperty(added.AsObject(), "Name2")), "Bracket-3");
  const auto transform = Numbers(CallMethod(added.AsObject(), "GetXform"));
  EXPECT_EQ((std::vector<double>{transform[9], transform[10], transform[11]}),
            (std::vector<double>{0.5, 0.25, 0.125}));
  EXPECT_TRUE(CallMethod(frame, "AddComponent2", "C:\\Work\\Missing.sldprt", 0, 0, 0).IsNothing());

  // The arguments are kept in a variable because EditPart2 writes to the third one. It starts at 7
  // so that the 0 found after the successful call must have been written by it.
  Args edit{Variant(true), Variant(false), Variant(7)};
  EXPECT_EQ(CLng(CallByName(frame, "EditPart2", InvokeKind::Method, edit)),
            edit_part::kNoComponentSelected);

  // Adding a component does not select it, as the refusal above shows, so it has to be selected
  // before it can be edited.
  ASSERT_TRUE(CBool(CallMethod(frame, "SelectByID", "Bracket-3@Frame", "COMPONENT", 0, 0, 0)));
  EXPECT_EQ(CLng(CallByName(frame, "EditPart2", InvokeKind::Method, edit)), edit_part::kSuccessful);
  EXPECT_EQ(CLng(edit[2]), 0);
  EXPECT_EQ(EditedComponent(*frame), "Bracket-3");
  // EditAssembly ends the editing in context, after which no component is named as edited.
  CallMethod(frame, "EditAssembly");
  EXPECT_EQ(EditedComponent(*frame), "");
}

TEST_F(InsertionStandInTest, ReadOnlyPartIsEditedInContextOnlyWhenAllowed) {
  // The attribute is set on the part's file, not on the assembly, before the assembly is opened.
  win::TheDisk().SetAttributes("C:\\Work\\Bracket.sldprt", win::attr::kReadOnly);
  auto frame = user.Open("C:\\Work\\Frame.sldasm");
  ASSERT_TRUE(CBool(CallMethod(frame, "SelectByID", "Bracket-1@Frame", "COMPONENT", 0, 0, 0)));
  Args refused{Variant(true), Variant(false), Variant(0)};
  EXPECT_EQ(CLng(CallByName(frame, "EditPart2", InvokeKind::Method, refused)),
            edit_part::kReadOnly);
  EXPECT_EQ(EditedComponent(*frame), "");
  // Only the second argument differs from the refused call. The refusal kept the selection, so the
  // component need not be selected again.
  Args allowed{Variant(true), Variant(true), Variant(0)};
  EXPECT_EQ(CLng(CallByName(frame, "EditPart2", InvokeKind::Method, allowed)),
            edit_part::kSuccessful);
}

TEST_F(InsertionStandInTest, BasePartIsAStockFeatureReferringToThePart) {
  auto plate = user.Open("C:\\Work\\Plate.sldprt");
  // An assembly and a missing file are both refused; the feature count of 1 below also shows that
  // neither left a feature behind.
  EXPECT_FALSE(CBool(CallMethod(plate, "InsertBasePart", "C:\\Work\\Frame.sldasm")));
  EXPECT_FALSE(CBool(CallMethod(plate, "InsertBasePart", "C:\\Work\\Missing.sldprt")));
  EXPECT_TRUE(CBool(CallMethod(plate, "InsertBasePart", "C:\\Work\\Bracket.sldprt")));
  ASSERT_EQ(plate->Model().features.size(), 1u);
  EXPECT_EQ(plate->Model().features[0].typeName, "Stock");
  EXPECT_EQ(plate->Model().features[0].name, "Bracket");
  EXPECT_EQ(CStr(CallMethod(plate, "GetExternalReferenceName")), "C:\\Work\\Bracket.sldprt");
  // Inserting the base part marks the document as changed.
  EXPECT_TRUE(CBool(CallMethod(plate, "GetSaveFlag")));
}

TEST_F(InsertionStandInTest, NamedViewsKeptInTheModelSurviveTheFile) {
  auto plate = user.Open("C:\\Work\\Plate.sldprt");
  // The array counts from 0, so element 1 is the second name in kPlate.
  EXPECT_EQ(CStr(CallMethod(plate, "GetModelViewNames").AsArray().At(1)), "Detail A");
  // A part that keeps no named views answers Empty, not an array without elements, so a caller
  // must test for that before reading it.
  EXPECT_TRUE(CallMethod(user.Open("C:\\Work\\Bracket.sldprt"), "GetModelViewNames").IsEmpty());
  // The round trip goes through the written form in memory; the file on disk is not touched.
  const model::Document reread = model::ParseDocument(model::WriteDocument(plate->Model()));
  EXPECT_EQ(reread.modelViews, (std::vector<std::string>{"*Front", "Detail A"}));
}

TEST_F(InsertionStandInTest, NamedViewIsPlacedAtThePointOnlyForAViewTheModelKeeps) {
  auto drawing = user.Open("C:\\Work\\Frame.slddrw");
  EXPECT_TRUE(
      CallMethod(drawing, "CreateDrawViewFromModelView", "C:\\Work\\Plate.sldprt", "Nope", 0, 0, 0)
          .IsNothing());
  // The view name is matched without regard to case: "detail a" finds "Detail A".
  const Variant view = CallMethod(drawing, "CreateDrawViewFromModelView", "C:\\Work\\Plate.sldprt",
                                  "detail a", 0.2, 0.1, 0);
  ASSERT_FALSE(view.IsNothing());
  EXPECT_EQ(CLng(GetProperty(view.AsObject(), "Type")), 7);
  EXPECT_EQ(Numbers(GetProperty(view.AsObject(), "Position")), (std::vector<double>{0.2, 0.1}));
  // No configuration was passed, and the view took "Default", the active one in kPlate.
  EXPECT_EQ(CStr(GetProperty(view.AsObject(), "ReferencedConfiguration")), "Default");
  // Numbered on from the highest view of all sheets (Drawing View4 is on the second sheet).
  EXPECT_EQ(CStr(CallMethod(view.AsObject(), "GetName2")), "Drawing View5");

  SetProperty(view.AsObject(), "ReferencedConfiguration", "Thick");
  // Setting the property reaches the drawing's model. The new view is the last one on the first
  // sheet, although its number follows on from a view on the second.
  EXPECT_EQ(drawing->Model().sheets[0].views.back().configuration, "Thick");
}

TEST_F(InsertionStandInTest, StandardViewsAreArrangedByTheProjection) {
  auto drawing = user.Open("C:\\Work\\Frame.slddrw");
  // Gives each view from the index on as type@x,y. Coordinates are cut after the first decimal,
  // not rounded: 0.15 becomes "0.150000" and then "0.1". The sheet is read anew on each call, so
  // views added in between are seen.
  auto positions = [&](std::size_t from) {
    std::vector<std::string> out;
    const auto& views = drawing->Model().sheets[0].views;
    for (std::size_t i = from; i < views.size(); ++i)
      out.push_back(std::to_string(views[i].type) + "@" +
                    std::to_string(views[i].position[0]).substr(0, 3) + "," +
                    std::to_string(views[i].position[1]).substr(0, 3));
    return out;
  };
  // The sheet may already have views; starting at this count leaves them out of the comparison.
  const std::size_t before = drawing->Model().sheets[0].views.size();
  EXPECT_TRUE(CBool(CallMethod(drawing, "Create3rdAngleViews2", "C:\\Work\\Plate.sldprt")));
  // The second view stands above the first in third-angle projection and below it in first-angle,
  // while the third stands to the right in both.
  EXPECT_EQ(positions(before), (std::vector<std::string>{"6@0.1,0.1", "4@0.1,0.2", "4@0.2,0.1"}));
  EXPECT_TRUE(CBool(CallMethod(drawing, "Create1stAngleViews2", "C:\\Work\\Plate.sldprt")));
  // Skips the three views that the third-angle call has just added.
  EXPECT_EQ(positions(before + 3),
            (std::vector<std::string>{"6@0.1,0.2", "4@0.1,0.1", "4@0.2,0.2"}));
  EXPECT_FALSE(CBool(CallMethod(drawing, "Create3rdAngleViews2", "C:\\Work\\Missing.sldprt")));
}

TEST_F(InsertionStandInTest, DrawingInsertionPointIsEmptyUntilSet) {
  auto drawing = user.Open("C:\\Work\\Frame.slddrw");
  // Empty lets a caller tell "no point set" from a point at the origin.
  EXPECT_TRUE(CallMethod(drawing, "GetInsertionPoint").IsEmpty());
  SetInsertionPoint(*drawing, Variant(SafeArray::Of({Variant(0.1), Variant(0.2), Variant(0.0)})));
  EXPECT_EQ(Numbers(CallMethod(drawing, "GetInsertionPoint")), (std::vector<double>{0.1, 0.2, 0}));
}

}  // namespace

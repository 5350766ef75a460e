// Out-of-date documents (activation error 2, save warning, rebuilt by any rebuild call), the
// record of rebuild and redraw calls, and loading files of SolidWorks and of import formats.
#include <gtest/gtest.h>

#include "platform/automation/Members.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/Selection.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwConstants.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Exercises what happens to open documents when a file they refer to is saved, and what the two
// file-loading calls answer. The fixture writes a small set of files that refer to one another
// into a temporary workspace, and the tests open, save, rebuild or load them through the
// application. Outcomes are read in two places: the document's Rebuilds() state, and the error and
// warning numbers the calls write into their arguments. Many calls go by name through CallMethod
// or CallByName, so the automation member tables are tested along with the behaviour.
constexpr const char* kBracket = "C:\\Work\\Bracket.sldprt";
constexpr const char* kFrame = "C:\\Work\\Frame.sldasm";

class RebuildAndLoadTest : public ::testing::Test {
 protected:
  RebuildAndLoadTest() {
    for (const char* name :
         {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm", "Frame.sldasm"})
      ws.WriteFile(std::string("C:\\Work\\") + name, nrvtest::ReadSldWorksFixture(name));
    // A single word is enough content, as the load tests look at type, title and path of the new
    // part and not at geometry.
    ws.WriteFile("C:\\Import\\Halter.x_t", "PARASOLID");
  }
  // The type is 1 for a part and 2 for an assembly; errors and warnings of the opening are
  // dropped, so a caller has only the returned document to go by.
  std::shared_ptr<ModelDoc2> Open(const std::string& path, int type) {
    int errors = 0, warnings = 0;
    return app->OpenDoc6(path, type, 0, "", errors, warnings);
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=mueller\n"};
  std::shared_ptr<SldWorks> app = SldWorks::Create();
};

TEST_F(RebuildAndLoadTest, SavingAReferencedFileLeavesItsAssembliesOutOfDateUntilRebuilt) {
  auto frame = Open(kFrame, 2);
  auto bracket = Open(kBracket, 1);
  int errors = 0, warnings = 0;
  ASSERT_TRUE(bracket->Save3(0, errors, warnings));
  EXPECT_TRUE(frame->Rebuilds().needsRebuild);
  EXPECT_FALSE(bracket->Rebuilds().needsRebuild);

  // Being out of date does not stop the activation: the document is returned as usual and the
  // error number only reports its condition. The save that follows likewise succeeds with a
  // warning.
  EXPECT_EQ(app->ActivateDoc2(kFrame, true, errors), frame);
  EXPECT_EQ(errors, activate_error::kNeedsRebuild);
  EXPECT_TRUE(frame->Save3(0, errors, warnings));
  EXPECT_EQ(warnings, save_warning::kNeedsRebuild);

  // Makes the rebuild answer False while it still clears needsRebuild. The next activation
  // therefore reports 0, and the save warns of a rebuild error instead of a needed rebuild.
  frame->Rebuilds().rebuildErrors = true;
  EXPECT_FALSE(CallMethod(frame, "EditRebuild3").AsBool());
  EXPECT_FALSE(frame->Rebuilds().needsRebuild);
  app->ActivateDoc2(kFrame, true, errors);
  EXPECT_EQ(errors, 0);
  frame->Save3(0, errors, warnings);
  EXPECT_EQ(warnings, save_warning::kRebuildError);

  CallMethod(frame, "GraphicsRedraw2");
  CallMethod(frame, "ForceRebuild3", true);
  CallMethod(frame, "Rebuild", 4);
  // The record keeps the order of the calls and writes arguments in brackets, so true becomes
  // "ForceRebuild3(True)" and 4 becomes "Rebuild(4)". Its first entry is the EditRebuild3 from
  // further up; activating and saving add none.
  EXPECT_EQ(frame->Rebuilds().calls,
            (std::vector<std::string>{"EditRebuild3", "GraphicsRedraw2", "ForceRebuild3(True)",
                                      "Rebuild(4)"}));
}

// Only documents that name the saved file go out of date, also after a component was pointed at
// another file since the last save.
TEST_F(RebuildAndLoadTest, OnlyReferrersOfTheSavedFileGoOutOfDateAsTheirComponentsChange) {
  const std::string derivedPath = "C:\\Work\\BracketDerived.sldprt";
  auto frame = Open(kFrame, 2);
  auto derived = Open(derivedPath, 1);
  // The test does not open SubFrame itself; it has to be loaded already as a result of the opens
  // above.
  auto subFrame = app->FindLoaded("C:\\Work\\SubFrame.sldasm");
  ASSERT_TRUE(derived && subFrame);
  int errors = 0, warnings = 0;
  ASSERT_TRUE(derived->Save3(0, errors, warnings));
  EXPECT_TRUE(subFrame->Rebuilds().needsRebuild);
  EXPECT_FALSE(frame->Rebuilds().needsRebuild);

  // Frame is not saved after this change, so the next save of the derived part must be matched
  // against the components as they are in memory, not as the file lists them.
  ASSERT_TRUE(FindComponent(*frame, "Bracket-1")->ReplaceModel(derivedPath, "Default"));
  ASSERT_TRUE(derived->Save3(0, errors, warnings));
  EXPECT_TRUE(frame->Rebuilds().needsRebuild);
}

TEST_F(RebuildAndLoadTest, LoadedFilesOpenOrBecomeNewPartsTitledAfterTheFile) {
  // The last argument starts at -1 so that a 0 afterwards proves the call wrote its error number
  // there.
  Args args{Variant("C:\\Import\\Halter.x_t"), Variant(""), Variant(ObjectRef()), Variant(-1)};
  const Variant imported = CallByName(app, "LoadFile4", InvokeKind::Method, args);
  ASSERT_TRUE(imported.IsObject());
  EXPECT_EQ(args[3].AsLong(), 0);
  auto part = std::static_pointer_cast<ModelDoc2>(imported.AsObject());
  EXPECT_EQ(part->GetType(), 1);
  EXPECT_EQ(part->GetTitle(), "Halter");
  // The new part has not been saved, so it has a title but no path.
  EXPECT_EQ(part->GetPathName(), "");
  EXPECT_EQ(app->ActiveDoc(), part);

  args = {Variant(kBracket), Variant(""), Variant(ObjectRef()), Variant(-1)};
  const Variant opened = CallByName(app, "LoadFile4", InvokeKind::Method, args);
  EXPECT_EQ(opened.AsObject(), ObjectRef(app->GetOpenDocumentByName(kBracket)));
  EXPECT_EQ(args[3].AsLong(), 0);
  // The two are the imported Halter and the opened Bracket.
  EXPECT_EQ(app->GetDocuments().size(), 2u);

  args = {Variant("C:\\Import\\Fehlt.step"), Variant(""), Variant(ObjectRef()), Variant(-1)};
  EXPECT_TRUE(CallByName(app, "LoadFile4", InvokeKind::Method, args).AsObject() == nullptr);
  EXPECT_EQ(args[3].AsLong(), open_error::kFileNotFound);
  // LoadFile3 has no error argument; True or False is all it answers.
  EXPECT_FALSE(CallMethod(app, "LoadFile3", "C:\\Import\\Fehlt.step", "", ObjectRef()).AsBool());
  EXPECT_TRUE(CallMethod(app, "LoadFile3", "C:\\Import\\Halter.x_t", "", ObjectRef()).AsBool());
}

}  // namespace

// The two replace calls on a component of an open assembly: what each accepts, the CAD call it
// makes, the refusal it shows and the renaming after records that follows.
#include <gtest/gtest.h>

#include "components/replace_fixture.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using nrvsw::SW_ReplaceComponent;
using nrvsw::SW_ReplaceComponent2;

class ReplaceCallsTest : public ReplaceTest {
 protected:
  bool Older(const ModelDocPtr& frame, const std::string& file, const std::string& config = "") {
    return SW_ReplaceComponent(ObjectRef(frame), ComponentOf(frame, "Bracket-1"), file, config,
                               true, "");
  }
};

TEST_F(ReplaceCallsTest, TheOlderCallRewritesTheComponentAndRenamesItWhenNorvaneAsks) {
  KnowAssembly();
  const ModelDocPtr frame = Open(kFrame);
  EXPECT_TRUE(Older(frame, kFlange, "Template"));
  EXPECT_EQ(ReplaceCalls(frame), Lines{"ReplaceComponent(Bracket-1, C:\\Work\\Flange.sldprt)"});
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kFlange);
  EXPECT_EQ(ConfigOf(frame, "Bracket-1"), "Template");
  EXPECT_EQ(FileOf(frame, "Bracket-2"), kBracket);
  EXPECT_EQ(calls, Lines{"UpDateSingleCompName Bracket-1 1 [] C:\\Work\\Flange.sldprt [Template] "
                         "[] -- C:\\Work\\Frame.sldasm Default"});
  EXPECT_TRUE(user_.Shown().empty());
}

// The component that already refers to the file needs no CAD call; its configuration and name
// are still brought up to date. Names compare with their letter case.
TEST_F(ReplaceCallsTest, TheSameFileIsDoneWithoutTheCadCall) {
  KnowAssembly();
  const ModelDocPtr frame = Open(kFrame);
  EXPECT_TRUE(Older(frame, kBracket, "Long"));
  EXPECT_TRUE(ReplaceCalls(frame).empty());
  EXPECT_EQ(ConfigOf(frame, "Bracket-1"), "Long");
  EXPECT_EQ(CallsOf("UpDateSingleCompName").size(), 1u);

  EXPECT_TRUE(Older(frame, "C:\\Work\\bracket.sldprt"));
  EXPECT_EQ(ReplaceCalls(frame).size(), 1u);
}

TEST_F(ReplaceCallsTest, UnsuitableFilesAndOldRevisionsAreRefusedSilently) {
  const ModelDocPtr frame = Open(kFrame);
  for (const char* file : {kDrawing, "C:\\Work\\Notes.txt", ""}) {
    EXPECT_FALSE(Older(frame, file)) << file;
    std::string key = "K";
    EXPECT_FALSE(SW_ReplaceComponent2(ObjectRef(frame), file, "", false, false, key)) << file;
  }
  EXPECT_FALSE(
      SW_ReplaceComponent(nullptr, ComponentOf(frame, "Bracket-1"), kFlange, "", false, ""));
  EXPECT_FALSE(SW_ReplaceComponent(ObjectRef(frame), nullptr, kFlange, "", false, ""));
  SetRevision("9.9.0");
  EXPECT_FALSE(Older(frame, kFlange));
  // Revision 10 offers the older call only.
  SetRevision("10.5.0");
  std::string key;
  frame->UserState().selection.items = {{20, {}, "Bracket-2"}};
  EXPECT_FALSE(SW_ReplaceComponent2(ObjectRef(frame), kFlange, "", false, false, key));
  EXPECT_TRUE(ReplaceCalls(frame).empty());
  EXPECT_TRUE(Older(frame, kFlange));
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_TRUE(calls.empty());  // Norvane does not know the assembly: no renaming
}

TEST_F(ReplaceCallsTest, TheOlderCallsRefusalIsShownByItsCode) {
  KnowAssembly();
  Connection().knownDocuments[kBracket] = "B1";  // the old file shows by its name alone
  const ModelDocPtr frame = Open(kFrame);
  const struct {
    int code;
    const char* text;
  } cases[] = {{0, "Text_397"}, {2, "Text_398"}, {5, "Text_401"}, {7, "Text_403"}, {9, ""}};
  for (const auto& c : cases) {
    frame->UserState().replaceComponentAnswer = c.code;
    EXPECT_FALSE(Older(frame, kFlange)) << c.code;
    ASSERT_FALSE(user_.Shown().empty());
    EXPECT_EQ(user_.Shown().back().text,
              std::string("SW_ReplaceComponent: Text_396 Bracket.sldprt -> Flange.sldprt:"
                          "\r\n\r\n") +
                  c.text)
        << c.code;
    EXPECT_EQ(user_.Shown().back().style & 0xF0, 16);
  }
  EXPECT_EQ(user_.Shown().size(), 5u);
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kBracket);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ReplaceCallsTest, TheNewerCallReplacesTheSelectionAndHandsBackTheAssemblysKey) {
  KnowAssembly();
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  std::string key = "given";
  EXPECT_TRUE(SW_ReplaceComponent2(ObjectRef(frame), kFlange, "Long", true, false, key));
  EXPECT_EQ(ReplaceCalls(frame),
            Lines{"ReplaceComponents(C:\\Work\\Flange.sldprt, Long, True, False)"});
  // All instances of the file beside the selected one go with it.
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kFlange);
  EXPECT_EQ(FileOf(frame, "Bracket-2"), kFlange);
  EXPECT_EQ(ConfigOf(frame, "Bracket-2"), "Long");
  EXPECT_EQ(key, "AC1");
  EXPECT_EQ(calls, Lines{"UpDateCompNames C:\\Work\\Frame.sldasm C:\\Work\\Flange.sldprt"});
}

TEST_F(ReplaceCallsTest, TheNewerCallWithoutRenamingOrSelection) {
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  std::string key = "given";
  // Unknown to Norvane: no key and no renaming.
  EXPECT_TRUE(SW_ReplaceComponent2(ObjectRef(frame), kFlange, "", false, true, key));
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kBracket);
  EXPECT_EQ(FileOf(frame, "Bracket-2"), kFlange);
  EXPECT_EQ(key, "given");
  // Known, but Norvane does not rename after records for it.
  KnowAssembly();
  Connection().browserNameUpdateKeys.clear();
  EXPECT_TRUE(SW_ReplaceComponent2(ObjectRef(frame), kPlate, "", false, true, key));
  EXPECT_EQ(key, "AC1");
  EXPECT_TRUE(calls.empty());
  // Nothing selected: the CAD call answers false, and nothing is shown.
  frame->UserState().selection.items.clear();
  EXPECT_FALSE(SW_ReplaceComponent2(ObjectRef(frame), kFlange, "", false, true, key));
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(ReplaceCallsTest, AnErrorInTheRenamingKeepsTheReplacementsResult) {
  KnowAssembly();
  nrvtest::RestoreOnExit restore{nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName};
  nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName = nullptr;  // raises 438
  const ModelDocPtr frame = Open(kFrame);
  EXPECT_TRUE(Older(frame, kFlange));
  EXPECT_EQ(Errors("mdlswCompFuncs.SW_ReplaceComponent"), 1u);
}

TEST_F(ReplaceCallsTest, TheSessionMembersReachBothCalls) {
  nrvsw::InstallCompFuncs();
  KnowAssembly();
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  nrvsw::clsISldWorks4EDM& session = *nrvsw::gSldWorks4EDM;
  EXPECT_TRUE(session.ReplaceComponent2(ObjectRef(frame), kPlate, "", false, false, ""));
  session.ReplaceComponent(ObjectRef(frame), ComponentOf(frame, "Bracket-1"), kFlange, "");
  EXPECT_EQ(FileOf(frame, "Bracket-2"), kPlate);
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kFlange);
}

}  // namespace
}  // namespace nrvtest

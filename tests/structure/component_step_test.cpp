// The component step: the order of the renaming, the structure rows, the load rules and the
// clean-up of what the step loaded.
#include <gtest/gtest.h>

#include "structure/traversal_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::kTraverseCompNamesUpDate;
using nrvsw::kTraverseExportStructure;
using Strings = std::vector<std::string>;
namespace suppression = platform::sldworks::model::suppression;

// Each line gives the component's path below the root, its file, its configuration and its key.
// Renaming works per component, not per file: Bracket.sldprt appears three times. SubFrame-1
// follows its own children and Frame-1 comes last, while Machine itself has no line.
TEST_F(TraversalTest, ComponentsAreRenamedChildrenFirstAndTheRootIsNot) {
  const auto machine = Open(kMachine);
  EXPECT_TRUE(Walk(kTraverseCompNamesUpDate, machine, kMachine));
  EXPECT_EQ(
      renamed,
      (Strings{
          "Frame-1/Bracket-1|C:\\Work\\Bracket.sldprt|Default|KB-Default",
          "Frame-1/Bracket-2|C:\\Work\\Bracket.sldprt|Long|KB-Long",
          "Frame-1/SubFrame-1/Bracket-1|C:\\Work\\Bracket.sldprt|Long|KB-Long",
          "Frame-1/SubFrame-1/BracketDerived-1|C:\\Work\\BracketDerived.sldprt|Default|KD-Default",
          "Frame-1/SubFrame-1|C:\\Work\\SubFrame.sldasm|Default|KS-Default",
          "Frame-1|C:\\Work\\Frame.sldasm|Default|KF-Default"}));
}

TEST_F(TraversalTest, OnlyComponentsOfTheNamedFileAreRenamed) {
  const auto machine = Open(kMachine);
  // The filter limits the renaming, not the descent: the third Bracket sits inside SubFrame, and
  // is reached although Frame and SubFrame are not renamed.
  walk.CompFileName = kBracket;
  EXPECT_TRUE(Walk(kTraverseCompNamesUpDate, machine, kMachine));
  EXPECT_EQ(renamed.size(), 3u);
  // A miss yields npos, the highest size_t value. Two misses add up to the same wrapped value as 2
  // * npos, so the check fails just when neither instance suffix is found. The backslash before
  // Bracket keeps BracketDerived from matching.
  for (const auto& line : renamed)
    EXPECT_NE(line.find("-1|C:\\Work\\Bracket.sldprt|") + line.find("-2|C:\\Work\\Bracket.sldprt|"),
              2 * std::string::npos)
        << line;
}

TEST_F(TraversalTest, AChildWithoutAConfigurationRecordIsNeitherRenamedNorDescendedInto) {
  // Takes away the record of SubFrame's configuration. Its line and those of its two children
  // disappear, the two brackets beside it are still renamed, and the walk still succeeds.
  Connection().knownConfigs.erase("KS|Default");
  const auto frame = Open(kFrame);
  EXPECT_TRUE(Walk(kTraverseCompNamesUpDate, frame, kFrame));
  EXPECT_EQ(renamed, (Strings{"Bracket-1|C:\\Work\\Bracket.sldprt|Default|KB-Default",
                              "Bracket-2|C:\\Work\\Bracket.sldprt|Long|KB-Long"}));
}

TEST_F(TraversalTest, TheStructureOfTheDeepestAssemblyIsExportedFirst) {
  const auto machine = Open(kMachine);
  // Machine is level 1 and Frame level 2, so SubFrame gets a row in Frame's structure but no
  // export of its own.
  walk.TraverseStopLevel = 2;
  EXPECT_TRUE(Walk(kTraverseExportStructure, machine, kMachine, "", 40));
  ASSERT_EQ(exported.size(), 2u);
  // The first row describes the assembly and has no quantity; child rows carry one before the
  // configuration. Bracket takes two rows in Frame because its two instances use different
  // configurations.
  EXPECT_EQ(exported[1], (Strings{"C:\\Work\\Machine.sldasm|KM-Default|Machine|Default",
                                  "C:\\Work\\Frame.sldasm|KF-Default|Frame|1|Default"}));
  EXPECT_EQ(exported[0], (Strings{"C:\\Work\\Frame.sldasm|KF-Default|Frame|Default",
                                  "C:\\Work\\Bracket.sldprt|KB-Default|Bracket|1|Default",
                                  "C:\\Work\\Bracket.sldprt|KB-Long|Bracket|1|Long",
                                  "C:\\Work\\SubFrame.sldasm|KS-Default|SubFrame|1|Default"}));
}

// Rows are merged by file and configuration: two Brackets, both in Default, give one row with
// quantity 2. With the assembly's own row that makes two rows.
TEST_F(TraversalTest, RepeatedInstancesCountInOneRow) {
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"Bracket-1", kBracket}, {"Bracket-2", kBracket}});
  Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
  const auto rig = Open("C:\\Work\\Rig.sldasm");
  step.TraverseDown = false;
  EXPECT_TRUE(Walk(kTraverseExportStructure, rig, "C:\\Work\\Rig.sldasm", "", 40));
  ASSERT_EQ(exported.size(), 1u);
  EXPECT_EQ(exported[0][1], "C:\\Work\\Bracket.sldprt|KB-Default|Bracket|2|Default");
  EXPECT_EQ(exported[0].size(), 2u);
}

// Both flags end up set, so the suppressed child was passed over and the walk went on to the
// lightweight one, which made the step fail before anything was exported.
TEST_F(TraversalTest, NeverLoadSkipsASuppressedChildAndFailsOnALightweightOne) {
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"Bracket-1", kBracket, suppression::kSuppressed},
                                         {"SubFrame-1", kSubFrame, suppression::kLightweight}});
  Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
  const auto rig = Open("C:\\Work\\Rig.sldasm");
  EXPECT_FALSE(Walk(kTraverseExportStructure, rig, "C:\\Work\\Rig.sldasm", "", 40));
  EXPECT_TRUE(exported.empty()) << "the step ends before its export";
  EXPECT_TRUE(walk.AnySuppressedCompFound);
  EXPECT_TRUE(walk.AnyLightweightCompFound);
}

// Both load modes must resolve the lightweight child to read its row and then undo it: the
// component is lightweight again, and the file opened for it is closed.
TEST_F(TraversalTest, AResolvedChildIsSetBackAndAnOpenedFileClosedAgain) {
  for (const std::int32_t loadMode : {4, 0}) {
    WriteAssembly("C:\\Work\\Rig.sldasm", {{"SubFrame-1", kSubFrame, suppression::kLightweight}});
    Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
    const auto rig = Open("C:\\Work\\Rig.sldasm");
    exported.clear();
    quit.clear();
    walk.TraverseStopLevel = 1;
    EXPECT_TRUE(Walk(kTraverseExportStructure, rig, "C:\\Work\\Rig.sldasm", "", loadMode));
    ASSERT_EQ(exported.size(), 1u) << loadMode;
    EXPECT_EQ(exported[0][1], "C:\\Work\\SubFrame.sldasm|KS-Default|SubFrame|1|Default");
    EXPECT_EQ(rig->Model().configurations[0].components[0].suppression, suppression::kLightweight)
        << loadMode;
    EXPECT_EQ(quit, (Strings{kSubFrame})) << loadMode;
    // The next round writes the same path again. Closing the assembly makes that round open the
    // new file instead of meeting the document still open.
    app->CloseDoc("C:\\Work\\Rig.sldasm");
  }
}

}  // namespace
}  // namespace nrvtest

namespace nrvtest {
namespace {

TEST_F(TraversalTest, TheStepLogsItsEntryEachChildAndItsSummary) {
  const auto rig = Open(kFrame);
  // Stopping at level 1 keeps the step from running for SubFrame, hence a single entry record.
  walk.TraverseStopLevel = 1;
  EXPECT_TRUE(Walk(nrvsw::kTraverseExportStructure, rig, kFrame, "", 40));
  const auto entries = Logged("mdlswTraversals.TraverseComponent[begin ->]");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0],
            "SaveAs=False\r\nExportStructure=True\r\nCompNamesUpDate=False\r\n"
            "UpDateFeatureNames=False\r\nRectifyRefs=False\r\nTraverseDown=True\r\nLevel=1\r\n"
            "TraverseStopLevel=1\r\nTraverseOptions=0\r\nIdentifyByFileSaveDateMode=0\r\n"
            "SaveAsMode=0\r\nComponentLoadMode=40\r\nAnyReferencedNotOpen=False\r\n"
            "AnyLightweightCompFound=False\r\nAnySuppressedCompFound=False");
  const auto lines = Logged("mdlswTraversals.TraverseComponent");
  ASSERT_FALSE(lines.empty());
  // The second number is the highest child index, not the count: Frame has three children, so the
  // first is logged as 0/2.
  EXPECT_EQ(lines[0],
            "Child(0/2)=\"Bracket\"\r\nChildFullFileName=\"C:\\Work\\Bracket.sldprt\"\r\n"
            "ChildConfig=\"Default\"\r\nChildIsLoaded=True");
  // The summary comes after the child lines. The parent component name is empty because the step
  // ran for the root.
  EXPECT_EQ(lines.back(),
            "DocStruct-Traverse\r\nLevel=1\r\nParentCompName=\"\"\r\nShortFileName=\"Frame\"\r\n"
            "FullFileName=\"C:\\Work\\Frame.sldasm\"\r\nParentConfig=\"Default\"\r\n");
}

}  // namespace
}  // namespace nrvtest

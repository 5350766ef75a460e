// The assembly entry: finding the assembly, the configuration walked and shown again afterwards.
#include <gtest/gtest.h>

#include "platform/sldworks/FailureInjection.h"
#include "structure/traversal_fixture.h"
#include "support/named_args_double.h"
#include "support/property_and_component_args.h"

namespace nrvtest {
namespace {

using nrvsw::kTraverseCompNamesUpDate;

// Drives the assembly walk through the fixture's Walk and checks which configuration is shown
// during and after it, and what is handed back in lastConfig and lastFile. Refused walks are
// recognised by a False answer together with a message box, a log entry or an empty list of
// renamed components. The small helper reads the active configuration from the document's model,
// so the tests compare SolidWorks' state and not the walk's own report.
std::string ActiveConfig(const std::shared_ptr<platform::sldworks::ModelDoc2>& doc) {
  return doc->Model().activeConfiguration;
}

TEST_F(TraversalTest, AnAssemblyThatIsNotOpenIsReportedAndStaysClosed) {
  EXPECT_FALSE(Walk(kTraverseCompNamesUpDate, nullptr, kFrame));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("Text_460"), std::string::npos);
  // The mask keeps only the second hex digit of the style, so 48 (0x30) is compared without regard
  // to the lowest digit.
  EXPECT_EQ(user_.Shown()[0].style & 0xF0, 48);
  EXPECT_FALSE(IsOpen(kFrame));
}

TEST_F(TraversalTest, TheActiveConfigurationIsWalkedWhenNoneIsNamed) {
  const auto frame = Open(kFrame);
  EXPECT_TRUE(Walk(kTraverseCompNamesUpDate, frame));
  EXPECT_EQ(lastConfig, "Default");
  EXPECT_EQ(lastFile, kFrame) << "the document's path is handed back";
}

TEST_F(TraversalTest, ANamedConfigurationIsShownForTheWalkAndTheFormerOneAgainAfterwards) {
  const auto frame = Open(kFrame);
  std::vector<std::string> activeWhileRenaming;
  // The fixture's own double is copied first because the next assignment replaces it; the new one
  // records the state and passes the call on.
  auto rename = nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName;
  nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName =
      NamedArgsDouble<SingleCompNameArgs>([&](SingleCompNameArgs& a) {
        activeWhileRenaming.push_back(ActiveConfig(frame) + "/" + a.TopLevelAssyRefdConfig);
        return a.PassTo(rename);
      });
  EXPECT_TRUE(Walk(kTraverseCompNamesUpDate, frame, kFrame, "Light"));
  ASSERT_FALSE(activeWhileRenaming.empty());
  // The first half is what the document shows, the second what the walk passes down; both must
  // already be the named configuration at the first rename.
  EXPECT_EQ(activeWhileRenaming.front(), "Light/Light");
  EXPECT_EQ(ActiveConfig(frame), "Default");
  // The name handed back is the restored configuration, not the one walked.
  EXPECT_EQ(lastConfig, "Default");
}

TEST_F(TraversalTest, AConfigurationThatCannotBeShownIsNotWalked) {
  const auto frame = Open(kFrame);
  EXPECT_FALSE(Walk(kTraverseCompNamesUpDate, frame, kFrame, "Missing"));
  // No component was touched, so the walk gave up before renaming and did not fall back to the
  // active configuration.
  EXPECT_TRUE(renamed.empty());
  EXPECT_EQ(lastConfig, "Default");
}

TEST_F(TraversalTest, TheFormerConfigurationIsShownAgainAfterAnError) {
  const auto frame = Open(kFrame);
  platform::sldworks::InjectFailure({nullptr, "", "GetRootComponent3", 5, 1});
  // The raised error does not reach the caller: the walk answers False, leaves one error entry,
  // and Default is shown at the end.
  EXPECT_FALSE(Walk(kTraverseCompNamesUpDate, frame, kFrame, "Light"));
  EXPECT_EQ(Errors("mdlswTraversals.TraverseAssembly"), 1u);
  EXPECT_EQ(ActiveConfig(frame), "Default");
  EXPECT_EQ(lastConfig, "Default");
}

TEST_F(TraversalTest, NoWalkBelowMainVersion5) {
  // 4 is the highest main version below the limit of 5.
  nrvsw::ThisApp->SetEDM_MainVersion(4);
  const auto frame = Open(kFrame);
  EXPECT_FALSE(Walk(nrvsw::kTraverseSaveAs, frame, kFrame));
  EXPECT_EQ(lastFile, kFrame);
  // The path is handed back all the same, but the log shows that no component was entered.
  EXPECT_TRUE(Logged("mdlswTraversals.TraverseComponent[begin ->]").empty());
}

}  // namespace
}  // namespace nrvtest

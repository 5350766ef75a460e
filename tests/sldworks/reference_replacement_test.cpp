// The application's replacement of a referenced document in a closed file: components, feature
// parents and drawing views are pointed at the new file; an open file is refused.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/SldWorks.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::ObjectRef;

// Calls ReplaceReferencedDocument on files in a temporary workspace and then parses those files
// from disk to see which references they name. The application is reached by member name, as an
// automation client would reach it. Success is judged by both the Boolean answer and the stored
// file, since a refused call must leave the references as they were.
constexpr const char* kBracket = "C:\\Work\\Bracket.sldprt";
constexpr const char* kNew = "C:\\Vault\\B-9.sldprt";

class ReferenceReplacementTest : public ::testing::Test {
 protected:
  ReferenceReplacementTest() {
    for (const char* name : {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm"})
      ws.WriteFile(std::string("C:\\Work\\") + name, nrvtest::ReadSldWorksFixture(name));
  }
  // The new reference is fixed to kNew, so a test that needs another target has to make the call
  // itself.
  bool Replace(const std::string& file, const std::string& oldRef = kBracket) {
    return CBool(
        CallMethod(ObjectRef(app), "ReplaceReferencedDocument", file, oldRef, std::string(kNew)));
  }
  // Parses the file as it stands on disk at the moment of the call, independent of what the
  // application holds in memory.
  model::Document Read(const std::string& file) const {
    return model::ParseDocument(ws.ReadFile(file));
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=mueller\n"};
  std::shared_ptr<SldWorks> app = SldWorks::Create();
};

TEST_F(ReferenceReplacementTest, ComponentsAndFeatureParentsOfAClosedFilePointAtTheNewFile) {
  EXPECT_TRUE(Replace("C:\\Work\\BracketDerived.sldprt"));
  const model::Document derived = Read("C:\\Work\\BracketDerived.sldprt");
  EXPECT_EQ(derived.features.front().parentFile, kNew);
  // A parent can also sit on a nested feature, so the replacement has to go down into subFeatures
  // and not stop at the top level.
  EXPECT_EQ(derived.features.at(1).subFeatures.at(0).parentFile, kNew);

  EXPECT_TRUE(Replace("C:\\Work\\SubFrame.sldasm"));
  const model::Document subFrame = Read("C:\\Work\\SubFrame.sldasm");
  for (const auto& c : subFrame.configurations.front().components) {
    // rfind from position 0 is a starts-with test. The hyphen matters: "Bracket-1" matches,
    // "BracketDerived-1" does not.
    if (c.name.rfind("Bracket-", 0) == 0) {
      EXPECT_EQ(c.file, kNew);
    }
  }
}

// Replacements one after the other in one file build on each other, and a file changed by someone
// else in between is read as it now stands.
TEST_F(ReferenceReplacementTest, SuccessiveReplacementsInOneFileKeepEachOtherAndSeeOutsideChanges) {
  const std::string subFrame = "C:\\Work\\SubFrame.sldasm";
  const std::string derivedNew = "C:\\Vault\\D-7.sldprt";
  ASSERT_TRUE(Replace(subFrame));
  ASSERT_TRUE(CBool(CallMethod(ObjectRef(app), "ReplaceReferencedDocument", subFrame,
                               std::string("C:\\Work\\BracketDerived.sldprt"), derivedNew)));
  // Reads the file anew on each call and gives the first component with the prefix, or an empty
  // text if there is none.
  const auto fileOf = [&](const std::string& prefix) {
    const model::Document doc = Read(subFrame);
    for (const auto& c : doc.configurations.front().components)
      if (c.name.rfind(prefix, 0) == 0) return c.file;
    return std::string();
  };
  // Both targets are there, so the second replacement was written on top of the first and not from
  // the file's earlier content.
  EXPECT_EQ(fileOf("Bracket-"), kNew);
  EXPECT_EQ(fileOf("BracketDerived-"), derivedNew);
  EXPECT_FALSE(Replace(subFrame));  // nothing names the old file any more

  // Puts the fixture back behind the application's back. Had the application worked from
  // remembered content, no old reference would be found and the next call would answer False.
  ws.WriteFile(subFrame, nrvtest::ReadSldWorksFixture("SubFrame.sldasm"));
  EXPECT_TRUE(Replace(subFrame));
  EXPECT_EQ(fileOf("Bracket-"), kNew);
  // The fixture's own path is back, so nothing of the earlier D-7 replacement was carried over.
  EXPECT_EQ(fileOf("BracketDerived-"), "C:\\Work\\BracketDerived.sldprt");
}

TEST_F(ReferenceReplacementTest, AnOpenMissingOrUnrelatedFileIsRefused) {
  int errors = 0, warnings = 0;
  app->OpenDoc6("C:\\Work\\BracketDerived.sldprt", 1, 0, "", errors, warnings);
  EXPECT_FALSE(Replace("C:\\Work\\BracketDerived.sldprt"));
  // The refusal left the file on disk untouched.
  EXPECT_EQ(Read("C:\\Work\\BracketDerived.sldprt").features.front().parentFile, kBracket);
  EXPECT_FALSE(Replace("C:\\Work\\Missing.sldasm"));
  // This file exists and is closed; it is refused only because nothing in it names Other.sldprt.
  EXPECT_FALSE(Replace("C:\\Work\\SubFrame.sldasm", "C:\\Work\\Other.sldprt"));
}

}  // namespace

/*
 * Drives SetComponentSuppression and GetComponentInfo on components of assemblies opened through
 * the fixture. The suppression tests compare the returned state with the boxes shown and the
 * errors logged; the info tests compare the filled record, with and without a seed. Failures are
 * injected by member name before the call under test, which lets a test show that a member was not
 * called or that its failure stays confined to one field.
 */
#include <gtest/gtest.h>

#include "components/components_fixture.h"
#include "platform/sldworks/FailureInjection.h"

namespace nrvtest {
namespace {

using nrvsw::GetComponentInfo;
using nrvsw::SetComponentSuppression;
using nrvsw::swComponentInfo;
namespace suppression = platform::sldworks::model::suppression;

class SuppressionAndInfoTest : public ComponentsTest {
 protected:
  static constexpr const char* kRig = "C:\\Work\\Rig.sldasm";
  // Both components start suppressed, so a request for kFullyResolved is a real change for either
  // of them.
  SuppressionAndInfoTest() {
    // Ghost's file is missing: it cannot be resolved.
    WriteAssembly(kRig, {{"Ghost-1", "C:\\Work\\Ghost.sldprt", suppression::kSuppressed},
                         {"Bracket-4", kBracket, suppression::kSuppressed}});
  }
};

TEST_F(SuppressionAndInfoTest, ChangesTheStateAndAnswersTheStateReadBack) {
  const ModelDocPtr rig = Open(kRig);
  EXPECT_EQ(SetComponentSuppression(ComponentOf(rig, "Bracket-4"), suppression::kFullyResolved),
            suppression::kFullyResolved);
  // A null component answers 0, and the check below shows that it raises no message box either.
  EXPECT_EQ(SetComponentSuppression(nullptr, suppression::kFullyResolved), 0);
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SuppressionAndInfoTest, TheStateTheComponentHasIsNotAskedFor) {
  const ModelDocPtr rig = Open(kRig);
  // Works as a trap: a call to SetSuppression2 would now fail, so the error count of zero below
  // shows that the request for the current state never reached it.
  platform::sldworks::InjectFailure({nullptr, "", "SetSuppression2", 5, -1});
  EXPECT_EQ(SetComponentSuppression(ComponentOf(rig, "Ghost-1"), suppression::kSuppressed),
            suppression::kSuppressed);
  EXPECT_EQ(Errors("mdlswCompFuncs.SetComponentSuppression"), 0u);
}

TEST_F(SuppressionAndInfoTest, ARefusedChangeIsShownAndTheOldStateComesBack) {
  const ModelDocPtr rig = Open(kRig);
  // The return value is the state the component is left in, not the one requested, so a caller
  // detects the refusal by comparing the two.
  EXPECT_EQ(SetComponentSuppression(ComponentOf(rig, "Ghost-1"), suppression::kFullyResolved),
            suppression::kSuppressed);
  ASSERT_EQ(user_.Shown().size(), 1u);
  const auto& box = user_.Shown().front();
  EXPECT_EQ(box.text,
            "SetComponentSuppression: Text_403 Ghost-1 [C:\\Work\\Ghost.sldprt]:\r\n\r\nText_406");
  // Only bits 4 to 7 of the style are compared, so a change in the lower bits does not fail this
  // test.
  EXPECT_EQ(box.style & 0xF0, 16);
}

TEST_F(SuppressionAndInfoTest, DescribesAComponent) {
  const ModelDocPtr machine = Open(kMachine);
  const swComponentInfo info =
      GetComponentInfo(ComponentOf(machine, "Frame-1/Bracket-2"), kMachine, false, false);
  EXPECT_EQ(info.TopDocument, kMachine);
  EXPECT_EQ(info.FullFileName, kBracket);
  // The full name is taken apart into three fields: "Frame-1/Bracket-2" gives the path "Frame-1/"
  // with its slash kept, the name "Bracket" and the instance "2".
  EXPECT_EQ(info.FullName, "Frame-1/Bracket-2");
  EXPECT_EQ(info.CustomName, "Bracket");
  EXPECT_EQ(info.CompPath, "Frame-1/");
  EXPECT_EQ(info.Instance, "2");
  // Each level is written as component@owning document without extension: Frame-1 sits in Machine,
  // Bracket-2 in Frame.
  EXPECT_EQ(info.SelectID, "Frame-1@Machine/Bracket-2@Frame");
  EXPECT_EQ(info.ReferencedConfiguration, "Long");
  EXPECT_EQ(info.Suppression, suppression::kFullyResolved);
  EXPECT_EQ(info.Visibility, 1);

  // A component directly under the assembly has an empty CompPath. With no top document passed and
  // the last flag set, SelectID stays empty as well.
  const swComponentInfo first = GetComponentInfo(ComponentOf(machine, "Frame-1"), "", false, true);
  EXPECT_EQ(first.CustomName, "Frame");
  EXPECT_EQ(first.CompPath, "");
  EXPECT_EQ(first.Instance, "1");
  EXPECT_EQ(first.TopDocument, "");
  EXPECT_EQ(first.SelectID, "");
}

TEST_F(SuppressionAndInfoTest, ASeedKeepsWhatIsNotRead) {
  const ModelDocPtr machine = Open(kMachine);
  const ObjectRef frame = ComponentOf(machine, "Frame-1");
  swComponentInfo seed;
  seed.FullName = "Old-9";
  seed.Suppression = 4;
  seed.Visibility = 0;
  seed.ExternalReferenceName = "ref";
  seed.ParentDoc = "C:\\Work\\Parent.sldasm";
  seed.ExternalFileReferences = Variant("files");

  // With both flags true the names and states stay as seeded, and even the top document passed in
  // is not stored.
  const swComponentInfo untouched = GetComponentInfo(frame, kMachine, true, true, seed);
  EXPECT_EQ(untouched.FullName, "Old-9");
  EXPECT_EQ(untouched.Suppression, 4);
  EXPECT_EQ(untouched.TopDocument, "");

  // The first flag now lets the names be read while the second still holds back the states:
  // FullName turns from "Old-9" into "Frame-1", but Suppression stays 4. The reference fields also
  // survive from the seed.
  const swComponentInfo names = GetComponentInfo(frame, kMachine, false, true, seed);
  EXPECT_EQ(names.FullName, "Frame-1");
  EXPECT_EQ(names.Suppression, 4);
  EXPECT_EQ(names.Visibility, 0);
  EXPECT_EQ(names.ExternalReferenceName, "ref");
  EXPECT_EQ(names.ParentDoc, "C:\\Work\\Parent.sldasm");
  EXPECT_EQ(platform::automation::CStr(names.ExternalFileReferences), "files");

  // A null component does not fall back on the seed: the result is blank, not "Old-9" with state
  // 4.
  const swComponentInfo none = GetComponentInfo(nullptr, kMachine, false, false, seed);
  EXPECT_EQ(none.FullName, "");
  EXPECT_EQ(none.Suppression, 0);
}

TEST_F(SuppressionAndInfoTest, AnUnreadableFieldIsReportedAndTheOthersAreRead) {
  const ModelDocPtr machine = Open(kMachine);
  platform::sldworks::InjectFailure({nullptr, "Component2", "Visible", 5, -1});
  swComponentInfo seed;
  // A value distinct from the 1 and 0 used elsewhere, so finding it afterwards proves that the
  // failed read left the seed's value in place.
  seed.Visibility = 7;
  const swComponentInfo info =
      GetComponentInfo(ComponentOf(machine, "Frame-1"), kMachine, false, false, seed);
  EXPECT_EQ(info.Visibility, 7);
  EXPECT_EQ(info.Suppression, suppression::kFullyResolved);
  EXPECT_EQ(info.ReferencedConfiguration, "Default");
  EXPECT_EQ(Errors("mdlswCompFuncs.GetComponentInfo"), 1u);
  const Lines reports = Logged("mdlswCompFuncs.GetComponentInfo[Error -X-]");
  ASSERT_EQ(reports.size(), 1u);
  // The single report names the field being read when the failure came, which is how a log reader
  // tells it from the fields that succeeded.
  EXPECT_NE(reports.front().find("CurInfoName=\"Visibility\""), std::string::npos)
      << reports.front();
}

}  // namespace
}  // namespace nrvtest

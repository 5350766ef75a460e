// The fault campaigns over the example's three jobs that change what the user keeps: the save of
// the Lift assembly into Norvane as the host's main job runs it, the structure export and the
// property update of the Stand assembly. Every point of the kinds asked (all of them with
// NRV_FAULT_KINDS=all) fails once, in a run of its own, and every run holds: nothing lost, nothing
// corrupted, the failure answered and logged, and the job once more without the fault ends as a
// clean run does.
#include <gtest/gtest.h>

#include <iostream>

#include "faults/fault_campaign.h"

namespace nrvtest::faults {
namespace {

using platform::automation::FaultKind;

const std::set<FaultKind> kEveryKind(platform::automation::kFaultKinds.begin(),
                                     platform::automation::kFaultKinds.end());

void ExpectEveryRunHolds(const CampaignJob& job) {
  const CampaignResult result = RunCampaign(job, KindsToTry(kEveryKind));
  std::cout << result.Table();
  EXPECT_TRUE(result.cleanFindings.empty());
  EXPECT_FALSE(result.tried.empty());
  for (const PointResult* notHeld : result.NotHeld())
    ADD_FAILURE() << platform::automation::FaultKindName(notHeld->point.kind) << " #" << notHeld->point.ordinal << " "
                  << notHeld->point.name << "\n" << notHeld->transcript;
}

TEST(FaultCampaign, TheSaveOfTheExampleAssemblyIntoNorvane) {
  ExpectEveryRunHolds({"save C:\\Work\\Example\\Lift.sldasm", {}, true, "8", "C:\\Work\\Example\\Lift.sldasm"});
}

TEST(FaultCampaign, TheStructureExport) {
  ExpectEveryRunHolds({"DOCSTRUCTURETONORVANE C:\\Work\\Example\\Stand.sldasm", {}, false, "DOCSTRUCTURETONORVANE",
                       "C:\\Work\\Example\\Stand.sldasm"});
}

TEST(FaultCampaign, ThePropertyUpdate) {
  ExpectEveryRunHolds({"ORXDUPDATEPROPS C:\\Work\\Example\\Stand.sldasm",
                       {"field 1010 SHORT_DESC Gestell extra hoch"},
                       false,
                       "ORXDUPDATEPROPS",
                       "C:\\Work\\Example\\Stand.sldasm"});
}

}  // namespace
}  // namespace nrvtest::faults

// The fault campaigns over the example's three jobs that change what the user keeps: the save of
// the Lift assembly into Norvane as the host's main job runs it, the structure export and the
// property update of the Stand assembly. Every point of the kinds tried fails once, in a run of
// its own, and every run holds: nothing lost, nothing corrupted, the failure answered and logged,
// and the job once more without the fault ends as a clean run does; or it does what the system's
// rules ask for at that point (the allowed findings below, each with why).
//
// By default each campaign tries the kinds that fit the suite's time; NRV_FAULT_KINDS=all tries
// every point of every kind (the save alone has some 650 points that can fail: most of an hour),
// NRV_FAULT_KINDS="disk write,Norvane call" the kinds named; NRV_FAULT_DISTINCT=1 only the first
// point of each member, function or file, NRV_FAULT_ONLY=N only the points numbered N, and
// NRV_FAULT_LIST=1 prints every point the clean run passed.
#include <gtest/gtest.h>

#include <iostream>

#include "faults/fault_campaign.h"

namespace nrvtest::faults {
namespace {

using platform::automation::FaultKind;

constexpr const char* kLift = "C:\\Work\\Example\\Lift.sldasm";
constexpr const char* kStand = "C:\\Work\\Example\\Stand.sldasm";

// Norvane's answers that the export and the update go on without.
const std::vector<AllowedFinding> kNorvaneAnswersGoneWithout = {
    {FaultKind::NorvaneExpression, "$_NRVHVER", "the log does not name the failure",
     "a failed test of the callback object is silent; the add-in connects again and goes on"},
    {FaultKind::NorvaneExpression, "GetConfigORXKEY", "lacks: record",
     "a configuration whose record Norvane does not name is skipped without a message"},
    {FaultKind::NorvaneCall, "UpdateUserDateAndName", "lacks: record",
     "the update of the record's user and date is not checked"},
    {FaultKind::NorvaneCall, "DocumentStructureEnd", "lacks: record",
     "the end of a structure import is sent unchecked; the structure then counts as exported for the session"},
};

void ExpectEveryRunHolds(const CampaignJob& job, const std::set<FaultKind>& defaults,
                         const std::vector<AllowedFinding>& allowed) {
  const CampaignResult result = RunCampaign(job, KindsToTry(defaults), allowed);
  std::cout << result.Table();
  EXPECT_TRUE(result.cleanFindings.empty());
  EXPECT_FALSE(result.tried.empty());
  for (const PointResult* notHeld : result.NotHeld())
    ADD_FAILURE() << platform::automation::FaultKindName(notHeld->point.kind) << " #" << notHeld->point.ordinal << " "
                  << notHeld->point.name << "\n" << notHeld->transcript;
}

TEST(FaultCampaign, TheSaveOfTheExampleAssemblyIntoNorvane) {
  std::vector<AllowedFinding> allowed = kNorvaneAnswersGoneWithout;
  allowed.insert(allowed.end(), {
      {FaultKind::DiskWrite, "", "lacks: file",
       "a save that SolidWorks fails after the save-as is logged and the run goes on; a reference that could not "
       "be replaced is reported with -X-> and replaced by the next run"},
      {FaultKind::DiskWrite, "", "lacks: record",
       "the structure follows the references that could be replaced"},
  });
  ExpectEveryRunHolds({std::string("save ") + kLift, {}, true, "8", kLift},
                      {FaultKind::DiskWrite, FaultKind::DiskRename, FaultKind::DiskCopy, FaultKind::DiskDelete},
                      allowed);
}

TEST(FaultCampaign, TheStructureExport) {
  ExpectEveryRunHolds({std::string("DOCSTRUCTURETONORVANE ") + kStand, {}, false, "DOCSTRUCTURETONORVANE", kStand},
                      {platform::automation::kFaultKinds.begin(), platform::automation::kFaultKinds.end()},
                      kNorvaneAnswersGoneWithout);
}

TEST(FaultCampaign, ThePropertyUpdate) {
  std::vector<AllowedFinding> allowed = kNorvaneAnswersGoneWithout;
  allowed.insert(allowed.end(), {
      {FaultKind::SolidWorksMember, "AddCustomInfo3", "answered success, but lacks: file",
       "a property that SolidWorks refuses is logged and the update goes on with the next"},
  });
  ExpectEveryRunHolds({std::string("ORXDUPDATEPROPS ") + kStand,
                       {"field 1010 SHORT_DESC Gestell extra hoch"},
                       false,
                       "ORXDUPDATEPROPS",
                       kStand},
                      {FaultKind::SolidWorksMember, FaultKind::DiskWrite, FaultKind::DiskRename, FaultKind::DiskCopy,
                       FaultKind::DiskDelete},
                      allowed);
}

}  // namespace
}  // namespace nrvtest::faults

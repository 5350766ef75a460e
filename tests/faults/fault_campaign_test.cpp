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
    {FaultKind::NorvaneExpression, "$_NRVHVER", "lacks: record",
     "a failed test of the callback object drops it for the session; the add-in goes on by DDE, and a structure "
     "that this Norvane does not take by DDE is not sent"},
    {FaultKind::NorvaneExpression, "GetConfigORXKEY", "lacks: record",
     "a configuration whose record Norvane does not name is skipped without a message"},
    {FaultKind::NorvaneExpression, "GetConfigORXKEY", "lacks: file",
     "a configuration whose record Norvane does not name is skipped without a message"},
    {FaultKind::NorvaneCall, "UpdateUserDateAndName", "lacks: record",
     "the update of the record's user and date is not checked"},
    {FaultKind::NorvaneCall, "DocumentStructureEnd", "lacks: record",
     "the end of a structure import is sent unchecked; the structure then counts as exported for the session"},
};

void ExpectEveryRunHolds(const CampaignJob& job, const std::set<FaultKind>& defaults,
                         const std::vector<AllowedFinding>& allowed, const std::vector<KeptPoint>& kept = {}) {
  const CampaignResult result = RunCampaign(job, KindsToTry(defaults), allowed, kept);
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
                      allowed,
                      {// The save-as of a new record's part raises: its record was left without a file.
                       {FaultKind::SolidWorksMember, "SaveAs4", "PartDoc"}});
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
      {FaultKind::NorvaneExpression, "#(IDENT)", "answered success, but lacks: file",
       "a field that Norvane refuses to read is reported and reads as empty; the update goes on"},
      {FaultKind::NorvaneExpression, "#(SHORT_DESC)", "answered success, but lacks: file",
       "a field that Norvane refuses to read is reported and reads as empty; the update goes on"},
      {FaultKind::NorvaneExpression, "UpDatePropertiesOfAllConfigs", "lacks: file",
       "a configuration value that Norvane refuses reads as empty, which counts as not set: only the active "
       "configuration is updated"},
      // The save at the end of the update passes the structure to Norvane from its save event,
      // which does not use the transfer's result.
      {FaultKind::NorvaneExpression, "UpDatePropertiesOfAllConfigs", "lacks: record",
       "the structure transfer of the save event is not checked; its configuration value reads as empty when refused"},
      {FaultKind::NorvaneExpression, "AutomaticStructureTransfer", "lacks: record",
       "a configuration value that Norvane refuses reads as empty, which counts as false: the save event passes no "
       "structure"},
      {FaultKind::NorvaneCall, "DocumentStructureStart", "lacks: record",
       "the start of a structure import is sent unchecked, and the save event does not use the transfer's result; "
       "the structure goes again with the next save that changes the document"},
      {FaultKind::NorvaneCall, "DocumentStructureElement", "lacks: record",
       "a refused element fails the import, and the save event does not use the transfer's result; the structure "
       "goes again with the next save that changes the document"},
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

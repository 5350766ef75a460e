// The fault campaigns over the example's three jobs that change what the user keeps: the save of
// the Lift assembly into Norvane as the host's main job runs it, the structure export and the
// property update of the Stand assembly. Every failable point fails once, in a run of its own
// forked from the clean job at that point, and every run holds: a run that answered success left
// exactly the result written down in tests/faults/expected/; one that answered failure left
// every original as it was, no record beyond those of the clean result or twice, none without
// its file unless the report and an error line of the log name it, nothing half written; the
// log names the failing call; and the job once more without the fault leaves the clean result
// exactly. A finding the system's rules ask for at a point stands below with its point, its
// exact text and the rule; the findings that do not hold yet are written down in
// tests/faults/expected/NAME.not-held.txt, and the campaign fails on any other.
//
// NRV_FAULT_KINDS="disk write,Norvane call" tries only the kinds named, NRV_FAULT_ONLY=N (or
// N,M,...) only the points so numbered, NRV_FAULT_AGAIN=1 adds a run failing again when retried
// at each point, NRV_FAULT_GONE=SolidWorks (or Norvane, or both) a run with that host gone from
// each of its points on, NRV_FAULT_SHARD=K/N shares the runs among N
// processes, NRV_FAULT_LIST=1 prints every point the clean job passed, and
// NRV_FAULT_WRITE_EXPECTED=1 writes the clean job's result down as the expected one.
#include <gtest/gtest.h>

#include <iostream>

#include "faults/fault_campaign.h"

namespace nrvtest::faults {
namespace {

using platform::automation::FaultKind;

constexpr const char* kLift = "C:\\Work\\Example\\Lift.sldasm";
constexpr const char* kStand = "C:\\Work\\Example\\Stand.sldasm";

// The add-in tests its callback object with this expression before it calls Norvane; a failed
// test is silent by the rules: the add-in asks for a new callback object and goes on.
const AllowedFinding kSilentCallbackTest = {{FaultKind::NorvaneExpression, "$_NRVHVER", "", -1},
                                            "the log does not name the failure",
                                            "a failed test of the callback object is silent; the add-in connects again "
                                            "and goes on"};

void ExpectEveryRunHolds(const CampaignJob& job, const std::vector<AllowedFinding>& allowed,
                         const std::vector<NamedPoint>& kept = {}) {
  const CampaignResult result = RunCampaign(job, allowed, kept);
  std::cout << result.Table();
  EXPECT_TRUE(result.cleanFindings.empty());
  EXPECT_FALSE(result.points.empty());
  for (const PointResult* notHeld : result.NotHeld())
    ADD_FAILURE() << platform::automation::FaultKindName(notHeld->run.point.kind) << " #" << notHeld->run.point.ordinal
                  << " " << RunKindName(notHeld->run.kind) << " " << notHeld->run.point.name << "\n"
                  << notHeld->run.transcript;
}

// Runs of the save kept besides those of every point: a host gone from a point on, and a call
// that fails again when the save retries it.
const std::vector<NamedPoint> kSaveRunsKept = {
    // SolidWorks gone while the save reads the documents' names: the lost server's handling
    // unregisters documents while one is being unregistered (it ended the process).
    {FaultKind::SolidWorksMember, "GetPathName", "AssemblyDoc", 66, RunKind::HostGone},
    {FaultKind::SolidWorksMember, "GetPathName", "DrawingDoc", 25, RunKind::HostGone},
    // SolidWorks gone at the first save-as, Norvane at the first new record.
    {FaultKind::SolidWorksMember, "SaveAs4", "PartDoc", 0, RunKind::HostGone},
    {FaultKind::NorvaneCall, "StartNewModal", "SLDPRT", 0, RunKind::HostGone},
    // A save-as that fails again when the failed saves are resumed, a file that cannot be
    // written twice, a reference that cannot be replaced twice.
    {FaultKind::SolidWorksAnswer, "SaveAs4", "1011.sldprt", 0, RunKind::Again},
    {FaultKind::DiskWrite, "C:\\Work\\Example\\1011.sldprt", "", 0, RunKind::Again},
    {FaultKind::SolidWorksMember, "ReplaceReferencedDocument", "", 0, RunKind::Again},
};

TEST(FaultCampaign, TheSaveOfTheExampleAssemblyIntoNorvane) {
  ExpectEveryRunHolds({std::string("save ") + kLift, "save_lift", {}, true, "8", kLift}, {kSilentCallbackTest},
                      kSaveRunsKept);
}

TEST(FaultCampaign, TheStructureExport) {
  ExpectEveryRunHolds({std::string("DOCSTRUCTURETONORVANE ") + kStand, "structure_stand", {}, false,
                       "DOCSTRUCTURETONORVANE", kStand},
                      {kSilentCallbackTest});
}

TEST(FaultCampaign, ThePropertyUpdate) {
  ExpectEveryRunHolds({std::string("ORXDUPDATEPROPS ") + kStand, "property_stand",
                       {"field 1010 SHORT_DESC Gestell extra hoch"}, false, "ORXDUPDATEPROPS", kStand},
                      {kSilentCallbackTest});
}

}  // namespace
}  // namespace nrvtest::faults

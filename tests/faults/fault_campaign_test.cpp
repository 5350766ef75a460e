// The fault campaigns over the example's three jobs that change what the user keeps: the save of
// the Lift assembly into Norvane as the host's main job runs it, the structure export and the
// property update of the Stand assembly. Every point of the kinds tried fails once, in a run of
// its own, and every run holds: nothing lost, nothing corrupted, the failure answered and logged,
// and the job once more without the fault ends as a clean run does; or it does what the system's
// rules ask for at that point (the allowed findings below, each with why).
//
// By default each campaign tries the kinds that fit the suite's time, without the writes and
// deletes of SolidWorks' own lock files, and the points kept as regression tests;
// NRV_FAULT_KINDS=all tries every point of every kind, the lock files' too (the save alone has
// some 640 points that can fail: ten minutes of three cores in the sanitized build, one minute in
// an optimized one), NRV_FAULT_SHARD=K/N shares them among N processes,
// NRV_FAULT_KINDS="disk write,Norvane call" tries the kinds named; NRV_FAULT_DISTINCT=1 only the
// first point of each member, function or file, NRV_FAULT_ONLY=N (or N,M,...) only the points so
// numbered, and NRV_FAULT_LIST=1 prints every point the clean run passed.
#include <gtest/gtest.h>

#include <iostream>

#include "faults/fault_campaign.h"

namespace nrvtest::faults {
namespace {

using platform::automation::FaultKind;

constexpr const char* kLift = "C:\\Work\\Example\\Lift.sldasm";
constexpr const char* kStand = "C:\\Work\\Example\\Stand.sldasm";

// Norvane's answers that the save, the export and the update go on without: a refused expression
// is reported by the connection and reads as empty, a refused function answers failure.
const std::vector<AllowedFinding> kNorvaneAnswersGoneWithout = {
    {FaultKind::NorvaneExpression, "$_NRVHVER", "the log does not name the failure",
     "a failed test of the callback object is silent; the add-in connects again and goes on"},
    {FaultKind::NorvaneExpression, "GetConfigORXKEY", "lacks:",
     "a configuration whose record Norvane does not name is skipped without a message"},
    {FaultKind::NorvaneExpression, "DTYID:", "lacks:",
     "a configuration value that Norvane refuses reads as empty, which counts as not set"},
    {FaultKind::NorvaneExpression, "DTY:", "lacks:",
     "a configuration value that Norvane refuses reads as empty, which counts as not set"},
    {FaultKind::NorvaneExpression, "#(where db=Folder_All_Document", "lacks: file",
     "a record field that Norvane refuses reads as empty, and the document's properties are written with it"},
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
      // Norvane's values go into the file saved under its record's name after the save-as; the
      // file is complete without them, and the next run finds the record and saves it no more.
      {FaultKind::SolidWorksMember, "CustomInfo2", "lacks: file",
       "a property that SolidWorks refuses is reported and the writer stops or goes on with the next"},
      {FaultKind::SolidWorksMember, "AddCustomInfo3", "lacks: file",
       "a property that SolidWorks refuses is reported and the writer goes on with the next"},
      {FaultKind::SolidWorksMember, "Save3", "lacks: file",
       "the save after the save-as only logs its errors: the file keeps what the save-as wrote"},
      // Norvane's record functions report a refusal themselves and give the save no name: the
      // file is not saved, nothing is filed, the run goes on with the next file.
      {FaultKind::NorvaneCall, "StartNewModal", "lacks:",
       "a refused start of the new record gives no name: the file is not saved and the run goes on"},
      {FaultKind::NorvaneCall, "SaveNewModalNoDialog", "lacks:",
       "a refused save of the new record gives no name: the file is not saved and the run goes on"},
      {FaultKind::NorvaneExpression, "$NewDocFullName", "without its file",
       "Norvane made the record but refused its name: the save has no name, saves nothing and files nothing; "
       "the next run finds the record by the original's name and date and asks whether the file is its original"},
      {FaultKind::NorvaneExpression, "$NewDocFullName", "lacks:",
       "Norvane made the record but refused its name: the save has no name, saves nothing and files nothing"},
      // A start assembly that got no record keeps its name: the run saves it in place with its
      // references pointing at the components' new files, as it saves a start document that
      // Norvane knows.
      {FaultKind::NorvaneCall, "StartNewModal", "original changed: C:\\WORK\\EXAMPLE\\LIFT.SLDASM",
       "the start document that keeps its name is saved in place after the references were replaced"},
      {FaultKind::NorvaneCall, "SaveNewModalNoDialog", "original changed: C:\\WORK\\EXAMPLE\\LIFT.SLDASM",
       "the start document that keeps its name is saved in place after the references were replaced"},
      {FaultKind::NorvaneExpression, "$NewDocFullName", "original changed: C:\\WORK\\EXAMPLE\\LIFT.SLDASM",
       "the start document that keeps its name is saved in place after the references were replaced"},
      {FaultKind::NorvaneCall, "SetNewModal", "lacks:",
       "a refused field stops the sending of the new record's fields; the record is made with those sent before"},
      {FaultKind::NorvaneCall, "Washer.sldprt'", "without its file",
       "a refused field stops the sending of the library part's fields; its record is made without the link to "
       "the file where it lies, which stays as it was"},
      {FaultKind::SolidWorksMember, "OpenDoc6", "lacks:",
       "a document that SolidWorks does not open is reported and skipped; the run goes on with the others"},
      {FaultKind::NorvaneExpression, "#SYSDATE", "lacks: record",
       "a refused date reads as empty, and the new record's import date is sent empty"},
      {FaultKind::NorvaneExpression, "$USERID", "lacks: record",
       "a refused user reads as empty, and the new record's import user is sent empty"},
  });
  ExpectEveryRunHolds({std::string("save ") + kLift, {}, true, "8", kLift},
                      {FaultKind::DiskWrite, FaultKind::DiskRename, FaultKind::DiskCopy, FaultKind::DiskDelete},
                      allowed,
                      {// The save-as of a new record's part raises: its record was left without a file.
                       {FaultKind::SolidWorksMember, "SaveAs4", "PartDoc"},
                       // A failed test of the callback object: the add-in asks for a new one by
                       // DDE and goes on with Norvane's values.
                       {FaultKind::NorvaneExpression, "$_NRVHVER", ""}});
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
      // The save at the end of the update passes the structure to Norvane from its save event,
      // which does not use the transfer's result.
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

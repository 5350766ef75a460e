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
#include <span>

#include "faults/fault_campaign.h"
#include "faults/solidworks_findings_allowed.h"
#include "platform/automation/Strings.h"

namespace nrvtest::faults {
namespace {

using platform::automation::FaultKind;

constexpr const char* kLift = "C:\\Work\\Example\\Lift.sldasm";
constexpr const char* kStand = "C:\\Work\\Example\\Stand.sldasm";

// The add-in tests its callback object with this expression before it calls Norvane; a failed
// test is silent by the rules: the add-in asks for a new callback object and goes on.
const AllowedFinding kSilentCallbackTest = {
    {FaultKind::NorvaneExpression, "$_NRVHVER", "", -1},
    "the log does not name the failure",
    "a failed test of the callback object is silent; the add-in connects again "
    "and goes on"};

// The Document Manager failing while the save reads an original's create date: by the rules a
// date that cannot be read only narrows the identification, and the new record takes the
// original's name without the date. The next save, which looks for the original by its name
// and create date, does not find that record and files the original once more.
const char* const kUndatedWhy =
    "a create date that cannot be read leaves the original's name without it in the new record; "
    "the next save looks for name and date and files the original anew";

struct UndatedOriginal {
  const char* file;  // in the example's folder
  const char* date;  // its create date as the clean save records it
};

std::string OrigNameLine(const UndatedOriginal& original, bool dated) {
  const std::string path = std::string("C:\\Work\\Example\\") + original.file;
  return "record {" + path + "} FILE_ORIG_NAME=" + path +
         (dated ? std::string("_") + original.date : "");
}

std::string UndatedFindings(const std::vector<UndatedOriginal>& originals, bool more) {
  std::string lacks, beyond;
  for (const auto& original : originals) {
    lacks += (lacks.empty() ? "" : "; ") + OrigNameLine(original, true);
    beyond += (beyond.empty() ? "" : "; ") + OrigNameLine(original, false);
  }
  const std::string tail = more ? " ..." : "";
  return "lacks: " + lacks + tail + "; has beyond: " + beyond + tail;
}

std::vector<AllowedFinding> UndatedOriginalFindings() {
  const UndatedOriginal wheel{"Wheel.sldprt", "05122025090000"},
      carriage{"Carriage.sldasm", "05122025100000"}, bolt{"Bolt.sldprt", "05122025090000"},
      lift{"Lift.sldasm", "05122025110000"}, drawing{"Lift.slddrw", "06122025080000"};
  std::vector<AllowedFinding> allowed;
  // The Document Manager not there at all: no original has its date (the table shows four).
  const std::string all = UndatedFindings({bolt, carriage, lift, drawing}, true);
  allowed.push_back({{FaultKind::DocMgrMember, "GetApplication", "", 0},
                     "answered success, but " + all,
                     kUndatedWhy});
  allowed.push_back({{FaultKind::DocMgrMember, "GetApplication", "", 0},
                     "once more without the fault, " + all,
                     kUndatedWhy});
  // One original's document or date, read for its new record (every third read of the save).
  const std::pair<std::int32_t, UndatedOriginal> reads[] = {
      {2, wheel}, {5, carriage}, {8, bolt}, {11, lift}, {14, drawing}};
  for (const auto& [occurrence, original] : reads)
    for (const char* member : {"GetDocument", "CreationDate"}) {
      const NamedPoint point{FaultKind::DocMgrMember, member, "", occurrence};
      allowed.push_back(
          {point, "answered success, but " + UndatedFindings({original}, false), kUndatedWhy});
      allowed.push_back(
          {point, "once more without the fault, has beyond: " + OrigNameLine(original, false),
           kUndatedWhy});
    }
  return allowed;
}

// The opening telling Norvane of the document's user and date (UpdateUserDateAndName), refused
// by Norvane or by its record store: by the rules the notice reports its error and answers
// False, and the opening does not look at that answer but goes on; the record keeps its former
// change user and date until the document is opened again.
const char* const kChangeNoticeWhy =
    "the opening's notice of user and date reports its error and answers False, which the "
    "opening does not look at; the record keeps its former change user and date";

std::vector<AllowedFinding> ChangeNoticeFindings(const std::string& key, const std::string& record,
                                                 bool keptByTheNextRun) {
  const std::string date = record + " CHANGE_DATE=<date>";
  const std::string both = date + "; " + record + " CHANGE_USER=mueller";
  std::vector<AllowedFinding> allowed;
  for (const auto& [field, lacks] : {std::pair<std::string, std::string>{"CHANGE_USER", both},
                                     std::pair<std::string, std::string>{"CHANGE_DATE", date}}) {
    const NamedPoint point{FaultKind::NorvaneRecordWrite, "field " + field, key, 0};
    allowed.push_back({point, "answered success, but lacks: " + lacks, kChangeNoticeWhy});
    if (keptByTheNextRun)
      allowed.push_back({point, "once more without the fault, lacks: " + lacks, kChangeNoticeWhy});
  }
  return allowed;
}

// The opening asking Norvane for the key of the Stand assembly's configuration Low, and
// Norvane refusing: by the rules the request reports its error and answers an empty key; a
// configuration without a key is logged, and the opening updates neither the record's user and
// date nor its properties.
const AllowedFinding kStandLowKeyRefused = {
    {FaultKind::NorvaneExpression,
     "#(where db=Folder_All_Document \"ORXKEY=1008\" @(=calldbpproc(\"GetConfigORXKEY\", "
     "\"1008 'Low'\", \"$(ConfigORXKEY)\")))",
     "", 0},
    "answered success, but lacks: record 1009 CHANGE_DATE=<date>; record 1009 CHANGE_USER=mueller",
    "a configuration whose key Norvane does not give is logged, and the opening updates neither "
    "the record's user and date nor its properties"};

// SolidWorks gone (NRV_FAULT_GONE) when the job closes Stand: the close asks whether the session
// is valid, the check answers False without a report and the close is skipped; the job's later
// calls of SolidWorks come from its events, whose errors go back to SolidWorks, so none reports.
const AllowedFinding kCloseWithSolidWorksGone = {
    {FaultKind::SolidWorksMember, "DateCode", "SldWorks", 3, RunKind::HostGone},
    "the log does not name the failure",
    "the session's validity check answers False without a report, the close is skipped and "
    "the later calls are the events', answered to SolidWorks"};

// The findings the opening of the Stand assembly allows in its two jobs.
std::vector<AllowedFinding> StandOpeningFindings() {
  std::vector<AllowedFinding> allowed = {kSilentCallbackTest, kStandLowKeyRefused,
                                         kCloseWithSolidWorksGone};
  for (auto& finding : ChangeNoticeFindings("1009", "record 1009", false))
    allowed.push_back(std::move(finding));
  return allowed;
}

// A Norvane call of a point refused, or answered with a failing errorlevel, alike.
void AllowForBothNorvaneFailures(const NamedPoint& call, const std::string& finding,
                                 const char* why, std::vector<AllowedFinding>& allowed) {
  for (const FaultKind kind : {FaultKind::NorvaneCall, FaultKind::NorvaneErrorLevel}) {
    NamedPoint point = call;
    point.kind = kind;
    allowed.push_back({point, finding, why});
  }
}

// Norvane refusing the start assembly's own record (its buffer, one of its items or its save,
// or a value one of its items takes): the save answers failure and Lift keeps its name, and the
// run's closing steps save the start document in place, as they do after every run.
std::vector<AllowedFinding> StartDocumentSavedInPlaceFindings() {
  const char* const why =
      "the closing steps of a run save the start document in place; without its record it "
      "keeps its name";
  // The start assembly's calls among those of the same name (Carriage's come first).
  const NamedPoint calls[] = {
      {FaultKind::NorvaneCall, "StartNewModal", "SLDASM", 1},
      {FaultKind::NorvaneCall, "SetNewModal", "FILE_ORIG_NAME=C:\\Work\\Example\\Lift.sldasm", 0},
      {FaultKind::NorvaneCall, "SetNewModal", "IMPORT_DATE=", 4},
      {FaultKind::NorvaneCall, "SetNewModal", "IMPORT_USER=", 4},
      {FaultKind::NorvaneCall, "SetNewModal", "FILE_TYPE=SLDASM", 1},
      {FaultKind::NorvaneCall, "SetNewModal", "SHORT_DESC=Lift", 0},
      {FaultKind::NorvaneCall, "SaveNewModalNoDialog", "NewDocFullName", 4}};
  const std::string changed = "original changed: C:\\WORK\\EXAMPLE\\LIFT.SLDASM";
  std::vector<AllowedFinding> allowed;
  for (const auto& call : calls) AllowForBothNorvaneFailures(call, changed, why, allowed);
  // The import date and user the new record takes and the name Norvane gives its file, and the
  // record's writes (Lift's is 1015).
  for (const char* expression : {"#SYSDATE", "$USERID", "$NewDocFullName"})
    allowed.push_back({{FaultKind::NorvaneExpression, expression, "", 4}, changed, why});
  for (const char* write :
       {"new record", "field FILE_ORIG_NAME", "field IMPORT_DATE", "field IMPORT_USER",
        "field FILE_TYPE", "field SHORT_DESC", "field ENTITY_TYPE", "field FILE_NAME",
        "field FILE_EXT", "field DOCNAME0"})
    allowed.push_back({{FaultKind::NorvaneRecordWrite, write, "1015", 0}, changed, why});
  // Norvane gone before the start assembly has its record, from whichever point on: once a
  // file was saved under a new name, the run saves the start document in place before it
  // replaces the references and again in its closing steps.
  allowed.push_back({{FaultKind::NorvaneCall, "", "", -1, RunKind::HostGone},
                     changed,
                     "once a file of the run has its new name, the run saves the start document "
                     "in place before the references are replaced and in its closing steps; "
                     "without its record it keeps its name",
                     true});
  return allowed;
}

// The same notice for Stand's record 1009 refused by Norvane itself, in the structure export and
// the property update.
void AllowUnreadUserDateNotice(std::vector<AllowedFinding>& allowed) {
  AllowForBothNorvaneFailures(
      {FaultKind::NorvaneCall, "___ForRela", "\"ORXKEY=1009\" UpdateUserDateAndName", 0},
      "answered success, but lacks: record 1009 CHANGE_DATE=<date>; record 1009 "
      "CHANGE_USER=mueller",
      kChangeNoticeWhy, allowed);
}

void ExpectEveryRunHolds(const CampaignJob& job, const std::vector<AllowedFinding>& allowed,
                         const std::vector<NamedPoint>& kept = {}) {
  const CampaignResult result = RunCampaign(job, allowed, kept);
  std::cout << result.Table();
  EXPECT_TRUE(result.cleanFindings.empty());
  EXPECT_FALSE(result.points.empty());
  for (const PointResult* notHeld : result.NotHeld())
    ADD_FAILURE() << platform::automation::FaultKindName(notHeld->run.point.kind) << " #"
                  << notHeld->run.point.ordinal << " " << RunKindName(notHeld->run.kind) << " "
                  << notHeld->run.point.name << "\n"
                  << notHeld->run.transcript;
}

// The read of a record's configuration key of 'Default', its `occurrence`-th in the job.
NamedPoint DefaultConfigKeyRead(const std::string& key, std::int32_t occurrence) {
  return {FaultKind::NorvaneExpression,
          "#(where db=Folder_All_Document \"ORXKEY=" + key +
              "\" @(=calldbpproc(\"GetConfigORXKEY\", \"" + key +
              " 'Default'\", \"$(ConfigORXKEY)\")))",
          "", occurrence};
}

// The save's handler sends the structure of a saved assembly to Norvane and does not use the
// answer (the property update's Stand and the save's Carriage and Lift alike).
const char* const kPostSaveStructureWhy =
    "the save's handler sends the structure after the save and does not use the answer; the "
    "transfer logs its failure, the assembly's next save sends it again";

// A file of the example as the clean save names its saved file in the result.
std::string SavedFileLine(const std::string& original, const std::string& what) {
  const std::string extension = platform::automation::UCase(original.substr(original.rfind('.')));
  return "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\" + original + "}" + extension + " " + what;
}

std::string SavedFileLines(const std::string& original, const std::vector<std::string>& whats) {
  std::string lines;
  for (const auto& what : whats)
    lines += (lines.empty() ? "" : "; ") + SavedFileLine(original, what);
  return lines;
}

// A value of its new record that Norvane does not answer while the save takes the record's
// values back into a saved file is not written: the file keeps its own value in its place (all
// of them when the configuration's key is not answered, which leaves the pass without a record),
// and the save answers failure. The next save finds the record and, as after any save, does not
// take its values back again.
const char* const kValuesNotTakenBackWhy =
    "a value Norvane does not answer is not written into the saved file, which keeps its own; a "
    "later save finds the record and does not write the values again";

std::vector<AllowedFinding> ValuesNotTakenBackFindings() {
  struct SavedOriginal {
    const char* file;
    const char* key;
    const char* name;     // the record's short description
    const char* ownName;  // the title the original has
    const char* subject;  // the title's subject, which the save keeps
    const char* partNo;   // the part number the save moves to "Sachnummer", or none
  };
  const SavedOriginal originals[] = {
      {"Wheel.sldprt", "1011", "Wheel", "Rad", "Hubwerksteile", "4712-012"},
      {"Carriage.sldasm", "1012", "Carriage", "Laufwagen", "Hubwerk", nullptr},
      {"Bolt.sldprt", "1013", "Bolt", "Bolzen", "Hubwerksteile", "4712-011"}};
  const auto read = [](const std::string& key, const char* field, std::int32_t occurrence) {
    return NamedPoint{FaultKind::NorvaneExpression,
                      "#(where db=Folder_All_Document \"ORXKEY=" + key + "\" #(" + field + "))", "",
                      occurrence};
  };
  std::vector<AllowedFinding> allowed;
  const auto allow = [&](const NamedPoint& point, const std::string& finding) {
    allowed.push_back({point, "once more without the fault, " + finding, kValuesNotTakenBackWhy});
  };
  for (const auto& o : originals) {
    const std::string file = o.file;
    const std::string title = std::string("title ") + o.name + " | " + o.subject + " | ";
    const std::string benennung = std::string("property Benennung=") + o.name;
    std::vector<std::string> taken = {benennung}, kept;
    if (o.partNo) {
      taken.push_back(std::string("property Sachnummer=") + o.partNo);
      kept.push_back(std::string("property PARTNO=") + o.partNo);
    }
    taken.push_back(title);
    kept.push_back(std::string("title ") + o.ownName + " | " + o.subject + " | Müller");
    // The configuration's key of the pass, then, of the values written, the short description
    // for the title and for "Benennung", the author and the part number.
    allow(DefaultConfigKeyRead(o.key, 1),
          "lacks: " + SavedFileLines(file, taken) + "; has beyond: " + SavedFileLines(file, kept));
    allow(read(o.key, "SHORT_DESC", 2),
          "lacks: " + SavedFileLine(file, title) + "; has beyond: " +
              SavedFileLine(file, std::string("title ") + o.ownName + " | " + o.subject + " | "));
    allow(read(o.key, "DRAWN_BY", 1), "lacks: " + SavedFileLine(file, title) +
                                          "; has beyond: " + SavedFileLine(file, title + "Müller"));
    allow(read(o.key, "SHORT_DESC", 3), "lacks: " + SavedFileLine(file, benennung));
    if (o.partNo)
      allow(read(o.key, "IDENT", 1),
            "lacks: " + SavedFileLine(file, std::string("property Sachnummer=") + o.partNo) +
                "; has beyond: " + SavedFileLine(file, std::string("property PARTNO=") + o.partNo));
  }
  return allowed;
}

// Norvane makes a file's new record but the name it gives the file cannot be read: the save
// saves nothing for the file, its error line names the file and the report lists it among the
// files not saved. The next save finds that record by the original's name and create date,
// cannot open its file and asks under the warning that the found file cannot be read; the
// user's Yes takes the record, which has no file.
const char* const kRecordWithoutNameWhy =
    "a record whose file is missing is found again by the next save, which warns that the found "
    "file cannot be read and lets the user decide";

std::vector<AllowedFinding> RecordWithoutNameFindings() {
  const auto item = [](const char* original, std::vector<std::string> lacking) {
    return "once more without the fault, lacks: " + SavedFileLines(original, lacking) + " ...";
  };
  const std::pair<std::int32_t, std::string> records[] = {
      {0, item("Wheel.sldprt", {"configuration Default components 0", "property Benennung=Wheel",
                                "property Sachnummer=4712-012", "title Wheel | Hubwerksteile | "})},
      {1, item("Carriage.sldasm",
               {"configuration Default components 2", "property Benennung=Carriage",
                "property PARTNO=4712-010",
                "reference C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT 'Default' "
                "via Wheel-1"})},
      {2, item("Bolt.sldprt", {"configuration Default components 0", "property Benennung=Bolt",
                               "property Sachnummer=4712-011", "title Bolt | Hubwerksteile | "})},
      {4, item("Lift.sldasm",
               {"configuration Default components 5", "property Benennung=Lift",
                "property PARTNO=4712-000",
                "reference C:\\NORVANE\\LIBRARY\\WASHER.SLDPRT 'Default' via Washer-1"})},
      {5, item("Lift.slddrw",
               {"property PARTNO=4712-000-Z",
                "reference C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM 'Default' "
                "via Drawing View1",
                "reference C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM 'Default' "
                "via Drawing View2",
                "title Hubwerk Zeichnung |  | Müller"})}};
  std::vector<AllowedFinding> allowed;
  for (const auto& [occurrence, finding] : records)
    allowed.push_back({{FaultKind::NorvaneExpression, "$NewDocFullName", "", occurrence},
                       finding,
                       kRecordWithoutNameWhy});
  return allowed;
}

// Runs of the save kept besides those of every point: a host gone from a point on, and a call
// that fails again when the save retries it.
const std::vector<NamedPoint> kSaveRunsKept = {
    // SolidWorks gone while the save reads the documents' names: the lost server's handling
    // unregisters documents while one is being unregistered (it ended the process).
    {FaultKind::SolidWorksMember, "GetPathName", "AssemblyDoc", 66, RunKind::HostGone},
    {FaultKind::SolidWorksMember, "GetPathName", "DrawingDoc", 25, RunKind::HostGone},
    // SolidWorks gone at the first save-as (the run ends before its report, which must still
    // name the record made for the file), at the drawing's save-as (the error line names the
    // drawing and its record); Norvane at the first new record.
    {FaultKind::SolidWorksMember, "SaveAs4", "PartDoc", 0, RunKind::HostGone},
    {FaultKind::SolidWorksMember, "SaveAs4", "DrawingDoc", 0, RunKind::HostGone},
    {FaultKind::NorvaneCall, "StartNewModal", "SLDPRT", 0, RunKind::HostGone},
    // Norvane gone while it names the drawing's new record, which no other file references:
    // the report alone lists the drawing among the files not saved.
    {FaultKind::NorvaneExpression, "$NewDocFullName", "", 5, RunKind::HostGone},
    // Norvane gone from the menu's test of its callback object on: the connection's failure
    // box is the save's only sign that it did not run.
    {FaultKind::NorvaneExpression, "$_NRVHVER", "", 0, RunKind::HostGone},
    // SolidWorks gone at the reading of a component's name for its save (the step's error
    // branch reports it), and where the rules meet the loss silently, so that a later call's
    // error line names it: the session's validity check, the document's, and the open document
    // that an event of SolidWorks looks up.
    {FaultKind::SolidWorksMember, "Name2", "Component2", 6, RunKind::HostGone},
    {FaultKind::SolidWorksMember, "DateCode", "SldWorks", 0, RunKind::HostGone},
    {FaultKind::SolidWorksMember, "GetType", "PartDoc", 43, RunKind::HostGone},
    {FaultKind::SolidWorksMember, "GetOpenDocumentByName", "SldWorks", 1, RunKind::HostGone},
    // A save-as that fails again when the failed saves are resumed, a file that cannot be
    // written twice, a reference that cannot be replaced twice.
    {FaultKind::SolidWorksAnswer, "SaveAs4", "1011.sldprt", 0, RunKind::Again},
    {FaultKind::DiskWrite, "C:\\Work\\Example\\1011.sldprt", "", 0, RunKind::Again},
    {FaultKind::SolidWorksMember, "ReplaceReferencedDocument", "", 0, RunKind::Again},
};

void AddRuleFindings(std::vector<AllowedFinding>& allowed, std::span<const RuleFinding> table,
                     const char* why) {
  for (const RuleFinding& entry : table) allowed.push_back({entry.point, entry.finding, why});
}

std::vector<AllowedFinding> SaveFindingsAllowed() {
  namespace sw = solidworks_findings;
  std::vector<AllowedFinding> allowed = {kSilentCallbackTest};
  for (auto& finding : UndatedOriginalFindings()) allowed.push_back(std::move(finding));
  // The drawing's record is told of its user and date once, when the saved drawing is opened.
  for (auto& finding :
       ChangeNoticeFindings("1016", "record {C:\\Work\\Example\\Lift.slddrw}", true))
    allowed.push_back(std::move(finding));
  for (auto& finding : StartDocumentSavedInPlaceFindings()) allowed.push_back(std::move(finding));
  for (auto& finding : ValuesNotTakenBackFindings()) allowed.push_back(std::move(finding));
  for (auto& finding : RecordWithoutNameFindings()) allowed.push_back(std::move(finding));
  // The drawing's notice, sent when the drawing is opened again after its save; no later step
  // of the run opens it again.
  const std::string drawingUndated =
      "record {C:\\Work\\Example\\Lift.slddrw} CHANGE_DATE=<date>; record "
      "{C:\\Work\\Example\\Lift.slddrw} CHANGE_USER=mueller";
  const NamedPoint drawingNotice = {FaultKind::NorvaneCall, "___ForRela",
                                    "\"ORXKEY=1016\" UpdateUserDateAndName", 0};
  AllowForBothNorvaneFailures(drawingNotice, "answered success, but lacks: " + drawingUndated,
                              kChangeNoticeWhy, allowed);
  AllowForBothNorvaneFailures(drawingNotice,
                              "once more without the fault, lacks: " + drawingUndated,
                              kChangeNoticeWhy, allowed);
  AddRuleFindings(allowed, sw::kSaveAsFailed, sw::kSaveAsFailedWhy);
  AddRuleFindings(allowed, sw::kSaveFailed, sw::kSaveFailedWhy);
  AddRuleFindings(allowed, sw::kPropertyWriteFailed, sw::kPropertyWriteFailedWhy);
  AddRuleFindings(allowed, sw::kReplacementFailed, sw::kReplacementFailedWhy);
  AddRuleFindings(allowed, sw::kReportFileFailed, sw::kReportFileFailedWhy);
  AddRuleFindings(allowed, sw::kOpenFailed, sw::kOpenFailedWhy);
  // A component's configuration key that the post-save transfer of Carriage or Lift cannot read
  // leaves that component out of the structure sent; the next save sends it whole.
  const std::string carriage = "record {C:\\Work\\Example\\Carriage.sldasm} structure ",
                    lift = "record {C:\\Work\\Example\\Lift.sldasm} structure ";
  const std::pair<NamedPoint, std::string> leftOut[] = {
      {DefaultConfigKeyRead("1011", 9),
       "lacks: " + carriage + "{C:\\Work\\Example\\Wheel.sldprt} x 2 'Default'; has beyond: " +
           carriage + "{C:\\Work\\Example\\Wheel.sldprt} x 1 'Default'"},
      {DefaultConfigKeyRead("1012", 9),
       "lacks: " + lift + "{C:\\Work\\Example\\Carriage.sldasm} x 1 'Default'"},
      {DefaultConfigKeyRead("1005", 5), "lacks: " + lift + "1005 x 1 'Default'"},
      {DefaultConfigKeyRead("1013", 10),
       "lacks: " + lift + "{C:\\Work\\Example\\Bolt.sldprt} x 2 'Default'; has beyond: " + lift +
           "{C:\\Work\\Example\\Bolt.sldprt} x 1 'Default'"},
      {DefaultConfigKeyRead("1014", 5),
       "lacks: " + lift + "{C:\\Norvane\\Library\\Washer.sldprt} x 1 'Default'"}};
  for (const auto& [point, finding] : leftOut)
    allowed.push_back({point, "answered success, but " + finding, kPostSaveStructureWhy});
  return allowed;
}

// Norvane gone from a request of the save's handler on, once the update's save has written Stand
// with its properties: the handler sends the structure without using the answer, or, when its
// test of the connection fails, keeps its call for later; the update answers the save's success.
void AllowNorvaneGoneAfterTheUpdatesSave(const std::string& lacks,
                                         std::vector<AllowedFinding>& allowed) {
  const auto setting = [](const std::string& key, const std::string& name) {
    return "#(where db=Folder_All_Document \"ORXKEY=" + key + "\" #(DTY:" + name + "))";
  };
  const std::string virtualConfigKey =
      "#(where db=Folder_All_Document \"ORXKEY=1008\" @(=calldbpproc(\"GetConfigORXKEY\", "
      "\"1008 '/@(@)/_This_is_a_virtual_ConfigName_for_test_purposes_'\", "
      "\"$(ConfigORXKEY)\")))";
  std::vector<NamedPoint> points = {
      {FaultKind::NorvaneExpression, "$_NRVHVER", "", 5},
      {FaultKind::NorvaneExpression, "$_NRVHVER", "", 6},
      {FaultKind::NorvaneExpression, virtualConfigKey, "", 0},
      {FaultKind::NorvaneExpression, virtualConfigKey, "", 1},
      {FaultKind::NorvaneExpression, virtualConfigKey, "", 2},
      {FaultKind::NorvaneExpression, "#(ORXKEYfromPATH \"C:\\Work\\Example\\Plate.sldprt\")", "",
       0},
      {FaultKind::NorvaneExpression, "#(ORXKEYfromPATH \"C:\\Work\\Example\\Shaft.sldprt\")", "",
       0},
      {FaultKind::NorvaneExpression, "#(DTYID:SLDPRT:NumConfigurationHandlingExcludeNames)", "", 0},
      DefaultConfigKeyRead("1005", 0),
      DefaultConfigKeyRead("1006", 0)};
  for (const char* name : {"AutomaticConfigUpDate", "AutomaticComponentCheck",
                           "AutomaticPropertyImport", "AutomaticStructureTransfer",
                           "TransferStructure1stLevelAllConfigs", "TransferStructureActivateDoc"})
    points.push_back({FaultKind::NorvaneExpression, setting("1008", name), "", 0});
  for (const char* name : {"StructureElementCondition_ComponentSuppressionState",
                           "StructureElementCondition_ComponentVisibilityState"})
    points.push_back({FaultKind::NorvaneExpression, setting("1009", name), "", 0});
  // The configuration keys' calls of the handler (the opening made the first two).
  for (std::int32_t occurrence = 2; occurrence <= 6; ++occurrence)
    points.push_back({FaultKind::NorvaneCall, "___Environment", "ConfigORXKEY=", occurrence});
  for (const char* call : {"DocumentStructureStart 1009", "DocumentStructureElement 1009 1005",
                           "DocumentStructureElement 1009 1006", "DocumentStructureEnd 1009"})
    points.push_back({FaultKind::NorvaneCall, "___ForRela", call, 0});
  for (NamedPoint& point : points) {
    point.run = RunKind::HostGone;
    allowed.push_back({point, "answered success, but " + lacks,
                       "Norvane went away after the update's save had written the document; the "
                       "save's handler sends the structure without using the answer, or keeps "
                       "its call while the connection fails, and the next save sends it"});
  }
}

// The property update saves Stand, and the save's handler sends its structure to Norvane without
// using the answer; the transfer logs its failure naming the assembly. The structure goes again
// with Stand's next save, which the update once more, having nothing left to change, does not make.
std::vector<AllowedFinding> PropertyFindingsAllowed() {
  namespace sw = solidworks_findings;
  std::vector<AllowedFinding> allowed = StandOpeningFindings();
  AddRuleFindings(allowed, sw::kPropertyJobWriteFailed, sw::kPropertyJobWriteFailedWhy);
  AllowUnreadUserDateNotice(allowed);
  const char* const why = kPostSaveStructureWhy;
  const std::string plate = "record 1009 structure 1005 x 1 'Default'",
                    shaft = "record 1009 structure 1006 x 1 'Default'";
  const std::string lacks = "lacks: " + plate + "; " + shaft;
  for (const char* call : {"DocumentStructureStart 1009", "DocumentStructureElement 1009 1005",
                           "DocumentStructureElement 1009 1006", "DocumentStructureEnd 1009"}) {
    const NamedPoint point = {FaultKind::NorvaneCall, "___ForRela", call, 0};
    AllowForBothNorvaneFailures(point, "answered success, but " + lacks, why, allowed);
    AllowForBothNorvaneFailures(point, "once more without the fault, " + lacks, why, allowed);
  }
  // The transfer's own reads and its write: whether it is on, a component's configuration key
  // (a component without one is left out), the structure written to the record.
  const auto allowTransferPoint = [&](const NamedPoint& point, const std::string& lacking) {
    for (const char* run :
         {"answered success, but lacks: ", "once more without the fault, lacks: "})
      allowed.push_back({point, run + lacking, why});
  };
  allowTransferPoint({FaultKind::NorvaneExpression,
                      "#(where db=Folder_All_Document \"ORXKEY=1008\" "
                      "#(DTY:AutomaticStructureTransfer))",
                      "", 0},
                     plate + "; " + shaft);
  allowTransferPoint(DefaultConfigKeyRead("1005", 0), plate);
  allowTransferPoint(DefaultConfigKeyRead("1006", 0), shaft);
  allowTransferPoint({FaultKind::NorvaneRecordWrite, "structure", "1009", 0}, plate + "; " + shaft);
  AllowNorvaneGoneAfterTheUpdatesSave(lacks, allowed);
  // SolidWorks gone once the update's save has written Stand: the file holds every new value,
  // since SolidWorks writes it with that save alone; the later calls fail, and the update
  // answers failure and shows it.
  allowed.push_back({{FaultKind::SolidWorksMember, "", "", -1, RunKind::HostGone},
                     "original changed: C:\\WORK\\EXAMPLE\\STAND.SLDASM",
                     "the update writes the document's new values with its save; SolidWorks "
                     "gone after that save fails the later calls, which the update answers as "
                     "failure and shows",
                     true});
  return allowed;
}

std::vector<AllowedFinding> StructureFindingsAllowed() {
  std::vector<AllowedFinding> allowed = StandOpeningFindings();
  AllowUnreadUserDateNotice(allowed);
  return allowed;
}

// Runs of the structure export and the property update kept besides those of every point: Norvane
// gone from the opening's test of its callback object on, after which the add-in goes on by DDE,
// whose requests fail without an error raised; the function must answer failure.
const std::vector<NamedPoint> kStandRunsKept = {
    {FaultKind::NorvaneExpression, "$_NRVHVER", "", 0, RunKind::HostGone},
};

TEST(FaultCampaign, TheSaveOfTheExampleAssemblyIntoNorvane) {
  ExpectEveryRunHolds({std::string("save ") + kLift, "save_lift", {}, true, "8", kLift},
                      SaveFindingsAllowed(), kSaveRunsKept);
}

TEST(FaultCampaign, TheStructureExport) {
  ExpectEveryRunHolds({std::string("DOCSTRUCTURETONORVANE ") + kStand,
                       "structure_stand",
                       {},
                       false,
                       "DOCSTRUCTURETONORVANE",
                       kStand},
                      StructureFindingsAllowed(), kStandRunsKept);
}

TEST(FaultCampaign, ThePropertyUpdate) {
  ExpectEveryRunHolds({std::string("ORXDUPDATEPROPS ") + kStand,
                       "property_stand",
                       {"field 1010 SHORT_DESC Gestell extra hoch"},
                       false,
                       "ORXDUPDATEPROPS",
                       kStand},
                      PropertyFindingsAllowed(), kStandRunsKept);
}

}  // namespace
}  // namespace nrvtest::faults

#include "faults/campaign_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "faults/expected_result.h"
#include "faults/norvane_side_call_class.h"
#include "faults/own_process.h"
#include "faults/world_state.h"
#include "definitions/GuiReloadFunctions.h"
#include "host/CommandLine.h"
#include "host/HostCommands.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/automation/Variant.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/win/Disk.h"
#include "world/HostUser.h"
#include "world/LogListings.h"
#include "world/ShownReport.h"
#include "world/SwUserOperations.h"
#include "world/WorkspaceMount.h"

namespace nrvtest::faults {

namespace {

namespace fs = std::filesystem;
using platform::automation::FaultKind;
using platform::automation::FaultPoint;
using platform::automation::SafeArray;
using platform::automation::UCase;
using platform::automation::Variant;

// A copy of the bundled example mounted as the host mounts it, the built libraries standing for
// those it registers.
class ExampleCopy {
 public:
  ExampleCopy() {
    std::string pattern = (fs::temp_directory_path() / "nrv-fault-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    fs::copy(NRV_EXAMPLE_WORKSPACE, folder_, fs::copy_options::recursive);
    const std::string fault = nrvhost::MountWorkspace(folder_, NRV_ADDIN_LIBRARY);
    if (!fault.empty()) throw std::runtime_error(fault);
    nrvhost::MapAddInLibrary(NRV_ADDIN_LIBRARY);
    nrvhost::MapRegisteredLibrary(platform::kvx::kKvxPublisherClsid, NRV_KVX_PUBLISHER_LIBRARY);
    platform::kvx::ResetKvxPublisher();
  }
  // Notes every file of the copy (bytes and time) and folder.
  void Snapshot() {
    files_.clear();
    folders_.clear();
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_directory())
        folders_.insert(entry.path());
      else
        files_[entry.path()] = {ReadHost(entry.path()), fs::last_write_time(entry.path())};
    }
  }
  // Puts back what the snapshot noted; files are rewritten in place, so that what holds them
  // open (Norvane's database) keeps them.
  void Restore() {
    std::vector<fs::path> extra;
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      if (entry.is_directory() ? !folders_.count(entry.path()) : !files_.count(entry.path()))
        extra.push_back(entry.path());
    for (const auto& path : extra) {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
    for (const auto& folder : folders_) fs::create_directories(folder);
    for (const auto& [path, file] : files_) {
      std::error_code ec;
      if (fs::exists(path) && fs::last_write_time(path, ec) == file.time &&
          ReadHost(path) == file.bytes)
        continue;
      std::ofstream(path, std::ios::binary | std::ios::trunc) << file.bytes;
      fs::last_write_time(path, file.time, ec);
    }
  }
  ~ExampleCopy() {
    nrvhost::ResetMachineAfterRun();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  ExampleCopy(const ExampleCopy&) = delete;
  ExampleCopy& operator=(const ExampleCopy&) = delete;

 private:
  struct HostFile {
    std::string bytes;
    fs::file_time_type time;
  };
  // In one read: the snapshot and its restore read every file of the copy at every point.
  static std::string ReadHost(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }

  fs::path folder_;
  std::map<fs::path, HostFile> files_;
  std::set<fs::path> folders_;
};

// The world, started as the host starts it.
struct Started {
  ExampleCopy copy;
  std::ostringstream transcript;
  nrvhost::HostUser user{nullptr, transcript, false};
  nrvhost::ShownReport shown;
  nrvhost::HostWorld world;

  explicit Started(const CampaignJob& job) {
    ProvideNorvaneSideCallClass(world);
    nrvhost::HostWorld::ProcessMessages();
    if (!world.AddInLoaded() || !world.HandOverNorvane())
      throw std::runtime_error("the add-in did not connect");
    nrvhost::HostCommands commands(world, shown, transcript);
    for (const auto& line : job.setup) {
      std::string error;
      const auto command = nrvhost::ParseCommand(nrvhost::ScriptWords(line), error);
      if (!command || !commands.Run(*command))
        throw std::runtime_error("set-up failed: " + line + " " + error);
    }
  }

  // The job; its answer (0 for success). What it printed and the user was shown go to the
  // transcript. `startPoints` starts the fault points just before the system is called: the
  // user's opening of the file is the user's, no point of the job.
  std::int32_t RunJob(const CampaignJob& job, const std::function<void()>& startPoints = {}) {
    std::int32_t answer = -1;
    if (job.saveFromMenu) {
      if (!nrvhost::OpenAsUser(world, job.file, transcript)) {
        shown.PrintNew(transcript);
        transcript << "the user's opening failed\n";
        return answer;
      }
      if (startPoints) startPoints();
      Variant none("");
      answer = world.CallAddInFunc(nrvsw::kGuiMenuItemPrefix + job.function, none);
    } else {
      if (startPoints) startPoints();
      Variant args(SafeArray::Of(std::vector<Variant>{Variant(job.file)}));
      answer = world.CallAddInFunc(job.function, args);
    }
    shown.PrintNew(transcript);
    transcript << job.function << " answered " << answer << "\n";
    return answer;
  }
};

// A run that takes longer than this hangs (a run takes well under a second of real time).
constexpr unsigned kWatchdogSeconds = 120;
// What a finding's transcript may add to the table.
constexpr std::size_t kTranscriptShown = 6000;

// The logs' texts, by file.
std::map<std::string, std::string> Logs(const nrvhost::HostWorld& world) {
  std::map<std::string, std::string> logs;
  for (const auto& file : nrvhost::LogFiles(world))
    logs[file] = platform::automation::FromWindows1252(platform::win::TheDisk().ReadBytes(file));
  return logs;
}

// What the logs gained since `before`.
std::string LoggedSince(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& now) {
  std::string gained;
  for (const auto& [file, text] : now) {
    const auto earlier = before.find(file);
    const bool grew =
        earlier != before.end() && text.compare(0, earlier->second.size(), earlier->second) == 0;
    gained += grew ? text.substr(earlier->second.size()) : text;
  }
  return gained;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

// A log line with its separators (NUL, tab) and runs of blanks as one blank.
std::string Spaced(const std::string& line) {
  std::string spaced;
  for (char c : line) {
    const char put = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    if (put == ' ' && !spaced.empty() && spaced.back() == ' ') continue;
    spaced += put;
  }
  return spaced;
}

// The result without the reports: what a job once more leaves, whose reports tell of a save
// that found its files already in Norvane.
ResultLines WithoutReports(const ResultLines& lines) {
  ResultLines without;
  for (const auto& line : lines)
    if (line.rfind("report ", 0) != 0) without.insert(line);
  return without;
}

bool Contains(const std::string& text, const std::string& part) {
  return UCase(text).find(UCase(part)) != std::string::npos;
}

// An error line of the log (the handlers' lines carry "[Error").
bool IsErrorLine(const std::string& line) {
  return line.find("[Error") != std::string::npos && !Contains(line, "WNetError");
}

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

// What an error line that names the failure at `fired` holds, one of the lists given, each text
// of the list: the error's number, then its description as the handlers write them ("61: 'Disk
// full'"); for SolidWorks' own failures of a save, its save error handler's line naming the file.
std::vector<std::vector<std::string>> FailureMarks(const FaultPoint& fired,
                                                   platform::automation::FaultAnswer answer) {
  const bool gone = answer == platform::automation::FaultAnswer::HostGone;
  const std::vector<std::string> saveError = {
      "FileSaveErrorHandler",
      FileNameOf(fired.kind == FaultKind::SolidWorksAnswer ? fired.detail : fired.name)};
  // With its host gone every later call of that host fails too, and the rules meet some of them
  // silently (the validity checks, an event's error answered to SolidWorks, the test of
  // Norvane's callback object, after which the add-in talks to Norvane by DDE): then the error
  // line of a later failing call of that host, naming it and the error, names the loss.
  const std::string disconnected =
      "-2147417848: 'Automation error: The object invoked has disconnected from its clients. (";
  const std::string unavailable = "-2147023174: 'The RPC server is unavailable. (";
  const std::vector<std::string> ddeFailed = {"DML_ERROR 16393", "DDEItem = "};
  switch (fired.kind) {
    case FaultKind::SolidWorksMember:
      if (gone) return {{disconnected + fired.name + ")'"}, {disconnected}};
      return {{"-2147467259: 'Automation error: Unspecified error (" + fired.name + ")'"}};
    case FaultKind::DocMgrMember:
      return {{"-2147467259: 'Automation error: Unspecified error (" + fired.name + ")'"}};
    case FaultKind::NorvaneCall:
    case FaultKind::NorvaneExpression:
      if (gone) return {{unavailable + fired.name.substr(0, 60)}, {unavailable}, ddeFailed};
      return {{"-2147217405: 'Norvane refused " + fired.name.substr(0, 60)}};
    case FaultKind::NorvaneRecordWrite: return {{"refused the write: " + fired.name}};
    case FaultKind::DdeTransaction: return {{"16393"}};
    case FaultKind::DiskWrite:
    case FaultKind::DiskCopy: return {{"61: 'Disk full'"}, saveError};
    case FaultKind::DiskRename: return {{"70: 'Permission denied'"}, saveError};
    case FaultKind::DiskDelete: return {{"75: 'Path/File access error'"}, saveError};
    // A failure answered as a value carries no error: the system logs the errors raised to it,
    // and what it makes of the value the other checks judge.
    case FaultKind::SolidWorksAnswer:
    case FaultKind::NorvaneErrorLevel: return {};
  }
  return {};
}

bool Readable(const std::string& bytes) {
  try {
    platform::sldworks::model::ParseDocument(bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::set<std::string> BrokenReferences(const DocumentFiles& files) {
  std::set<std::string> broken;
  for (const auto& [path, bytes] : files)
    for (auto& missing : MissingReferences(path, bytes)) broken.insert(std::move(missing));
  return broken;
}

// The originals of the records the expected result has new ("record {C:\...} ...").
std::set<std::string> ExpectedNewRecords(const ResultLines& expected) {
  std::set<std::string> originals;
  for (const auto& line : expected)
    if (line.rfind("record {", 0) == 0) originals.insert(UCase(line.substr(8, line.find('}') - 8)));
  return originals;
}

// The lines of the save report's sections of files not saved: a record left without its file is
// named there by its entry, whose first line is the original's path, or by its key. A mention
// elsewhere (another file's list of referenced files) does not name it.
std::vector<std::string> NotSavedSectionLines(const std::vector<std::string>& reportLines) {
  std::vector<std::string> section;
  bool inside = false;
  for (const std::string& line : reportLines) {
    if (line == "Nicht gespeicherte Dateien:")
      inside = true;
    else if (line == "Gespeicherte Dateien:" || line == "Neue Dateien:" || line == "Ende")
      inside = false;
    else if (inside)
      section.push_back(line);
  }
  return section;
}

// What the world was before the job: the judge's measure of what a failed job may leave.
struct Before {
  DocumentFiles files;
  RecordFiles records;
  Reports reports;
  std::map<std::string, std::string> logs;
};

Before TakeBefore(const nrvhost::HostWorld& world) {
  return {TakeDocumentFiles(), TakeRecordFiles(world), TakeReports(world), Logs(world)};
}

// The checks after the job with the fault.
void Judge(const nrvhost::HostWorld& world, const Before& before, const ResultLines& expected,
           std::int32_t answer, const FaultPoint& fired, platform::automation::FaultAnswer failedAs,
           RunOutcome& outcome) {
  auto& disk = platform::win::TheDisk();
  const std::string logged = LoggedSince(before.logs, Logs(world));
  std::vector<std::string> logLines = Lines(logged);
  for (auto& line : logLines) line = Spaced(line);
  std::string reports;
  for (const auto& [name, text] : TakeReports(world)) reports += text;
  const std::vector<std::string> reportLines = Lines(reports);
  outcome.transcript += "-- the reports\n" + reports;

  // Success answered: exactly the clean result.
  if (outcome.answeredSuccess) {
    if (const std::string difference =
            Difference(expected, JobResult(world, before.records, before.reports, answer));
        !difference.empty())
      outcome.findings.push_back("answered success, but " + difference);
  }
  const DocumentFiles filesAfter = TakeDocumentFiles();
  if (!outcome.answeredSuccess) {
    // Failure answered: every original as it was.
    for (const auto& [path, bytes] : before.files) {
      const auto now = filesAfter.find(path);
      if (now == filesAfter.end())
        outcome.findings.push_back("original gone: " + path);
      else if (now->second != bytes)
        outcome.findings.push_back("original changed: " + path);
    }
  }
  // Nothing half written; no written document references a missing file (those that did before
  // aside).
  const std::set<std::string> brokenBefore = BrokenReferences(before.files);
  for (const auto& [path, bytes] : filesAfter) {
    const auto earlier = before.files.find(path);
    if (earlier != before.files.end() && earlier->second == bytes) continue;
    if (!Readable(bytes)) {
      outcome.findings.push_back("document written incomplete: " + path);
      continue;
    }
    for (const auto& missing : MissingReferences(path, bytes))
      if (!brokenBefore.count(missing))
        outcome.findings.push_back("reference to a missing file: " + missing);
  }
  // New records: one for each file the clean job files, none beyond; one without its file is
  // named by the report and by an error line of the log.
  const std::set<std::string> expectedNew = ExpectedNewRecords(expected);
  std::map<std::string, std::vector<std::string>> byOriginal;
  outcome.transcript += "-- the new records\n";
  for (const auto& [key, file] : TakeRecordFiles(world)) {
    if (before.records.count(key)) continue;
    const std::string original = OriginalOfRecord(world, key);
    byOriginal[UCase(original)].push_back(key);
    const bool hasFile = !file.empty() && disk.Exists(file);
    outcome.transcript +=
        key + " of " + original + ": " + file + (hasFile ? "\n" : " (no such file)\n");
    if (!expectedNew.count(UCase(original)))
      outcome.findings.push_back("a record beyond the clean result: {" + original + "}");
    if (hasFile) continue;
    const auto names = [&, &key = key, &file = file](const std::string& line) {
      return Contains(line, " " + key) || Contains(line, "=" + key) ||
             (!file.empty() && Contains(line, FileNameOf(file))) ||
             (!original.empty() && Contains(line, FileNameOf(original)));
    };
    const std::vector<std::string> notSaved = NotSavedSectionLines(reportLines);
    const bool reported =
        std::any_of(notSaved.begin(), notSaved.end(), [&, &key = key](const std::string& line) {
          return Contains(line, "ORXKEY=" + key) ||
                 (!original.empty() && UCase(line) == UCase(original));
        });
    const bool logged = std::any_of(logLines.begin(), logLines.end(), [&](const std::string& line) {
      return IsErrorLine(line) && names(line);
    });
    if (!reported || !logged)
      outcome.findings.push_back("record {" + original + "} without its file, not named by " +
                                 (!reported && !logged ? "the report nor the log"
                                  : !reported          ? "the report"
                                                       : "the log"));
  }
  for (const auto& [original, keys] : byOriginal)
    if (keys.size() > 1) outcome.findings.push_back("two records for {" + original + "}");
  // The log names the failing call; SolidWorks meets a failure at its own lock file alone (it
  // writes and deletes it itself, tells its caller nothing and goes on without it), so there is
  // none for the system to log.
  const auto marks = FailureMarks(fired, failedAs);
  if (!marks.empty() &&
      !(platform::automation::IsDiskFault(fired.kind) && IsLockFile(fired.name))) {
    const auto names = [&](const std::string& line) {
      return IsErrorLine(line) &&
             std::any_of(marks.begin(), marks.end(), [&](const std::vector<std::string>& parts) {
               return std::all_of(parts.begin(), parts.end(),
                                  [&](const std::string& part) { return Contains(line, part); });
             });
    };
    if (std::none_of(logLines.begin(), logLines.end(), names)) {
      outcome.findings.push_back("the log does not name the failure");
      outcome.transcript += "-- the log's error lines meanwhile (one holding \"" +
                            marks.front().front() + "\" was looked for)\n";
      for (const auto& line : logLines)
        if (IsErrorLine(line)) outcome.transcript += line.substr(0, 400) + "\n";
    }
  }
}

// The process the clean job forked for a run: it judges the job's end and ends.
struct ForkedRunState {
  FaultPoint point;
  RunKind kind = RunKind::Single;
  FaultKind host = FaultKind::SolidWorksMember;  // of a run with its host gone
};

bool OfHost(FaultKind kind, FaultKind host) {
  if (host == FaultKind::SolidWorksMember)
    return kind == FaultKind::SolidWorksMember || kind == FaultKind::SolidWorksAnswer;
  return kind == FaultKind::NorvaneCall || kind == FaultKind::NorvaneExpression ||
         kind == FaultKind::DdeTransaction || kind == FaultKind::NorvaneRecordWrite ||
         kind == FaultKind::NorvaneErrorLevel;
}

std::string EncodeRun(const RunOutcome& run) {
  std::ostringstream out;
  out << "run " << static_cast<int>(run.kind) << " " << static_cast<int>(run.point.kind) << " "
      << run.point.ordinal << " " << OneLine(run.point.name) << "\t" << OneLine(run.point.detail)
      << "\n";
  out << "success " << run.answeredSuccess << "\n";
  for (const auto& finding : run.findings) out << "finding " << OneLine(finding) << "\n";
  if (!run.findings.empty()) {
    std::string transcript = run.transcript;
    if (transcript.size() > kTranscriptShown)
      transcript = transcript.substr(transcript.size() - kTranscriptShown);
    for (const auto& line : Lines(transcript)) out << "transcript " << line << "\n";
  }
  return out.str();
}

FaultPoint DecodePoint(std::istringstream& fields) {
  int kind = 0;
  FaultPoint point;
  fields >> kind >> point.ordinal;
  fields.get();
  std::getline(fields, point.name, '\t');
  std::getline(fields, point.detail);
  point.kind = static_cast<FaultKind>(kind);
  return point;
}

}  // namespace

std::optional<FaultKind> HostOf(FaultKind kind) {
  if (OfHost(kind, FaultKind::SolidWorksMember)) return FaultKind::SolidWorksMember;
  if (OfHost(kind, FaultKind::NorvaneCall)) return FaultKind::NorvaneCall;
  return std::nullopt;
}

const char* RunKindName(RunKind kind) {
  switch (kind) {
    case RunKind::Single: return "alone";
    case RunKind::Again: return "again when retried";
    case RunKind::HostGone: return "gone from here on";
  }
  return "?";
}

CampaignRuns RunJobWithForks(const CampaignJob& job, const RunChooser& choose) {
  CampaignRuns result;
  Started run(job);
  run.copy.Snapshot();
  const std::optional<ResultLines> expected = ReadExpectedResult(job.expected);
  const bool writeExpected = std::getenv("NRV_FAULT_WRITE_EXPECTED") != nullptr;
  const Before before = TakeBefore(run.world);
  std::optional<ForkedRunState> forked;

  // At each point: the runs chosen, each in a process of its own that goes on from here.
  platform::automation::SetFaultPointHook([&](const FaultPoint& point) {
    if (forked) {
      if (forked->kind == RunKind::Again)
        return point.kind == forked->point.kind && point.name == forked->point.name &&
               point.detail == forked->point.detail;
      return forked->kind == RunKind::HostGone && OfHost(point.kind, forked->host);
    }
    if (!expected) return false;
    const PointRuns runs = choose(point);
    for (RunKind kind : {RunKind::Single, RunKind::Again, RunKind::HostGone}) {
      if (!(kind == RunKind::Single  ? runs.single
            : kind == RunKind::Again ? runs.again
                                     : runs.hostGone && HostOf(point.kind)))
        continue;
      run.copy.Snapshot();
      std::string sent, ending;
      if (ForkRun(sent, ending, kWatchdogSeconds)) {
        forked =
            ForkedRunState{point, kind, HostOf(point.kind).value_or(FaultKind::SolidWorksMember)};
        if (kind == RunKind::HostGone)
          platform::automation::SetFaultAnswer(platform::automation::FaultAnswer::HostGone);
        return true;
      }
      run.copy.Restore();
      CampaignRuns one = Decode(sent);
      RunOutcome outcome = one.runs.empty()
                               ? RunOutcome{point, kind, false, {"the run sent nothing"}, {}}
                               : one.runs.front();
      if (!ending.empty()) outcome.findings.push_back(ending);
      std::cerr << "fault run " << platform::automation::FaultKindName(point.kind) << " #"
                << point.ordinal << " " << RunKindName(kind)
                << (outcome.findings.empty() ? ": held\n" : ": did not hold\n");
      result.runs.push_back(std::move(outcome));
    }
    return false;
  });

  std::int32_t answer = -1;
  std::string raised;
  const std::size_t alarmsBefore = run.shown.Alarms();
  const nrvhost::LogMark logsBefore(run.world);
  try {
    answer = run.RunJob(job, [] { platform::automation::StartFaultPoints(true); });
  } catch (const std::exception& e) {
    raised = e.what();
  }
  if (forked) {  // a forked run: the job with the fault has ended
    // Success as the host counts it for its exit code: the answer 0, no box shown with the
    // critical or the exclamation icon and, for the menu's save, which answers 0 whatever the
    // save answered, no line of the save reporting that it did not succeed.
    const bool answeredSuccess = answer == 0 && run.shown.Alarms() == alarmsBefore &&
                                 !(job.saveFromMenu && logsBefore.GainedFailedSave());
    RunOutcome outcome{forked->point, forked->kind, answeredSuccess, {}, {}};
    if (!raised.empty()) outcome.findings.push_back("the job raised: " + OneLine(raised));
    const FaultPoint fired = platform::automation::FiredFaultPoint();
    const platform::automation::FaultAnswer failedAs = platform::automation::CurrentFaultAnswer();
    platform::automation::StopFaultPoints();
    Judge(run.world, before, *expected, answer, fired, failedAs, outcome);
    const std::string judged = outcome.transcript;
    // Once more without the fault, the host back: exactly the clean records and files, and
    // success. A host that was gone
    // took the connection with it, so the job cannot run once more in this world.
    if (forked->kind != RunKind::HostGone) {
      run.transcript << "-- once more without the fault\n";
      const Reports reportsBefore = TakeReports(run.world);
      const std::int32_t again = run.RunJob(job);
      if (const std::string difference = Difference(
              WithoutReports(*expected),
              WithoutReports(JobResult(run.world, before.records, reportsBefore, again)));
          !difference.empty())
        outcome.findings.push_back("once more without the fault, " + difference);
    }
    outcome.transcript = run.transcript.str() + judged;
    CampaignRuns sent;
    sent.runs.push_back(std::move(outcome));
    SendAndEnd(Encode(sent));
  }
  platform::automation::StopFaultPoints();
  result.points = platform::automation::RecordedFaultPoints();
  if (!raised.empty()) result.cleanFindings.push_back("the clean job raised: " + OneLine(raised));
  const ResultLines clean = JobResult(run.world, before.records, before.reports, answer);
  if (writeExpected) {
    WriteExpectedResult(job.expected, clean);
  } else if (!expected) {
    result.cleanFindings.push_back("no expected result written down for " + job.expected +
                                   " (NRV_FAULT_WRITE_EXPECTED=1 writes the clean job's)");
  } else if (const std::string difference = Difference(*expected, clean); !difference.empty()) {
    result.cleanFindings.push_back("the clean job " + difference);
  }
  return result;
}

std::string Encode(const CampaignRuns& runs) {
  std::ostringstream out;
  for (const auto& point : runs.points)
    out << "point " << static_cast<int>(point.kind) << " " << point.ordinal << " "
        << OneLine(point.name) << "\t" << OneLine(point.detail) << "\n";
  for (const auto& finding : runs.cleanFindings) out << "clean " << OneLine(finding) << "\n";
  for (const auto& run : runs.runs) out << EncodeRun(run);
  return out.str();
}

CampaignRuns Decode(const std::string& text) {
  CampaignRuns runs;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto space = line.find(' ');
    const std::string tag = line.substr(0, space);
    std::istringstream rest(space == std::string::npos ? "" : line.substr(space + 1));
    if (tag == "point") {
      runs.points.push_back(DecodePoint(rest));
    } else if (tag == "clean") {
      runs.cleanFindings.push_back(rest.str());
    } else if (tag == "run") {
      int kind = 0;
      rest >> kind;
      RunOutcome run;
      run.kind = static_cast<RunKind>(kind);
      run.point = DecodePoint(rest);
      runs.runs.push_back(std::move(run));
    } else if (runs.runs.empty()) {
      continue;
    } else if (tag == "success") {
      runs.runs.back().answeredSuccess = rest.str() == "1";
    } else if (tag == "finding") {
      runs.runs.back().findings.push_back(rest.str());
    } else if (tag == "transcript") {
      runs.runs.back().transcript += rest.str() + "\n";
    }
  }
  return runs;
}

}  // namespace nrvtest::faults

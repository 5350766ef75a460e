#include "faults/campaign_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "faults/norvane_side_call_class.h"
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
      if (entry.is_directory()) folders_.insert(entry.path());
      else files_[entry.path()] = {ReadHost(entry.path()), fs::last_write_time(entry.path())};
    }
  }
  // Puts back what the snapshot noted; files are rewritten in place, so that what holds them
  // open (Norvane's database) keeps them.
  void Restore() {
    std::vector<fs::path> extra;
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      if (entry.is_directory() ? !folders_.count(entry.path()) : !files_.count(entry.path())) extra.push_back(entry.path());
    for (const auto& path : extra) {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
    for (const auto& folder : folders_) fs::create_directories(folder);
    for (const auto& [path, file] : files_) {
      std::error_code ec;
      if (fs::exists(path) && fs::last_write_time(path, ec) == file.time && ReadHost(path) == file.bytes) continue;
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
  static std::string ReadHost(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
  std::map<fs::path, HostFile> files_;
  std::set<fs::path> folders_;
};

}  // namespace

// The world, started as the host starts it.
struct CampaignWorld::Started {
  ExampleCopy copy;
  std::ostringstream transcript;
  nrvhost::HostUser user{nullptr, transcript, false};
  nrvhost::ShownReport shown;
  nrvhost::HostWorld world;

  explicit Started(const CampaignJob& job) {
    ProvideNorvaneSideCallClass(world);
    nrvhost::HostWorld::ProcessMessages();
    if (!world.AddInLoaded() || !world.HandOverNorvane()) throw std::runtime_error("the add-in did not connect");
    nrvhost::HostCommands commands(world, shown, transcript);
    for (const auto& line : job.setup) {
      std::string error;
      const auto command = nrvhost::ParseCommand(nrvhost::ScriptWords(line), error);
      if (!command || !commands.Run(*command)) throw std::runtime_error("set-up failed: " + line + " " + error);
    }
  }

  // The job; true when it answered success. What it printed and the user was shown go to the
  // transcript. `startPoints` starts the fault points just before the system is called: the
  // user's opening of the file is the user's, no point of the job.
  bool RunJob(const CampaignJob& job, const std::function<void()>& startPoints = {}) {
    std::int32_t answer = -1;
    if (job.saveFromMenu) {
      if (!nrvhost::OpenAsUser(world, job.file, transcript)) {
        shown.PrintNew(transcript);
        transcript << "the user's opening failed\n";
        return false;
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
    return answer == 0;
  }
};

namespace {

// The reports the run left in Norvane's work path.
std::string Reports(const nrvhost::HostWorld& world) {
  std::string path = world.Norvane()->Interpreter().Variable("WSPATH");
  if (!path.empty() && path.back() != '\\') path += '\\';
  std::string text;
  for (const char* report : {"SavedAsFiles.txt", "CopiedFiles.txt", "ReplacedReferences.txt"})
    if (platform::win::TheDisk().Exists(path + report))
      text += platform::automation::FromWindows1252(platform::win::TheDisk().ReadBytes(path + report));
  return text;
}

// The logs' texts, by file.
std::map<std::string, std::string> Logs(const nrvhost::HostWorld& world) {
  std::map<std::string, std::string> logs;
  for (const auto& file : nrvhost::LogFiles(world))
    logs[file] = platform::automation::FromWindows1252(platform::win::TheDisk().ReadBytes(file));
  return logs;
}

// What the logs gained since `before`.
std::string LoggedSince(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& now) {
  std::string gained;
  for (const auto& [file, text] : now) {
    const auto earlier = before.find(file);
    const bool grew = earlier != before.end() && text.compare(0, earlier->second.size(), earlier->second) == 0;
    gained += grew ? text.substr(earlier->second.size()) : text;
  }
  return gained;
}

// Texts of which a log line naming the failure holds one: the error's number or description.
std::vector<std::string> FailureMarks(FaultKind kind) {
  switch (kind) {
    case FaultKind::SolidWorksMember: return {"-2147467259", "80004005", "Unspecified error"};
    case FaultKind::NorvaneCall:
    case FaultKind::NorvaneExpression: return {"Norvane refused", "-2147217405"};
    case FaultKind::DdeTransaction: return {"16393", "4009", "NOTPROCESSED"};
    // SolidWorks answers a failed write of its own with a save error, which its handler logs.
    case FaultKind::DiskWrite:
    case FaultKind::DiskCopy: return {"Disk full", "61", "FileSaveErrorHandler"};
    case FaultKind::DiskRename: return {"Permission denied", "70", "FileSaveErrorHandler"};
    case FaultKind::DiskDelete: return {"Path/File access error", "75", "FileSaveErrorHandler"};
  }
  return {};
}

bool Contains(const std::string& text, const std::string& part) {
  return UCase(text).find(UCase(part)) != std::string::npos;
}

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

// The new name the save-as report gives the original ("ORIGINAL" then "---> NEW"); empty when it
// lists none.
std::string ReportedNewName(const std::string& reports, const std::string& original) {
  std::istringstream lines(reports);
  std::string line, previous;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("---> ", 0) == 0 && UCase(previous) == original) return line.substr(5);
    previous = line;
  }
  return {};
}

// The lines of `expected` that `actual` lacks, at most a few.
std::string Lacking(const std::set<std::string>& expected, const std::set<std::string>& actual) {
  std::string lacking;
  int shown = 0;
  for (const auto& line : expected) {
    if (actual.count(line)) continue;
    if (shown++ == 4) return lacking + " ...";
    lacking += (lacking.empty() ? "" : "; ") + line;
  }
  return lacking;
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

// The checks after the run with the fault.
void Judge(const nrvhost::HostWorld& world, const std::string& transcript, const RunOutcome& clean, const DocumentFiles& filesBefore,
           const RecordFiles& recordsBefore, const std::map<std::string, std::string>& logsBefore,
           RunOutcome& outcome) {
  auto& disk = platform::win::TheDisk();
  const DocumentFiles filesAfter = TakeDocumentFiles();
  const std::string reports = Reports(world);
  const std::string told = transcript + reports;

  // Success answered only where the work is done.
  if (outcome.answeredSuccess) {
    const auto now = Signature(world, recordsBefore);
    if (const std::string lacking = Lacking(clean.signature, now); !lacking.empty())
      outcome.findings.push_back("answered success, but lacks: " + lacking);
  }
  // Each original as it was, or saved complete under the new name the report gives it.
  for (const auto& [path, bytes] : filesBefore) {
    const auto now = filesAfter.find(path);
    if (now != filesAfter.end() && now->second == bytes) continue;
    if (now != filesAfter.end() && clean.changedFiles.count(path)) {
      if (!Readable(now->second)) outcome.findings.push_back("document written incomplete: " + path);
      continue;
    }
    const std::string renamed = ReportedNewName(reports, path);
    if (!renamed.empty() && filesAfter.count(UCase(renamed))) continue;
    outcome.findings.push_back(std::string(now == filesAfter.end() ? "original gone: " : "original changed: ") + path);
  }
  // No saved document references a missing file (those that did before aside).
  const std::set<std::string> brokenBefore = BrokenReferences(filesBefore);
  for (const auto& [path, bytes] : filesAfter) {
    const auto before = filesBefore.find(path);
    if (before != filesBefore.end() && before->second == bytes) continue;
    for (const auto& missing : MissingReferences(path, bytes))
      if (!brokenBefore.count(missing)) outcome.findings.push_back("reference to a missing file: " + missing);
  }
  // Every new record has its file, or the run told that it failed.
  outcome.transcript += "-- the reports\n" + reports + "-- the new records\n";
  for (const auto& [key, file] : TakeRecordFiles(world)) {
    if (recordsBefore.count(key)) continue;
    outcome.transcript += key + " " + file + (disk.Exists(file) ? "\n" : " (no such file)\n");
    if (!file.empty() && disk.Exists(file)) continue;
    if (Contains(told, file.empty() ? key : FileNameOf(file)) || Contains(told, " " + key)) continue;
    outcome.findings.push_back("record " + key + " without its file " + file + ", not reported");
  }
  // The log names the failure; SolidWorks meets a failure at its own lock file alone (it writes
  // and deletes it itself, tells its caller nothing and goes on without it), so there is none
  // for the system to log.
  const FaultPoint& fired = platform::automation::FiredFaultPoint();
  if (outcome.faultFired && !(fired.kind >= FaultKind::DiskWrite && IsLockFile(fired.name))) {
    const std::string logged = LoggedSince(logsBefore, Logs(world));
    const auto marks = FailureMarks(fired.kind);
    if (std::none_of(marks.begin(), marks.end(), [&](const std::string& mark) { return Contains(logged, mark); })) {
      outcome.findings.push_back("the log does not name the failure");
      outcome.transcript += "-- the log's lines of errors meanwhile\n";
      std::istringstream lines(logged);
      for (std::string line; std::getline(lines, line);)
        if ((Contains(line, "error") || Contains(line, "fehler") || Contains(line, "failed")) && !Contains(line, "WNetError"))
          outcome.transcript += line.substr(0, 400) + "\n";
    }
  }
}

}  // namespace

CampaignWorld::CampaignWorld(const CampaignJob& job) : job_(job), started_(std::make_unique<Started>(job)) {
  started_->copy.Snapshot();
}

CampaignWorld::~CampaignWorld() = default;

void CampaignWorld::RestoreFiles() { started_->copy.Restore(); }

RunOutcome CampaignWorld::RunClean() {
  Started& run = *started_;
  RunOutcome outcome;
  const DocumentFiles filesBefore = TakeDocumentFiles();
  const RecordFiles recordsBefore = TakeRecordFiles(run.world);
  outcome.answeredSuccess = run.RunJob(job_, [] { platform::automation::StartFaultPoints(true); });
  platform::automation::StopFaultPoints();
  outcome.points = platform::automation::RecordedFaultPoints();
  outcome.signature = Signature(run.world, recordsBefore);
  for (const auto& [path, bytes] : TakeDocumentFiles()) {
    const auto before = filesBefore.find(path);
    if (before != filesBefore.end() && before->second != bytes) outcome.changedFiles.insert(path);
  }
  if (!outcome.answeredSuccess) outcome.findings.push_back("the clean run failed");
  outcome.transcript = run.transcript.str();
  return outcome;
}

RunOutcome CampaignWorld::RunWithFault(const FaultPoint& fault, const RunOutcome& clean) {
  Started& run = *started_;
  RunOutcome outcome;
  const DocumentFiles filesBefore = TakeDocumentFiles();
  const RecordFiles recordsBefore = TakeRecordFiles(run.world);
  const auto logsBefore = Logs(run.world);
  outcome.answeredSuccess = run.RunJob(job_, [&fault] {
    platform::automation::StartFaultPoints(false);
    platform::automation::ArmFault(fault.kind, fault.ordinal);
  });
  outcome.faultFired = platform::automation::ArmedFaultFired();
  Judge(run.world, run.transcript.str(), clean, filesBefore, recordsBefore, logsBefore, outcome);
  const std::string judged = outcome.transcript;
  platform::automation::StopFaultPoints();
  if (!outcome.faultFired) outcome.findings.push_back("the point was not reached");

  // Once more without the fault: it succeeds and leaves what a clean run leaves.
  run.transcript << "-- once more without the fault\n";
  if (!run.RunJob(job_)) outcome.findings.push_back("the run once more without the fault failed");
  outcome.signature = Signature(run.world, recordsBefore);
  if (const std::string lacking = Lacking(clean.signature, outcome.signature); !lacking.empty())
    outcome.findings.push_back("once more without the fault, the world lacks: " + lacking);
  outcome.transcript = run.transcript.str() + judged;
  return outcome;
}

}  // namespace nrvtest::faults

#include "faults/fault_campaign.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "faults/world_state.h"

namespace nrvtest::faults {

namespace {

using platform::automation::FaultKind;
using platform::automation::FaultPoint;

// A run that takes longer than this hangs (a run takes well under a second of real time).
constexpr unsigned kWatchdogSeconds = 120;
// What a finding's transcript may add to the table.
constexpr std::size_t kTranscriptShown = 6000;

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return text;
}

// The lines a run's process sends back.
std::string Encode(const RunOutcome& outcome) {
  std::ostringstream out;
  out << "success " << outcome.answeredSuccess << "\nfired " << outcome.faultFired << "\n";
  for (const auto& point : outcome.points)
    out << "point " << static_cast<int>(point.kind) << " " << point.ordinal << " " << OneLine(point.name) << "\t"
        << OneLine(point.detail) << "\n";
  for (const auto& line : outcome.signature) out << "signature " << OneLine(line) << "\n";
  for (const auto& file : outcome.changedFiles) out << "changed " << file << "\n";
  for (const auto& finding : outcome.findings) out << "finding " << OneLine(finding) << "\n";
  if (!outcome.findings.empty()) {
    std::string transcript = outcome.transcript;
    if (transcript.size() > kTranscriptShown) transcript = transcript.substr(transcript.size() - kTranscriptShown);
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) out << "transcript " << line << "\n";
  }
  return out.str();
}

RunOutcome Decode(const std::string& text) {
  RunOutcome outcome;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto space = line.find(' ');
    const std::string tag = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (tag == "success") outcome.answeredSuccess = rest == "1";
    else if (tag == "fired") outcome.faultFired = rest == "1";
    else if (tag == "signature") outcome.signature.insert(rest);
    else if (tag == "changed") outcome.changedFiles.insert(rest);
    else if (tag == "finding") outcome.findings.push_back(rest);
    else if (tag == "transcript") outcome.transcript += rest + "\n";
    else if (tag == "point") {
      std::istringstream fields(rest);
      int kind = 0;
      FaultPoint point;
      fields >> kind >> point.ordinal;
      fields.get();
      std::getline(fields, point.name, '\t');
      std::getline(fields, point.detail);
      point.kind = static_cast<FaultKind>(kind);
      outcome.points.push_back(std::move(point));
    }
  }
  return outcome;
}

void WriteAll(int fd, const std::string& text) {
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

// Runs `run` in a process of its own, which writes what it returns to the pipe; what it wrote,
// and how it ended: empty when it ended well, else "hung" or "crashed (...)".
template <class Run>
std::string InOwnProcess(Run run, std::string& ending, unsigned watchdogSeconds) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    close(pipeEnds[0]);
    if (watchdogSeconds > 0) alarm(watchdogSeconds);
    std::string text;
    try {
      text = run();
    } catch (const std::exception& e) {
      text = "finding the run could not start: " + OneLine(e.what()) + "\n";
    }
    WriteAll(pipeEnds[1], text);
    close(pipeEnds[1]);
    _exit(0);  // the world is the process's own: nothing to tear down
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[65536];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ending.clear();
  if (WIFSIGNALED(status)) {
    ending = WTERMSIG(status) == SIGALRM ? "the run hung" : "the run crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ending = "the run crashed (exit " + std::to_string(WEXITSTATUS(status)) + ")";
  }
  return text;
}

// One run forked from the started world; its outcome, with how its process ended.
template <class Run>
RunOutcome Forked(CampaignWorld& world, Run run) {
  std::string ending;
  RunOutcome outcome = Decode(InOwnProcess([&] { return Encode(run()); }, ending, kWatchdogSeconds));
  if (!ending.empty()) outcome.findings.push_back(ending);
  world.RestoreFiles();
  return outcome;
}

// The points of the clean run that `kept` names.
std::set<std::pair<FaultKind, std::uint32_t>> KeptOrdinals(const std::vector<FaultPoint>& points,
                                                           const std::vector<KeptPoint>& kept) {
  std::set<std::pair<FaultKind, std::uint32_t>> ordinals;
  for (const auto& wanted : kept) {
    std::uint32_t seen = 0;
    for (const auto& point : points) {
      if (point.kind != wanted.kind || platform::automation::UCase(point.name) != platform::automation::UCase(wanted.name) ||
          point.detail.find(wanted.detail) == std::string::npos)
        continue;
      if (seen++ == wanted.occurrence) {
        ordinals.insert({point.kind, point.ordinal});
        break;
      }
    }
  }
  return ordinals;
}

// NRV_FAULT_SHARD "K/N": this process tries the points K, K+N, K+2N ... of those to try.
std::pair<unsigned, unsigned> Shard() {
  const char* text = std::getenv("NRV_FAULT_SHARD");
  unsigned k = 0, n = 1;
  if (text && std::sscanf(text, "%u/%u", &k, &n) == 2 && n > 0 && k < n) return {k, n};
  return {0, 1};
}

// Whether the list of numbers ("3" or "3,17,40") holds `number`.
bool ListsNumber(const std::string& list, std::uint32_t number) {
  std::istringstream items(list);
  for (std::string item; std::getline(items, item, ',');)
    if (item == std::to_string(number)) return true;
  return false;
}

bool Tried(const FaultPoint& point, const std::set<FaultKind>& kinds) {
  if (!kinds.count(point.kind)) return false;
  // SolidWorks' own lock files: their failure never reaches the system (SolidWorks goes on
  // without them), so the suite's default run leaves them to a campaign that names its kinds.
  const char* asked = std::getenv("NRV_FAULT_KINDS");
  if (point.kind >= FaultKind::DiskWrite && IsLockFile(point.name) && (asked == nullptr || *asked == '\0')) return false;
  return point.kind != FaultKind::SolidWorksMember || IsFailableSolidWorksMember(point.name);
}

}  // namespace

bool IsFailableSolidWorksMember(const std::string& member) {
  static const std::set<std::string> kFailable = {
      "OPENDOC6",        "LOADFILE3",       "LOADFILE4",         "SAVE3",        "SAVEAS4",
      "SAVEAS",          "CLOSEDOC",        "QUITDOC",           "ACTIVATEDOC2", "ACTIVATEDOC3",
      "REPLACEREFERENCEDDOCUMENT", "REPLACECOMPONENT", "ADDCUSTOMINFO3", "DELETECUSTOMINFO2", "CUSTOMINFO2",
      "ADD2",            "ADD3",              "SET",          "SET2",
      "DELETE",          "DELETE2",         "SETSAVEASFILENAME", "EDITREBUILD3", "FORCEREBUILD3"};
  return kFailable.count(platform::automation::UCase(member)) > 0;
}

std::vector<const PointResult*> CampaignResult::NotHeld() const {
  std::vector<const PointResult*> notHeld;
  for (const auto& result : tried)
    if (!result.findings.empty()) notHeld.push_back(&result);
  return notHeld;
}

std::string CampaignResult::Table() const {
  std::map<FaultKind, std::array<int, 4>> byKind;  // passed, tried, held, held as the rules ask
  for (const auto& point : points) ++byKind[point.kind][0];
  for (const auto& result : tried) {
    ++byKind[result.point.kind][1];
    if (result.findings.empty()) ++byKind[result.point.kind][result.allowedFindings.empty() ? 2 : 3];
  }
  std::ostringstream out;
  out << "fault campaign: " << job << "\n";
  for (const auto& finding : cleanFindings) out << "  clean run: " << finding << "\n";
  out << "  kind                  passed  tried   held  as the rules ask  not held\n";
  std::array<int, 4> total{};
  auto row = [&](const char* name, const std::array<int, 4>& counts) {
    char text[160];
    std::snprintf(text, sizeof text, "  %-20s %7d %6d %6d %17d %9d\n", name, counts[0], counts[1], counts[2],
                  counts[3], counts[1] - counts[2] - counts[3]);
    out << text;
  };
  for (FaultKind kind : platform::automation::kFaultKinds) {
    row(platform::automation::FaultKindName(kind), byKind[kind]);
    for (int i = 0; i < 4; ++i) total[i] += byKind[kind][i];
  }
  row("all", total);
  // The counting run's points by kind and by what was called (a disk's files by folder).
  std::map<FaultKind, std::map<std::string, int>> byName;
  for (const auto& point : points) {
    std::string name = point.name;
    if (point.kind >= FaultKind::DiskWrite) name = (IsLockFile(name) ? "lock file in " : "") + name.substr(0, name.rfind('\\') + 1);
    if (point.kind == FaultKind::NorvaneExpression && name.size() > 60) name = name.substr(0, 60) + "...";
    ++byName[point.kind][name];
  }
  if (std::getenv("NRV_FAULT_LIST"))  // every point in the order passed
    for (const auto& point : points)
      out << "  point " << platform::automation::FaultKindName(point.kind) << " #" << point.ordinal << " " << point.name
          << " (" << point.detail.substr(0, 100) << ")\n";
  for (const auto& [kind, names] : byName) {
    out << "  " << platform::automation::FaultKindName(kind) << " points:";
    for (const auto& [name, count] : names) out << " " << name << " x" << count << ";";
    out << "\n";
  }
  for (const auto& result : tried) {
    if (result.findings.empty() && result.allowedFindings.empty()) continue;
    out << (result.findings.empty() ? "  as the rules ask: " : "  not held: ")
        << platform::automation::FaultKindName(result.point.kind) << " #" << result.point.ordinal << " "
        << result.point.name << " (" << result.point.detail.substr(0, 120) << ")\n";
    for (const auto& finding : result.findings) out << "    " << finding << "\n";
    for (const auto& finding : result.allowedFindings) out << "    " << finding << "\n";
  }
  return out.str();
}

CampaignResult RunCampaign(const CampaignJob& job, const std::set<FaultKind>& kinds,
                           const std::vector<AllowedFinding>& allowed, const std::vector<KeptPoint>& kept) {
  CampaignResult result;
  result.job = job.title;
  // The world starts in a process of its own, so that this one stays as a fresh process is for
  // the next campaign; every run forks from it. It sends each run's outcome after a line "run".
  std::string ending;
  const std::string text = InOwnProcess(
      [&] {
        CampaignWorld world(job);
        const RunOutcome clean = Forked(world, [&] { return world.RunClean(); });
        RunOutcome sent = clean;
        sent.signature.clear();
        std::string runs = "run\n" + Encode(sent);
        if (!clean.findings.empty()) return runs;
        // NRV_FAULT_DISTINCT tries only the first point of each member, function or file;
        // NRV_FAULT_ONLY=N or N,M,... only the points so numbered (of the kinds tried).
        const bool distinct = std::getenv("NRV_FAULT_DISTINCT") != nullptr;
        const auto keptOrdinals = KeptOrdinals(clean.points, kept);
        const auto [shard, shards] = Shard();
        std::set<std::pair<FaultKind, std::string>> seen;
        unsigned toTry = 0;
        for (const auto& point : clean.points) {
          if (!Tried(point, kinds) && !keptOrdinals.count({point.kind, point.ordinal})) continue;
          if (distinct && !seen.insert({point.kind, point.name}).second) continue;
          if (const char* only = std::getenv("NRV_FAULT_ONLY"); only && !ListsNumber(only, point.ordinal)) continue;
          if (toTry++ % shards != shard) continue;
          RunOutcome outcome = Forked(world, [&] { return world.RunWithFault(point, clean); });
          std::cerr << "fault run " << platform::automation::FaultKindName(point.kind) << " #" << point.ordinal
                    << (outcome.findings.empty() ? " held\n" : " did not hold\n");
          outcome.points = {point};
          outcome.signature.clear();
          runs += "run\n" + Encode(outcome);
        }
        return runs;
      },
      ending, 0);
  std::vector<RunOutcome> runs;
  std::istringstream lines(text);
  std::string run;
  for (std::string line; std::getline(lines, line);) {
    if (line == "run") {
      if (!run.empty()) runs.push_back(Decode(run));
      run.clear();
    } else {
      run += line + "\n";
    }
  }
  if (!run.empty()) runs.push_back(Decode(run));
  if (!ending.empty() || runs.empty()) {
    result.cleanFindings.push_back("the campaign's world " + (ending.empty() ? std::string("sent nothing") : ending));
    return result;
  }
  result.points = runs.front().points;
  result.cleanFindings = runs.front().findings;
  for (auto it = runs.begin() + 1; it != runs.end(); ++it) {
    PointResult tried{it->points.empty() ? FaultPoint{} : it->points.front(), {}, {}, {}};
    for (auto& finding : it->findings) {
      const auto rule = std::find_if(allowed.begin(), allowed.end(), [&](const AllowedFinding& a) {
        return a.kind == tried.point.kind && (tried.point.name + " " + tried.point.detail).find(a.point) != std::string::npos &&
               finding.find(a.finding) != std::string::npos;
      });
      if (rule == allowed.end()) tried.findings.push_back(std::move(finding));
      else tried.allowedFindings.push_back(finding.substr(0, 160) + " -- " + rule->why);
    }
    if (!tried.findings.empty()) tried.transcript = std::move(it->transcript);
    result.tried.push_back(std::move(tried));
  }
  return result;
}

std::set<FaultKind> KindsToTry(const std::set<FaultKind>& defaults) {
  const char* asked = std::getenv("NRV_FAULT_KINDS");
  if (asked == nullptr || *asked == '\0') return defaults;
  const std::string text = platform::automation::UCase(asked);
  std::set<FaultKind> kinds;
  for (FaultKind kind : platform::automation::kFaultKinds)
    if (text == "ALL" || text.find(platform::automation::UCase(platform::automation::FaultKindName(kind))) != std::string::npos)
      kinds.insert(kind);
  return kinds;
}

}  // namespace nrvtest::faults

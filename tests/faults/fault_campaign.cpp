/*
 * Decides which fault runs a clean job forks, collects what they found and sorts the findings into
 * allowed, written down and new. RunCampaign starts the job in a forked process, where a Chooser
 * answers for each point as it is passed; the runs come back as text and are decoded in the
 * calling process. There the rules are matched against the whole list of points, and each run's
 * findings are sorted. Occurrences and shard shares are counted as points go by, so both depend on
 * the clean job passing its points in the same order every time.
 */
#include "faults/fault_campaign.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "faults/expected_result.h"
#include "faults/own_process.h"
#include "faults/world_state.h"
#include "platform/automation/Strings.h"

namespace nrvtest::faults {

namespace {

using platform::automation::FaultKind;
using platform::automation::FaultPoint;
using platform::automation::UCase;

// NRV_FAULT_SHARD "K/N": this process tries the runs K, K+N, K+2N ... of those to try.
std::pair<unsigned, unsigned> Shard() {
  // "1/3" gives {1, 3}. Text that does not parse, a zero N or a K not below N falls back to {0,
  // 1}, which takes every run and keeps the modulo in Take from dividing by zero.
  const char* text = std::getenv("NRV_FAULT_SHARD");
  unsigned k = 0, n = 1;
  if (text && std::sscanf(text, "%u/%u", &k, &n) == 2 && n > 0 && k < n) return {k, n};
  return {0, 1};
}

// Whether the list of numbers ("3" or "3,17,40") holds `number`.
bool ListsNumber(const std::string& list, std::uint32_t number) {
  // Whole items are compared as text, so "13" does not list 3, and an item with a space before its
  // number matches nothing.
  std::istringstream items(list);
  for (std::string item; std::getline(items, item, ',');)
    if (item == std::to_string(number)) return true;
  return false;
}

// The kinds whose points are tried alone: all, or those NRV_FAULT_KINDS names.
std::set<FaultKind> KindsToTry() {
  std::set<FaultKind> kinds;
  const char* asked = std::getenv("NRV_FAULT_KINDS");
  // Unset or empty means all. Otherwise each kind's name is looked for inside the upper-cased
  // text, so the separators are not parsed.
  const std::string text = asked == nullptr || *asked == '\0' ? "ALL" : UCase(asked);
  for (FaultKind kind : platform::automation::kFaultKinds)
    if (text == "ALL" ||
        text.find(UCase(platform::automation::FaultKindName(kind))) != std::string::npos)
      kinds.insert(kind);
  return kinds;
}

// Only SolidWorks members are filtered by name; points of the other kinds can all be failed.
bool Failable(const FaultPoint& point) {
  return point.kind != FaultKind::SolidWorksMember || IsFailableSolidWorksMember(point.name);
}

// Counts, per named point, the points of its name met so far, to find the one it names.
class PointNames {
 public:
  // Keeps a reference to the list, which must outlive this object, and one counter per entry.
  explicit PointNames(const std::vector<NamedPoint>& named)
      : named_(named), seen_(named.size(), 0) {}
  // Whether `point` is one of those named (for the run kind), counting it.
  bool Names(const FaultPoint& point, RunKind run) {
    bool names = false;
    for (std::size_t i = 0; i < named_.size(); ++i) {
      if (!Matches(named_[i], point)) continue;
      // The counter moves on for every matching point, even when the entry is for another run
      // kind, so an occurrence means the same point in each PointNames. With occurrence 1, the
      // first match finds 0 and is passed over, and the second finds 1 and is named.
      const std::int32_t occurrence = seen_[i]++;
      if (named_[i].run == run && (named_[i].occurrence < 0 || named_[i].occurrence == occurrence))
        names = true;
    }
    return names;
  }
  // The name is compared without regard to case, but the detail must hold the named part exactly
  // as written. RunCampaign uses the same test for allowed findings.
  static bool Matches(const NamedPoint& named, const FaultPoint& point) {
    return named.kind == point.kind && UCase(named.name) == UCase(point.name) &&
           point.detail.find(named.detail) != std::string::npos;
  }

 private:
  const std::vector<NamedPoint>& named_;
  std::vector<std::int32_t> seen_;
};

// Which runs a point gets.
class Chooser {
 public:
  explicit Chooser(const std::vector<NamedPoint>& named)
      : kinds_(KindsToTry()), gone_(named), again_(named), shard_(Shard()) {
    // Being set is enough; the value is not read.
    againAsked_ = std::getenv("NRV_FAULT_AGAIN") != nullptr;
    const char* hosts = std::getenv("NRV_FAULT_GONE");
    const std::string text = hosts ? UCase(hosts) : "";
    goneSolidWorks_ = text.find("SOLIDWORKS") != std::string::npos || text == "ALL";
    goneNorvane_ = text.find("NORVANE") != std::string::npos || text == "ALL";
  }

  PointRuns operator()(const FaultPoint& point) {
    PointRuns runs;
    // Both lists count the point before NRV_FAULT_ONLY can turn it away. Counted after that
    // return, an occurrence would shift with the numbers asked for.
    const bool goneNamed = gone_.Names(point, RunKind::HostGone);
    const bool againNamed = again_.Names(point, RunKind::Again);
    if (const char* only = std::getenv("NRV_FAULT_ONLY"); only && !ListsNumber(only, point.ordinal))
      return runs;
    // Take stands last in each condition, so that only runs really wanted use up a shard's turn.
    // With shard 1/3 the wanted runs are numbered 0, 1, 2, 3, 4 and this process tries 1 and 4.
    // The runs of one point are counted separately and may fall to different shards.
    runs.single = kinds_.count(point.kind) && Failable(point) && Take();
    // A point named for this kind of run skips the kind and member filters, which bind only the
    // runs asked for by the environment.
    runs.again =
        (againNamed || (againAsked_ && kinds_.count(point.kind) && Failable(point))) && Take();
    // Neither the kinds asked nor the failable members limit these runs: a host can go away at a
    // call that is not failed alone. Expressions and DDE transactions count as Norvane's here.
    const bool goneAsked = (goneSolidWorks_ && point.kind == FaultKind::SolidWorksMember) ||
                           (goneNorvane_ && (point.kind == FaultKind::NorvaneCall ||
                                             point.kind == FaultKind::NorvaneExpression ||
                                             point.kind == FaultKind::DdeTransaction));
    runs.hostGone = (goneNamed || goneAsked) && Take();
    return runs;
  }

 private:
  // Counts a run to try; true when it falls to this shard.
  bool Take() { return toTry_++ % shard_.second == shard_.first; }

  std::set<FaultKind> kinds_;
  PointNames gone_;
  PointNames again_;
  bool againAsked_ = false;
  std::pair<unsigned, unsigned> shard_;
  bool goneSolidWorks_ = false;
  bool goneNorvane_ = false;
  unsigned toTry_ = 0;
};

}  // namespace

// The member is upper-cased before the lookup, so new entries must be written in upper case.
bool IsFailableSolidWorksMember(const std::string& member) {
  static const std::set<std::string> kFailable = {"OPENDOC6",
                                                  "LOADFILE3",
                                                  "LOADFILE4",
                                                  "SAVE3",
                                                  "SAVEAS4",
                                                  "SAVEAS",
                                                  "CLOSEDOC",
                                                  "QUITDOC",
                                                  "ACTIVATEDOC2",
                                                  "ACTIVATEDOC3",
                                                  "REPLACEREFERENCEDDOCUMENT",
                                                  "REPLACECOMPONENT",
                                                  "ADDCUSTOMINFO3",
                                                  "DELETECUSTOMINFO2",
                                                  "CUSTOMINFO2",
                                                  "ADD2",
                                                  "ADD3",
                                                  "SET",
                                                  "SET2",
                                                  "DELETE",
                                                  "DELETE2",
                                                  "SETSAVEASFILENAME",
                                                  "EDITREBUILD3",
                                                  "FORCEREBUILD3"};
  return kFailable.count(UCase(member)) > 0;
}

// The pointers lead into `tried`, so they hold only while this result lives and that vector is
// left unchanged.
std::vector<const PointResult*> CampaignResult::NotHeld() const {
  std::vector<const PointResult*> notHeld;
  for (const auto& result : tried)
    if (!result.run.findings.empty()) notHeld.push_back(&result);
  return notHeld;
}

std::string CampaignResult::Table() const {
  // passed, tried, held, held with allowed findings, not held, of them written down
  std::map<FaultKind, std::array<int, 6>> byKind;
  for (const auto& point : points) ++byKind[point.kind][0];
  for (const auto& result : tried) {
    auto& counts = byKind[result.run.point.kind];
    ++counts[1];
    // Each run lands in just one of held, allowed and not held, so the three add up to tried. One
    // with only written-down findings counts as not held and again in the brackets; one that also
    // has a new finding is left out of the brackets.
    if (!result.run.findings.empty() || !result.writtenDown.empty()) {
      ++counts[4];
      if (result.run.findings.empty()) ++counts[5];
    } else {
      ++counts[result.allowedFindings.empty() ? 2 : 3];
    }
  }
  std::ostringstream out;
  out << "fault campaign: " << job << "\n";
  for (const auto& finding : cleanFindings) out << "  clean run: " << finding << "\n";
  out << "  kind                     passed  tried   held  allowed  not held (written down)\n";
  std::array<int, 6> total{};
  auto row = [&](const char* name, const std::array<int, 6>& counts) {
    char text[160];
    std::snprintf(text, sizeof text, "  %-24s %6d %6d %6d %8d %9d (%d)\n", name, counts[0],
                  counts[1], counts[2], counts[3], counts[4], counts[5]);
    out << text;
  };
  // Looking a kind up creates a row of zeros if it had no point, so every kind in kFaultKinds is
  // printed.
  for (FaultKind kind : platform::automation::kFaultKinds) {
    row(platform::automation::FaultKindName(kind), byKind[kind]);
    for (int i = 0; i < 6; ++i) total[i] += byKind[kind][i];
  }
  row("all", total);
  if (std::getenv("NRV_FAULT_LIST"))  // every point in the order passed
    for (const auto& point : points)
      out << "  point " << platform::automation::FaultKindName(point.kind) << " #" << point.ordinal
          << " " << point.name << " (" << point.detail.substr(0, 100) << ")\n";
  for (const auto& result : tried) {
    if (result.run.findings.empty() && result.allowedFindings.empty() && result.writtenDown.empty())
      continue;
    // The heading names the gravest group the run has, while the lines below print all its groups,
    // so allowed findings can stand under "not held".
    out << (!result.run.findings.empty()  ? "  not held: "
            : !result.writtenDown.empty() ? "  not held, written down: "
                                          : "  allowed: ")
        << platform::automation::FaultKindName(result.run.point.kind) << " #"
        << result.run.point.ordinal << " " << RunKindName(result.run.kind) << " "
        << result.run.point.name << " (" << result.run.point.detail.substr(0, 120) << ")\n";
    for (const auto& finding : result.run.findings) out << "    " << finding << "\n";
    for (const auto& finding : result.writtenDown) out << "    " << finding << "\n";
    for (const auto& finding : result.allowedFindings) out << "    " << finding << "\n";
  }
  return out.str();
}

CampaignResult RunCampaign(const CampaignJob& job, const std::vector<AllowedFinding>& allowed,
                           const std::vector<NamedPoint>& named) {
  CampaignResult result;
  result.job = job.title;
  // The world starts in a process of its own, so that this one stays as a fresh process is for
  // the next campaign.
  std::string sent, ending;
  if (ForkRun(sent, ending, 0)) {
    std::string text;
    try {
      Chooser choose(named);
      text = Encode(RunJobWithForks(job, [&](const FaultPoint& point) { return choose(point); }));
    } catch (const std::exception& e) {
      // A failed start is sent as a line of the same text that Decode reads, so the message is
      // first brought onto one line.
      text = "clean the campaign's world could not start: " + OneLine(e.what()) + "\n";
    }
    SendAndEnd(text);
  }
  CampaignRuns runs = Decode(sent);
  // A world that ended badly becomes a finding, so that runs cut short do not pass for a complete
  // campaign.
  if (!ending.empty()) runs.cleanFindings.push_back("the campaign's world " + ending);
  result.points = std::move(runs.points);
  result.cleanFindings = std::move(runs.cleanFindings);
  // Without this, a job that did nothing would give an empty result that looks like success.
  if (result.points.empty() && result.cleanFindings.empty())
    result.cleanFindings.push_back("the clean job passed no point");

  // The allowed findings, matched against the points in the order the clean job passed them.
  std::map<std::pair<FaultKind, std::uint32_t>, std::vector<const AllowedFinding*>> allowedAt;
  {
    // Counted over every point passed, not just those this shard tried, so that an occurrence
    // picks the same point in every shard. A point is keyed by kind and number together.
    std::vector<std::int32_t> seen(allowed.size(), 0);
    for (const auto& point : result.points)
      for (std::size_t i = 0; i < allowed.size(); ++i) {
        if (!PointNames::Matches(allowed[i].point, point)) continue;
        const std::int32_t occurrence = seen[i]++;
        if (allowed[i].point.occurrence < 0 || allowed[i].point.occurrence == occurrence)
          allowedAt[{point.kind, point.ordinal}].push_back(&allowed[i]);
      }
  }
  const ResultLines writtenDown = ReadNotHeldFindings(job.expected);
  const bool write = std::getenv("NRV_FAULT_WRITE_EXPECTED") != nullptr;
  ResultLines toWrite;
  std::set<std::string> runsTried;
  for (auto& run : runs.runs) {
    PointResult tried{std::move(run), {}, {}};
    runsTried.insert(std::string(platform::automation::FaultKindName(tried.run.point.kind)) + " #" +
                     std::to_string(tried.run.point.ordinal) + " " + RunKindName(tried.run.kind));
    // A copy, so that the host-wide rules added below for this run do not stay with the point.
    std::vector<const AllowedFinding*> candidates =
        allowedAt[{tried.run.point.kind, tried.run.point.ordinal}];
    if (tried.run.kind == RunKind::HostGone)
      for (const auto& anyPoint : allowed)
        if (anyPoint.fromAnyPointOfTheHost && anyPoint.point.run == RunKind::HostGone &&
            HostOf(anyPoint.point.kind) == HostOf(tried.run.point.kind))
          candidates.push_back(&anyPoint);
    std::vector<std::string> findings;
    for (auto& finding : tried.run.findings) {
      // A rule excuses a finding only when the run kind agrees and the text is exactly equal, so
      // rewording a check's message also means changing its rule.
      const AllowedFinding* rule = nullptr;
      for (const AllowedFinding* candidate : candidates)
        if (candidate->point.run == tried.run.kind && candidate->finding == finding)
          rule = candidate;
      // Must begin with the same text as the entry in runsTried, followed by a colon, since
      // WriteNotHeldFindings cuts there to find the lines it replaces.
      const std::string line =
          std::string(platform::automation::FaultKindName(tried.run.point.kind)) + " #" +
          std::to_string(tried.run.point.ordinal) + " " + RunKindName(tried.run.kind) + ": " +
          finding;
      // Rules come first, so an allowed finding is not written down. When writing is asked for,
      // every other finding is taken as written down, and NotHeld then returns nothing.
      if (rule) {
        tried.allowedFindings.push_back(finding + " -- " + rule->why);
      } else if (write || writtenDown.count(line)) {
        toWrite.insert(line);
        tried.writtenDown.push_back(std::move(finding));
      } else {
        findings.push_back(std::move(finding));
      }
    }
    tried.run.findings = std::move(findings);
    // The transcript is kept only for runs with new findings.
    if (tried.run.findings.empty()) tried.run.transcript.clear();
    result.tried.push_back(std::move(tried));
  }
  // runsTried also holds the runs that found nothing, so a run that now holds loses its old lines,
  // while the lines of runs not tried here stay.
  if (write) WriteNotHeldFindings(job.expected, runsTried, toWrite);
  return result;
}

}  // namespace nrvtest::faults

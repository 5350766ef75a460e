#pragma once
// A fault campaign over one job: the clean job numbers every fault point it passes, and at each
// failable point a run of its own fails that call (campaign_run.h); a run that crashed or hung
// counts as a finding like a failed check. Runs with a host gone from a point on (every later
// call to SolidWorks or to Norvane fails) are tried for the points asked. The table says, by kind,
// how many points were passed, tried, held, held with findings the rules allow, and not held, and
// lists each run that did not hold with its point and what it found.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "faults/campaign_run.h"
#include "platform/automation/FaultPoints.h"

namespace nrvtest::faults {

// A point named: its kind, the member, function, expression or file called (without regard to
// case), a part of its detail, and which of the points so named (counted from 0 among them; -1
// for each of them: the same call made for each record or field).
struct NamedPoint {
  platform::automation::FaultKind kind;
  std::string name;
  std::string detail;
  std::int32_t occurrence = 0;
  RunKind run = RunKind::Single;
};

// A finding that the system's own rules ask for at a point: the run stops, skips or reports as
// they say, which the checks alone cannot tell from a fault. It names its point and the exact
// finding; `why` gives the rule.
struct AllowedFinding {
  NamedPoint point;
  std::string finding;
  std::string why;
  // For a run with its host gone (point.run HostGone): the finding is allowed wherever that
  // host goes away, not at the named point alone, for a rule that holds from any point on.
  bool fromAnyPointOfTheHost = false;
};

struct PointResult {
  RunOutcome run;                            // its findings: those that did not hold, new
  std::vector<std::string> allowedFindings;  // what the rules ask for, each with why
  std::vector<std::string> writtenDown;  // that did not hold, as written down (expected_result.h)
};

struct CampaignResult {
  std::string job;
  std::vector<platform::automation::FaultPoint> points;  // every point the clean job passed
  std::vector<PointResult> tried;
  std::vector<std::string> cleanFindings;

  // The runs with findings that did not hold and are not written down.
  std::vector<const PointResult*> NotHeld() const;
  // Points passed, tried, held, held with findings the rules allow, and not held (of them, those
  // written down), by kind; then each run that did not hold, and each allowed finding with why.
  std::string Table() const;
};

// The SolidWorks members that the real host can fail: opening, saving, closing, activating,
// replacing references and writing properties. Other members are counted but not failed.
bool IsFailableSolidWorksMember(const std::string& member);

// Runs the campaign: every failable point of the kinds asked, alone, and the `named` points the
// way each names (failing again when retried, or their host gone from there on). By default every
// kind is asked; NRV_FAULT_KINDS names the kinds (separated by commas, as FaultKindName writes
// them), NRV_FAULT_AGAIN=1 adds a run failing again when retried at each of those points,
// NRV_FAULT_GONE="SolidWorks,Norvane" a run with the host gone from each point of that host on,
// NRV_FAULT_ONLY=N (or N,M,...) keeps only the points so numbered, and NRV_FAULT_SHARD=K/N tries
// only every N-th of the runs, from the K-th (counted from 0), so that N processes share a
// campaign.
CampaignResult RunCampaign(const CampaignJob& job, const std::vector<AllowedFinding>& allowed,
                           const std::vector<NamedPoint>& named = {});

}  // namespace nrvtest::faults

#pragma once
// A fault campaign over one job: a clean run lists every fault point the job passes, then each
// point of the kinds asked gets a run of its own, in a process of its own, with that one call
// failing; a run that crashed or hung (its process died or its watchdog ended it) counts as a
// finding like a failed check. The table says, by kind, how many points were tried and held, and
// lists the runs that did not hold with their point and what they found.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "faults/campaign_run.h"
#include "platform/automation/FaultPoints.h"

namespace nrvtest::faults {

// A finding that the system's own rules ask for at a point: the run stops, skips or reports as
// they say, which the checks alone cannot tell from a fault.
struct AllowedFinding {
  platform::automation::FaultKind kind;
  std::string point;    // a part of the point's name or detail; empty for every point of the kind
  std::string finding;  // a part of the finding
  std::string why;
};

struct PointResult {
  platform::automation::FaultPoint point;
  std::vector<std::string> findings;         // what did not hold
  std::vector<std::string> allowedFindings;  // what the rules ask for, each with why
  std::string transcript;                    // of a run that did not hold
};

struct CampaignResult {
  std::string job;
  std::vector<platform::automation::FaultPoint> points;  // every point the clean run passed
  std::vector<PointResult> tried;
  std::vector<std::string> cleanFindings;

  std::vector<const PointResult*> NotHeld() const;
  // Points passed, tried, held, held as the rules ask (with findings they allow) and not held, by
  // kind; the points passed by what was called; then each run that did not hold, and each
  // allowed finding with why.
  std::string Table() const;
};

// The SolidWorks members that the real host can fail: opening, saving, closing, activating,
// replacing references and writing properties. Other members are counted but not failed.
bool IsFailableSolidWorksMember(const std::string& member);

// A point kept as a regression test: tried whatever kinds are tried, found by its kind, the
// member, function or file called and a part of its detail; `occurrence` counts from 0 among the
// points that match.
struct KeptPoint {
  platform::automation::FaultKind kind;
  std::string name;
  std::string detail;
  std::uint32_t occurrence = 0;
};

// Runs the campaign; `kinds` are those whose points are tried (the others are only counted), and
// the `kept` points besides. NRV_FAULT_SHARD=K/N tries only every N-th of those points, from the
// K-th (counted from 0), so that N processes share a long campaign.
CampaignResult RunCampaign(const CampaignJob& job, const std::set<platform::automation::FaultKind>& kinds,
                           const std::vector<AllowedFinding>& allowed, const std::vector<KeptPoint>& kept = {});

// The kinds whose points a campaign tries: all when NRV_FAULT_KINDS is "all", else those it
// names (separated by commas, as FaultKindName writes them), else `defaults`.
std::set<platform::automation::FaultKind> KindsToTry(const std::set<platform::automation::FaultKind>& defaults);

}  // namespace nrvtest::faults

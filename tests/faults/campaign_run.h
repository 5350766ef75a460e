#pragma once
// The runs of a campaign's job on a copy of the bundled example, started as the host starts it:
// Norvane and SolidWorks started, Norvane handed over to the add-in, the job's set-up; then the
// clean job with its fault points numbered. At each point that a run is chosen for, the clean job
// forks (own_process.h): the new process fails that point (or, for a host gone, that point and
// every later call to the host), goes on with what is left of the job, is judged against the
// result written down once (expected_result.h), and runs the job once more without the fault;
// the clean job waits for it, puts the workspace's files back as they stood and goes on. So a
// point costs what is left of the job after it, and the clean result is computed once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/FaultPoints.h"

namespace nrvtest::faults {

struct CampaignJob {
  std::string title;
  std::string expected;  // the name of its expected result (tests/faults/expected/NAME.txt)
  std::vector<std::string> setup;  // host commands before the job, not numbered
  // The save into Norvane: the file opened as the user opens it, then the menu's function;
  // otherwise the function called through the callback object with the file as its argument.
  bool saveFromMenu = false;
  std::string function;  // the menu's function number, or the function's name
  std::string file;
};

// How a run fails: its point alone; its point and every later call alike (the same member on the
// same class, function with the same arguments, file), so that a retry fails a second time; or
// every call to the point's host from that point on.
enum class RunKind : std::uint8_t { Single, Again, HostGone };
const char* RunKindName(RunKind kind);

// The host a point calls, for a run with its host gone: SolidWorks (SolidWorksMember) or
// Norvane (NorvaneCall); none for the others.
std::optional<platform::automation::FaultKind> HostOf(platform::automation::FaultKind kind);

// The runs forked at a point.
struct PointRuns {
  bool single = false;
  bool again = false;
  bool hostGone = false;
};
using RunChooser = std::function<PointRuns(const platform::automation::FaultPoint&)>;

// What a run with a fault found.
struct RunOutcome {
  platform::automation::FaultPoint point;
  RunKind kind = RunKind::Single;
  bool answeredSuccess = false;
  std::vector<std::string> findings;  // what did not hold
  std::string transcript;  // what the job printed and the user was shown, for a finding's reader
};

struct CampaignRuns {
  std::vector<platform::automation::FaultPoint> points;  // every point the clean job passed
  std::vector<std::string> cleanFindings;  // how the clean job differs from its expected result
  std::vector<RunOutcome> runs;
};

// Starts the job's world in this process and runs the clean job, forking the runs `choose` names
// at each point. With NRV_FAULT_WRITE_EXPECTED=1 the clean job's result is written down as the
// job's expected result.
CampaignRuns RunJobWithForks(const CampaignJob& job, const RunChooser& choose);

// The runs as lines for a pipe, and back.
std::string Encode(const CampaignRuns& runs);
CampaignRuns Decode(const std::string& text);

}  // namespace nrvtest::faults

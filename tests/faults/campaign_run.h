#pragma once
// The runs of a campaign's job on a copy of the bundled example, started as the host starts it:
// Norvane and SolidWorks started, Norvane handed over to the add-in, the job's set-up; then the
// job with the fault points numbered (and one of them failing), the checks, and the job once more
// without the fault. Each run is a process of its own forked from the started world
// (fault_campaign.h), so that every run starts from the same state and a crash or hang ends
// only that run.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/automation/FaultPoints.h"

namespace nrvtest::faults {

struct CampaignJob {
  std::string title;
  std::vector<std::string> setup;  // host commands before the job, not numbered
  // The save into Norvane: the file opened as the user opens it, then the menu's function;
  // otherwise the function called through the callback object with the file as its argument.
  bool saveFromMenu = false;
  std::string function;  // the menu's function number, or the function's name
  std::string file;
};

// What a run found. The clean run (no fault) has no findings and gives the outcome.
struct RunOutcome {
  bool answeredSuccess = false;
  bool faultFired = false;
  std::vector<platform::automation::FaultPoint> points;  // the counting run's
  std::set<std::string> signature;                       // the world after the run
  std::set<std::string> changedFiles;                    // documents the clean run rewrote
  std::vector<std::string> findings;                     // what did not hold
  std::string transcript;  // what the job printed and the user was shown, for a finding's reader
};

// The job's world, started and set up once; each run forks from it (fault_campaign.h) and works
// on the world it inherits. What a run changed in the workspace's host folder is undone after it.
class CampaignWorld {
 public:
  explicit CampaignWorld(const CampaignJob& job);
  ~CampaignWorld();
  CampaignWorld(const CampaignWorld&) = delete;
  CampaignWorld& operator=(const CampaignWorld&) = delete;

  // The workspace's files as they were when the world had started and was set up.
  void RestoreFiles();
  // The clean run: every point numbered and recorded; the outcome to compare with.
  RunOutcome RunClean();
  // The run with `fault` failing, judged against the clean run, then the job once more.
  RunOutcome RunWithFault(const platform::automation::FaultPoint& fault, const RunOutcome& clean);

 private:
  struct Started;
  const CampaignJob job_;
  std::unique_ptr<Started> started_;
};

}  // namespace nrvtest::faults

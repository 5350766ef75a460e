// The host's norvane command: a call through Norvane's client, and what it changed.
#include <ostream>

#include "host/HostCommands.h"
#include "world/NorvaneClient.h"
#include "world/PrintJobListing.h"
#include "world/RunChanges.h"

namespace nrvhost {

bool HostCommands::Norvane(const std::vector<std::string>& progIdFunctionAndArgs) {
  const RunChanges changes(world_);
  const std::size_t jobsBefore = SpooledJobCount();
  const NorvaneCallResult result = RunOxaCall(world_, progIdFunctionAndArgs);
  shown_.PrintNew(out_);
  PrintSpooledJobs(jobsBefore, out_);
  changes.PrintSince(out_);
  if (result.refused) {
    err_ << "Norvane refuses the call: " << result.refusal << "\n";
    return false;
  }
  out_ << "Run answered " << result.answer << ", OxaCallReturn=" << result.oxaCallReturn << "\n";
  return result.answer >= 0;  // -1, -2, -99: the function failed or is not offered
}

}  // namespace nrvhost

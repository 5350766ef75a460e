#pragma once
// The table of the assembly benchmarks: per size the time per component of the structure export,
// the save into Norvane and the bare walk, each run's ratio to the bare walk, the growth from
// 1,000 to 10,000 components, and the calls per unique file beside their minimums.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace nrvbench {

// Wall times per iteration (ns), processor times and counters of the finished runs, by benchmark
// name.
struct FinishedRuns {
  std::map<std::string, double> times;
  std::map<std::string, double> cpuTimes;  // the benchmark thread's processor time (ns)
  std::map<std::string, benchmark::UserCounters> counters;
};

void PrintAssemblyTable(const FinishedRuns& runs);

}  // namespace nrvbench

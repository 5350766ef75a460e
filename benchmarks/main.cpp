// Runs the benchmarks and prints, for each row, the ratio of the system's time to the bare
// baseline's beside its goal, then the table of the assembly runs. With repetitions the medians
// are compared.
#include <cstdio>
#include <map>

#include "assembly_table.h"
#include "ratio_rows.h"

namespace nrvbench {

namespace {
std::vector<RatioRow>& RowList() {
  static std::vector<RatioRow> rows;
  return rows;
}

std::vector<GrowthCheck>& GrowthList() {
  static std::vector<GrowthCheck> checks;
  return checks;
}

// The console report, keeping each benchmark's time per iteration (the median with repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      finished.times[run.run_name.function_name] = run.GetAdjustedRealTime();
      finished.cpuTimes[run.run_name.function_name] = run.GetAdjustedCPUTime();
      finished.counters[run.run_name.function_name] = run.counters;
    }
  }
  FinishedRuns finished;
};

// Each row's ratio beside its goal, with both sides' times (medians with repetitions), so that a
// ratio can be read against what each side costs.
void PrintRatios(const std::map<std::string, double>& times) {
  std::printf("\n%-58s %12s %12s %8s %6s\n", "row (system / bare)", "system ns", "bare ns", "ratio",
              "goal");
  for (const RatioRow& row : RowList()) {
    const auto system = times.find(row.name + "/system");
    const auto bare = times.find(row.name + "/bare");
    if (system == times.end() || bare == times.end() || bare->second <= 0) continue;
    const double ratio = system->second / bare->second;
    std::printf("%-58s %12.1f %12.1f %7.2fx ", row.name.c_str(), system->second, bare->second,
                ratio);
    if (row.goal > 0) {
      const char* verdict = row.Met(system->second, bare->second) ? "met" : "MISSED";
      if (row.withinNs > 0) {
        std::printf("%5.2fx or +%.0f ns %s\n", row.goal, row.withinNs, verdict);
      } else {
        std::printf("%5.2fx %s\n", row.goal, verdict);
      }
    } else {
      std::printf("     - \n");
    }
  }
}

// Each growth check's time per item at both sizes and the growth beside its goal, then the same
// for the bare sides.
void PrintGrowth(const std::map<std::string, double>& times) {
  if (GrowthList().empty()) return;
  std::printf("\n%-58s %12s %12s %8s %6s\n", "growth of the time per item (few -> many)",
              "few ns/item", "many ns/item", "growth", "goal");
  for (const GrowthCheck& check : GrowthList()) {
    const auto perItem = [&](const std::string& row, double items) {
      const auto time = times.find(row);
      return time == times.end() ? 0.0 : time->second / items;
    };
    for (const bool bare : {false, true}) {
      const char* side = bare ? "/bare" : "/system";
      const double few = perItem(check.fewRow + side, check.fewItems);
      const double many = perItem(check.manyRow + side, check.manyItems);
      if (few <= 0 || many <= 0) continue;
      const double growth = many / few;
      if (!bare) {
        std::printf("%-58s %12.1f %12.1f %7.2fx %5.2fx %s\n", check.manyRow.c_str(), few, many,
                    growth, check.goal, growth <= check.goal ? "met" : "MISSED");
      } else {
        std::printf("%-58s %12.1f %12.1f %7.2fx      -\n", "  its bare side", few, many, growth);
      }
    }
  }
}
}  // namespace

int Growth(const GrowthCheck& check) {
  GrowthList().push_back(check);
  return 0;
}

int Row(const std::string& name, double goal, BenchFn system, BenchFn bare, double withinNs) {
  RowList().push_back({name, goal, withinNs});
  benchmark::RegisterBenchmark((name + "/system").c_str(), system);
  benchmark::RegisterBenchmark((name + "/bare").c_str(), bare);
  return 0;
}

const std::vector<RatioRow>& Rows() { return RowList(); }

}  // namespace nrvbench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  nrvbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  nrvbench::PrintRatios(reporter.finished.times);
  nrvbench::PrintGrowth(reporter.finished.times);
  nrvbench::PrintAssemblyTable(reporter.finished);
  return 0;
}

// The structure export and the save into Norvane over generated assemblies of 100, 1,000 and
// 10,000 components, against a bare walk of the same assembly as the simulated SolidWorks holds
// it. Each timed iteration is one call of the add-in's function door on a world started afresh
// (outside the timed region), so that the caches of an earlier iteration answer nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "assembly_table.h"
#include "assembly_world.h"
#include "platform/automation/StandInCallCounts.h"
#include "platform/norvane/NorvaneAnswerTime.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"

namespace nrvbench {

namespace {

namespace model = platform::sldworks::model;

constexpr int kSizes[] = {100, 1000, 10000};

// The generated workspaces, written once per size and case for the whole run.
const GeneratedWorkspace& Workspace(int components, bool known) {
  static std::map<std::pair<int, bool>, std::unique_ptr<GeneratedWorkspace>> made;
  auto& slot = made[{components, known}];
  if (!slot) slot = std::make_unique<GeneratedWorkspace>(components, known);
  return *slot;
}

// ---------------------------------------------------------------- the fewest calls
//
// The minimums per unique file that the system's rules allow, for an assembly of N components
// with S sub-assemblies, U = N / 10 unique files below the top assembly and R distinct child rows
// (one per distinct file below each assembly):
//
// Structure export, every file and configuration known:
//   Norvane: per file, the top included, one known-document check and one configuration-key
//            check (later questions are answered from the run's caches of known documents and
//            configurations); per assembly one structure import: its start, one element per
//            distinct child row, its end: 2 (U + 1) + 2 (S + 1) + R.
//   SolidWorks: a structure row needs each component's file and referenced configuration (two
//            member calls per component) and each assembly's children (one call per assembly):
//            2N + (S + 1).
// Save into Norvane, no file known:
//   Norvane: per file, the top included, one known-document check (a negative answer is not kept),
//            the identification queries: three record searches by original name (the levels by
//            full name, by name without drive and by file name; the run's own lists of saved files
//            are searched in memory) and one search by file name and extension; then one new
//            record: 6 (U + 1).
//   SolidWorks: the walk as above, one save-as per file, and one open and one close per file the
//            walk opened (none here: the open top assembly has every component loaded):
//            2N + (S + 1) + (U + 1).
// Every minimum is divided by U.

struct Minimums {
  double solidWorks = 0;
  double norvane = 0;
};

Minimums ExportMinimums(const AssemblyShape& shape) {
  const double n = shape.components, s = shape.subAssemblies, u = shape.UniqueFiles(),
               r = shape.StructureRows();
  return {(2 * n + s + 1) / u, (2 * (u + 1) + 2 * (s + 1) + r) / u};
}

Minimums SaveMinimums(const AssemblyShape& shape) {
  const double n = shape.components, s = shape.subAssemblies, u = shape.UniqueFiles();
  return {(2 * n + s + 1 + u + 1) / u, 6 * (u + 1) / u};
}

constexpr const char* kDerivation =
    "Minimum calls per unique file (N components, S sub-assemblies, U = N/10 unique files, R "
    "distinct\n"
    "child rows; each count divided by U):\n"
    "  export, all known  Norvane: per file (top included) one known-document check and one\n"
    "                     configuration-key check, the rest from the caches; per assembly one\n"
    "                     structure import (start, one element per row, end): 2(U+1) + 2(S+1) + R\n"
    "                     SolidWorks: file and referenced configuration of each component, the\n"
    "                     children of each assembly: 2N + S+1\n"
    "  save, none known   Norvane: per file (top included) one known-document check, three "
    "searches\n"
    "                     by original name and one by file name and extension (identification),\n"
    "                     one new record: 6(U+1)\n"
    "                     SolidWorks: the walk as above, one save-as per file, open and close per\n"
    "                     file the walk opened (none: all loaded): 2N + S+1 + U+1\n";

std::string Name(const char* walk, int components) {
  return std::string("assembly/") + walk + "/" + std::to_string(components);
}

// ---------------------------------------------------------------- counting

struct CallCounts {
  std::uint64_t solidWorks = 0, norvaneCalls = 0, norvaneExpressions = 0, dde = 0;
  double norvaneSeconds = 0;     // the simulated Norvane's own time answering
  double norvaneCpuSeconds = 0;  // the same in processor time
};

// The calls of one run by member (SolidWorks) and function (Norvane), kept for the table.
struct CallsByName {
  std::map<std::string, std::uint64_t> solidWorks, norvane;
  double uniqueFiles = 1;
};

std::map<std::string, CallsByName>& CallsByRun() {
  static std::map<std::string, CallsByName> runs;
  return runs;
}

void ResetCounts(CallsByName& byName) {
  platform::automation::ResetStandInCallCounts();
  platform::norvane::theNorvaneAnswerTime.total = {};
  platform::norvane::theNorvaneAnswerTime.cpu = {};
  byName.solidWorks.clear();
  byName.norvane.clear();
  platform::automation::theStandInCallCounts.solidWorksByMember = &byName.solidWorks;
  platform::automation::theStandInCallCounts.norvaneByFunction = &byName.norvane;
}

CallCounts ReadCounts() {
  const auto& counts = platform::automation::theStandInCallCounts;
  return {counts.solidWorksMembers,
          counts.norvaneCalls,
          counts.norvaneExpressions,
          counts.ddeTransactions,
          std::chrono::duration<double>(platform::norvane::theNorvaneAnswerTime.total).count(),
          std::chrono::duration<double>(platform::norvane::theNorvaneAnswerTime.cpu).count()};
}

void Report(benchmark::State& state, const AssemblyShape& shape, const CallCounts& counts,
            const Minimums& minimums, std::int32_t answer) {
  const double u = shape.UniqueFiles();
  state.counters["components"] = shape.components;
  state.counters["answer"] = answer;
  state.counters["sw/file"] = static_cast<double>(counts.solidWorks) / u;
  state.counters["nrv_calls/file"] = static_cast<double>(counts.norvaneCalls) / u;
  state.counters["nrv_expr/file"] = static_cast<double>(counts.norvaneExpressions) / u;
  state.counters["dde/file"] = static_cast<double>(counts.dde) / u;
  state.counters["min_sw/file"] = minimums.solidWorks;
  state.counters["min_nrv/file"] = minimums.norvane;
  state.counters["nrv_us/comp"] = counts.norvaneSeconds * 1e6 / shape.components;
  state.counters["nrv_cpu_us/comp"] = counts.norvaneCpuSeconds * 1e6 / shape.components;
}

// One door call per iteration, each on a fresh world. The calls are counted in the last iteration
// (every iteration makes the same); the simulated Norvane's time is the mean of all.
void RunDoor(benchmark::State& state, const char* walk, int components, bool known,
             const std::string& name,
             const std::function<std::vector<std::string>(const std::string&)>& args,
             const Minimums& minimums) {
  const GeneratedWorkspace& workspace = Workspace(components, known);
  CallCounts counts;
  double norvaneSeconds = 0, norvaneCpuSeconds = 0;
  std::int32_t answer = -1;
  CallsByName& byName = CallsByRun()[Name(walk, components)];
  byName.uniqueFiles = workspace.Assembly().shape.UniqueFiles();
  platform::norvane::theNorvaneAnswerTime.timed = true;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<AssemblyWorld> world;
    world.emplace(workspace);
    const std::vector<std::string> callArgs = args(world->Assembly().topAssembly);
    ResetCounts(byName);
    state.ResumeTiming();
    answer = world->Call(name, callArgs);
    state.PauseTiming();
    counts = ReadCounts();
    norvaneSeconds += counts.norvaneSeconds;
    norvaneCpuSeconds += counts.norvaneCpuSeconds;
    world.reset();
    state.ResumeTiming();
  }
  platform::norvane::theNorvaneAnswerTime.timed = false;
  platform::automation::theStandInCallCounts.solidWorksByMember = nullptr;
  platform::automation::theStandInCallCounts.norvaneByFunction = nullptr;
  counts.norvaneSeconds = norvaneSeconds / static_cast<double>(state.iterations());
  counts.norvaneCpuSeconds = norvaneCpuSeconds / static_cast<double>(state.iterations());
  Report(state, workspace.Assembly().shape, counts, minimums, answer);
}

void StructureExport(benchmark::State& state, int components) {
  RunDoor(
      state, "export", components, true, "DOCSTRUCTURETONORVANE",
      [](const std::string& top) {
        return std::vector<std::string>{top, "True"};
      },
      ExportMinimums(ShapeFor(components)));
}

// A silent import run: no known copies, references replaced by the saved files, no closing
// message, down the whole assembly.
void SaveIntoNorvane(benchmark::State& state, int components) {
  RunDoor(
      state, "save", components, false, "SAVEASTONORVANE",
      [](const std::string& top) {
        return std::vector<std::string>{top,    "0",    "False", "False", "False",
                                        "True", "True", "False", "True",  "0"};
      },
      SaveMinimums(ShapeFor(components)));
}

// ---------------------------------------------------------------- the bare walk

using LoadedModels = std::unordered_map<std::string, const model::Document*>;

[[gnu::noinline]] int CountComponents(const model::Document& doc, const LoadedModels& loaded) {
  int count = 0;
  if (doc.configurations.empty()) return 0;
  for (const model::Component& component : doc.configurations.front().components) {
    ++count;
    const auto child = loaded.find(component.file);
    if (child != loaded.end()) count += CountComponents(*child->second, loaded);
  }
  return count;
}

void BareWalk(benchmark::State& state, int components) {
  AssemblyWorld world(Workspace(components, true));
  LoadedModels loaded;
  for (const auto& doc : world.World().SolidWorks()->App()->LoadedDocuments())
    loaded[doc->Path()] = &doc->Model();
  const model::Document& top = *loaded.at(world.Assembly().topAssembly);
  int counted = 0;
  for (auto _ : state) {
    counted = CountComponents(top, loaded);
    benchmark::DoNotOptimize(counted);
  }
  if (counted != components)
    state.SkipWithError("the bare walk counted another number of components");
  state.counters["components"] = counted;
}

// A save of 10,000 components runs for about ten minutes, most of it in the SolidWorks stand-in
// (each save marks the documents that refer to the saved one by resolving the path of every
// loaded document on the disk): one iteration is the measure there.
int IterationsFor(int components) { return components >= 10000 ? 1 : components >= 1000 ? 2 : 5; }

int Register() {
  for (const int size : kSizes) {
    benchmark::RegisterBenchmark(Name("bare", size).c_str(), BareWalk, size)->Repetitions(1);
    benchmark::RegisterBenchmark(Name("export", size).c_str(), StructureExport, size)
        ->Iterations(IterationsFor(size))
        ->Repetitions(1);
    benchmark::RegisterBenchmark(Name("save", size).c_str(), SaveIntoNorvane, size)
        ->Iterations(IterationsFor(size))
        ->Repetitions(1);
  }
  return 0;
}

const int kRegistered = Register();

// ---------------------------------------------------------------- the table

// The 20 members or functions called most, per unique file.
void PrintTopCalls(const char* host, const std::map<std::string, std::uint64_t>& calls,
                   double uniqueFiles) {
  std::vector<std::pair<std::uint64_t, std::string>> sorted;
  for (const auto& [name, count] : calls) sorted.emplace_back(count, name);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  if (sorted.size() > 20) sorted.resize(20);
  std::printf("  %s:\n", host);
  for (const auto& [count, name] : sorted)
    std::printf("    %9.2f  %s\n", static_cast<double>(count) / uniqueFiles, name.c_str());
}

void PrintCallsByName() {
  for (const auto& [run, byName] : CallsByRun()) {
    std::printf("\nCalls per unique file by member or function, the 20 most called: %s\n",
                run.c_str());
    PrintTopCalls("SolidWorks", byName.solidWorks, byName.uniqueFiles);
    PrintTopCalls("Norvane", byName.norvane, byName.uniqueFiles);
  }
}

double Counter(const FinishedRuns& runs, const std::string& name, const char* counter) {
  const auto run = runs.counters.find(name);
  if (run == runs.counters.end()) return -1;
  const auto value = run->second.find(counter);
  return value == run->second.end() ? -1 : value->second.value;
}

}  // namespace

void PrintAssemblyTable(const FinishedRuns& runs) {
  bool any = false;
  for (const char* walk : {"bare", "export", "save"})
    for (const int size : kSizes) any = any || runs.times.count(Name(walk, size));
  if (!any) return;
  std::printf(
      "\nAssemblies: microseconds per component (all; the simulated Norvane's own share; the "
      "rest:\n"
      "the system with the SolidWorks and Document Manager stand-ins), ratio of all and of the "
      "rest\n"
      "to the bare walk, calls per unique file (minimum)\n");
  std::printf("%-7s %6s %10s %9s %9s %9s %8s %15s %15s %6s %6s\n", "walk", "size", "all", "Norvane",
              "rest", "all/bare", "rest/b.", "SolidWorks", "Norvane", "DDE", "answer");
  // Per walk and size: microseconds per component, all and without the simulated Norvane.
  std::map<std::string, std::map<int, std::pair<double, double>>> perComponent;
  for (const char* walk : {"bare", "export", "save"}) {
    for (const int size : kSizes) {
      const std::string name = Name(walk, size);
      const auto time = runs.times.find(name);
      if (time == runs.times.end()) continue;
      const double all = time->second / 1000.0 / size;
      if (std::string(walk) == "bare") {
        perComponent[walk][size] = {all, all};
        std::printf("%-7s %6d %10.4f\n", walk, size, all);
        continue;
      }
      const double norvane = Counter(runs, name, "nrv_us/comp");
      const double rest = all - norvane;
      perComponent[walk][size] = {all, rest};
      const auto bare = perComponent["bare"].find(size);
      const double bareUs = bare == perComponent["bare"].end() ? 0 : bare->second.first;
      const double norvaneCalls =
          Counter(runs, name, "nrv_calls/file") + Counter(runs, name, "nrv_expr/file");
      std::printf(
          "%-7s %6d %10.1f %9.1f %9.1f %8.0fx %7.0fx %7.1f (%5.1f) %7.1f (%5.1f) %6.2f %6.0f\n",
          walk, size, all, norvane, rest, bareUs > 0 ? all / bareUs : 0,
          bareUs > 0 ? rest / bareUs : 0, Counter(runs, name, "sw/file"),
          Counter(runs, name, "min_sw/file"), norvaneCalls, Counter(runs, name, "min_nrv/file"),
          Counter(runs, name, "dde/file"), Counter(runs, name, "answer"));
    }
  }
  // The same in processor time: on a shared machine the wall times carry the other load.
  std::map<std::string, std::map<int, std::pair<double, double>>> cpuPerComponent;
  std::printf(
      "\nProcessor time of the benchmark thread, microseconds per component (all; the simulated\n"
      "Norvane's own share; the rest)\n");
  std::printf("%-7s %6s %10s %9s %9s\n", "walk", "size", "all", "Norvane", "rest");
  for (const char* walk : {"export", "save"}) {
    for (const int size : kSizes) {
      const std::string name = Name(walk, size);
      const auto time = runs.cpuTimes.find(name);
      if (time == runs.cpuTimes.end()) continue;
      const double all = time->second / 1000.0 / size;
      const double norvane = Counter(runs, name, "nrv_cpu_us/comp");
      cpuPerComponent[walk][size] = {all, all - norvane};
      std::printf("%-7s %6d %10.1f %9.1f %9.1f\n", walk, size, all, norvane, all - norvane);
    }
  }
  const auto printGrowth = [](const char* clock, const auto& table) {
    std::printf(
        "\nGrowth from 1,000 to 10,000 components, %s (time per component at 10,000 over 1,000;\n"
        "1 is linear)\n",
        clock);
    for (const auto& [walk, sizes] : table) {
      if (!sizes.count(1000) || !sizes.count(10000)) continue;
      std::printf("  %-7s all %6.2f   without the simulated Norvane %6.2f\n", walk.c_str(),
                  sizes.at(10000).first / sizes.at(1000).first,
                  sizes.at(10000).second / sizes.at(1000).second);
    }
  };
  printGrowth("wall time", perComponent);
  printGrowth("processor time", cpuPerComponent);
  std::printf(
      "\nNorvane counts callback calls and evaluated expressions; DDE counts client "
      "transactions.\n%s",
      kDerivation);
  PrintCallsByName();
}

}  // namespace nrvbench

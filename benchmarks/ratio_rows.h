#pragma once
// A row of the benchmark table: the system's code and its bare baseline, registered as the two
// benchmarks "<row>/system" and "<row>/bare"; the report prints their ratio beside the row's goal
// (0 for a row that has none, such as a stand-in's own cost).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace nrvbench {

using BenchFn = void (*)(benchmark::State&);

struct RatioRow {
  std::string name;
  double goal = 0;
  // A row also meets its goal when the system side is at most this many nanoseconds slower than
  // the bare side (0: the ratio alone decides).
  double withinNs = 0;

  bool Met(double systemNs, double bareNs) const {
    return systemNs <= goal * bareNs || systemNs - bareNs <= withinNs;
  }
};

// Registers both benchmarks of a row; returns a value so that a file can register its rows in
// a static initializer.
int Row(const std::string& name, double goal, BenchFn system, BenchFn bare, double withinNs = 0);
const std::vector<RatioRow>& Rows();

// The growth of the system's time per item from one row to another that does the same work on
// more items; the report prints it beside its goal and beside the growth of the rows' bare sides,
// which shows what the machine adds at the larger size.
struct GrowthCheck {
  std::string fewRow;
  std::string manyRow;
  // Items handled by one iteration of each row.
  double fewItems = 0;
  double manyItems = 0;
  double goal = 0;
};
int Growth(const GrowthCheck& check);

// A test fixture of tests/ held as a world for a benchmark: its constructor builds the world, its
// destructor takes it down.
template <class Fixture>
struct World : Fixture {
  void TestBody() override {}
};

}  // namespace nrvbench

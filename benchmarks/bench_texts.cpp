// The runtime's text functions against the standard library: InStr and Mid, comparison without
// regard to case, Format, the copy of a Variant array and the reading of its elements.
#include <cstdio>
#include <strings.h>

#include "platform/automation/Format.h"
#include "platform/automation/OleDate.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "ratio_rows.h"
#include "support/pinned_runtime.h"

namespace {

using namespace platform::automation;

// The umlauts and ß take two bytes each in UTF-8, so character positions and byte offsets drift
// apart along this text.
const std::string kGerman =
    "Zeichnung 4711: Übergangsstück für Wärmetauscher, Größe DN 50, Maß=42 mm; geprüft";

void InStrMidSystem(benchmark::State& state) {
  for (auto _ : state) {
    const std::int32_t at = InStr(kGerman, "Maß=");
    // InStr counts characters, and "Maß=" has four of them, so at + 4 is the first digit and Mid
    // returns "42".
    benchmark::DoNotOptimize(Mid(kGerman, at + 4, 2));
  }
}

void InStrMidBare(benchmark::State& state) {
  for (auto _ : state) {
    const std::size_t at = kGerman.find("Maß=");
    // find counts bytes, and ß makes "Maß=" five bytes long, so the offset is 5 here to reach the
    // same "42".
    benchmark::DoNotOptimize(kGerman.substr(at + 5, 2));
  }
}

// The two paths differ only in the case of their letters, so a comparison has to run to the last
// character before it can answer.
const std::string kPathA = "C:\\Work\\Projekte\\Welle-0815.SLDPRT";
const std::string kPathB = "c:\\work\\projekte\\welle-0815.sldprt";

void NoCaseSystem(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EqualsNoCase(kPathA, kPathB));
}

void NoCaseBare(benchmark::State& state) {
  for (auto _ : state) {
    // The sizes are compared first because strncasecmp stops after the given length and would
    // accept a longer path with the same beginning.
    benchmark::DoNotOptimize(kPathA.size() == kPathB.size() &&
                             strncasecmp(kPathA.c_str(), kPathB.c_str(), kPathA.size()) == 0);
  }
}

void NumberFormatSystem(benchmark::State& state) {
  nrvtest::PinnedRuntime runtime;
  // Built before the loop, so that only Format is timed.
  const Variant value(1234567.891);
  for (auto _ : state) benchmark::DoNotOptimize(Format(value, "#,##0.00"));
}

void NumberFormatBare(benchmark::State& state) {
  double value = 1234567.891;
  char text[64];
  for (auto _ : state) {
    // Makes the compiler treat the value as changed in each pass, so it cannot compute the text
    // once and reuse it.
    benchmark::DoNotOptimize(value);
    // The apostrophe asks for digit grouping, which appears only if the C locale defines a
    // thousands separator.
    std::snprintf(text, sizeof text, "%'.2f", value);
    benchmark::DoNotOptimize(std::string(text));
  }
}

void DateFormatSystem(benchmark::State& state) {
  nrvtest::PinnedRuntime runtime;
  // Day 46027 is 5 Jan 2026 and .375 of a day is 09:00, the same moment the bare side prints.
  const Variant value = Variant::Date(46027.375);
  for (auto _ : state) benchmark::DoNotOptimize(Format(value, "dd.mm.yyyy hh:mm:ss"));
}

void DateFormatBare(benchmark::State& state) {
  // The parts are given ready-made, so this side pays for the printing but not for splitting a
  // date number into calendar parts.
  int day = 5, month = 1, year = 2026, hour = 9, minute = 0, second = 0;
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(day);
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", day, month, year, hour,
                  minute, second);
    benchmark::DoNotOptimize(std::string(text));
  }
}

void ArrayCopySystem(benchmark::State& state) {
  SafeArray array(VarType::Double, {{0, 1000}});
  for (std::int32_t i = 0; i < 1000; ++i) array.Set(i, Variant(i * 0.5));
  // The array is moved in, so the only copy of its elements that is timed is the one in the loop.
  const Variant value(std::move(array));
  for (auto _ : state) {
    Variant copy(value);
    benchmark::DoNotOptimize(&copy);
  }
}

void ArrayCopyBare(benchmark::State& state) {
  std::vector<double> values(1000);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i) * 0.5;
  for (auto _ : state) {
    // As on the system side, each pass also pays for releasing the copy.
    std::vector<double> copy(values);
    benchmark::DoNotOptimize(copy.data());
  }
}

constexpr std::int32_t kLongs = 1000;

void ArrayReadSystem(benchmark::State& state) {
  SafeArray array(VarType::Variant, {{0, kLongs}});
  for (std::int32_t i = 0; i < kLongs; ++i) array.Set(i, Variant::Long(i));
  const Variant value(std::move(array));
  for (auto _ : state) {
    const SafeArray& longs = value.AsArray();
    const std::int32_t upper = longs.UBound();
    std::int64_t sum = 0;
    // Each element goes through At and AsLong; the bounds are fetched once per pass, before the
    // loop. The sum, 499500 for 0 to 999, is used afterwards so that the loop cannot be dropped.
    for (std::int32_t i = longs.LBound(); i <= upper; ++i) sum += longs.At(i).AsLong();
    benchmark::DoNotOptimize(sum);
  }
}

void ArrayReadBare(benchmark::State& state) {
  // Holds Variants rather than plain integers, so both sides pay for AsLong and the ratio shows
  // the cost of the array access.
  std::vector<Variant> longs;
  for (std::int32_t i = 0; i < kLongs; ++i) longs.push_back(Variant::Long(i));
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < longs.size(); ++i) sum += longs[i].AsLong();
    benchmark::DoNotOptimize(sum);
  }
}

// The comma operator calls each Row in order while the program's statics are initialised, before
// main runs the benchmarks; the closing 0 is merely the constant's value. A goal of 5 allows five
// times the bare time, and a goal of 0 prints the ratio without a verdict.
const int kRows =
    (nrvbench::Row("InStr + Mid on German text / find + substr", 5, InStrMidSystem, InStrMidBare),
     nrvbench::Row("comparison without regard to case / strncasecmp", 5, NoCaseSystem, NoCaseBare),
     nrvbench::Row("Format \"#,##0.00\" / snprintf", 0, NumberFormatSystem, NumberFormatBare),
     nrvbench::Row("Format \"dd.mm.yyyy hh:mm:ss\" / snprintf", 0, DateFormatSystem,
                   DateFormatBare),
     nrvbench::Row("copy of a Variant array of 1,000 Doubles / vector", 3, ArrayCopySystem,
                   ArrayCopyBare),
     nrvbench::Row("reading a Variant array of 1,000 Longs / vector index loop", 3, ArrayReadSystem,
                   ArrayReadBare),
     0);

}  // namespace

#pragma once
// The result a clean run of a job must leave (its records with every field, its documents with
// their references, its reports and its answer, as JobResult writes them), written down once in
// tests/faults/expected/ and read by every run of the campaign.
#include <optional>
#include <set>
#include <string>

namespace nrvtest::faults {

using ResultLines = std::set<std::string>;

// The expected result of the job so named; nullopt when none is written down.
std::optional<ResultLines> ReadExpectedResult(const std::string& job);
// Writes it down (NRV_FAULT_WRITE_EXPECTED=1 asks a campaign to, from its clean run).
void WriteExpectedResult(const std::string& job, const ResultLines& lines);

// The findings of the runs that do not hold yet, one a line ("disk write #3 alone: FINDING"),
// written down beside the expected result (NAME.not-held.txt) so that the campaign shows them
// apart and fails on any other; none when nothing is written down.
ResultLines ReadNotHeldFindings(const std::string& job);
// Writes down the findings of the runs tried (each named as its findings begin, "disk write #3
// alone"), in place of what stood there for those runs; the shards of a campaign may write at
// once.
void WriteNotHeldFindings(const std::string& job, const std::set<std::string>& runsTried,
                          const ResultLines& lines);

// How `actual` differs from `expected`: a few lines it lacks and a few it has beyond them; empty
// when they agree.
std::string Difference(const ResultLines& expected, const ResultLines& actual);

}  // namespace nrvtest::faults

/*
 * Keeps a job's expected result and its not-held findings as text files of one entry a line, held
 * in memory as sets, so that order and repeats carry no meaning. Both kinds of file go through the
 * same reader and writer. An expected result is replaced whole, while not-held findings are merged
 * run by run with what the file already holds.
 */
#include "faults/expected_result.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace nrvtest::faults {

namespace {

constexpr int kLinesShown = 4;

std::string PathOf(const std::string& file) {
  return std::string(NRV_FAULT_EXPECTED_DIR) + "/" + file;
}

// A file that cannot be opened gives nullopt, an empty one an empty set.
std::optional<ResultLines> ReadLines(const std::string& file) {
  std::ifstream in(PathOf(file), std::ios::binary);
  if (!in) return std::nullopt;
  ResultLines lines;
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

// Written aside and renamed, so that the shards of a campaign writing the same lines at once
// leave them whole.
void WriteLines(const std::string& file, const ResultLines& lines) {
  const std::string aside = PathOf(file) + "." + std::to_string(getpid());
  {
    // The inner block closes the stream, and so flushes it, before the rename puts the file in
    // place.
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << "\n";
  }
  std::rename(aside.c_str(), PathOf(file).c_str());
}

// Up to a few lines of `of` that `in` lacks, joined.
std::string Missing(const ResultLines& of, const ResultLines& in) {
  std::string lines;
  int shown = 0;
  for (const auto& line : of) {
    if (in.count(line)) continue;
    // The fifth missing line ends the text: with six missing, four are joined and " ..." stands
    // for the rest.
    if (shown++ == kLinesShown) return lines + " ...";
    lines += (lines.empty() ? "" : "; ") + line;
  }
  return lines;
}

}  // namespace

std::optional<ResultLines> ReadExpectedResult(const std::string& job) {
  return ReadLines(job + ".txt");
}
void WriteExpectedResult(const std::string& job, const ResultLines& lines) {
  WriteLines(job + ".txt", lines);
}

ResultLines ReadNotHeldFindings(const std::string& job) {
  return ReadLines(job + ".not-held.txt").value_or(ResultLines{});
}
void WriteNotHeldFindings(const std::string& job, const std::set<std::string>& runsTried,
                          const ResultLines& lines) {
  const std::string file = job + ".not-held.txt";
  const int lock = open((PathOf(file) + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
  if (lock >= 0) flock(lock, LOCK_EX);
  ResultLines kept = ReadLines(file).value_or(ResultLines{});
  // The text before the first colon names the run: "disk write #3 alone: FINDING" goes when
  // runsTried holds "disk write #3 alone". Lines of other runs stay.
  for (auto it = kept.begin(); it != kept.end();)
    it = runsTried.count(it->substr(0, it->find(':'))) ? kept.erase(it) : std::next(it);
  kept.insert(lines.begin(), lines.end());
  if (kept.empty())
    std::remove(PathOf(file).c_str());
  else
    WriteLines(file, kept);
  if (lock >= 0) {
    std::remove((PathOf(file) + ".lock").c_str());
    close(lock);
  }
}

std::string Difference(const ResultLines& expected, const ResultLines& actual) {
  const std::string lacking = Missing(expected, actual);
  const std::string beyond = Missing(actual, expected);
  std::string difference;
  if (!lacking.empty()) difference = "lacks: " + lacking;
  if (!beyond.empty())
    difference += (difference.empty() ? "" : "; ") + std::string("has beyond: ") + beyond;
  return difference;
}

}  // namespace nrvtest::faults

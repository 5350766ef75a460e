#pragma once
// How often the system called the stand-ins of its hosts, counted where every call passes: each
// member of the SolidWorks stand-in at its entry check, each function (Call) and expression (Prep)
// that Norvane's callback object answered, each client transaction of the DDEML. Plain numbers that
// cost one increment each; tests and benchmarks read and reset them.
#include <cstdint>
#include <map>
#include <string>

namespace platform::automation {

struct StandInCallCounts {
  std::uint64_t solidWorksMembers = 0;
  std::uint64_t norvaneCalls = 0;
  std::uint64_t norvaneExpressions = 0;
  std::uint64_t ddeTransactions = 0;
  // The same calls by member ("ModelDoc2.GetPathName") or Norvane function, only while a benchmark
  // hands in a table (none by default).
  std::map<std::string, std::uint64_t>* solidWorksByMember = nullptr;
  std::map<std::string, std::uint64_t>* norvaneByFunction = nullptr;
};

extern StandInCallCounts theStandInCallCounts;

inline void ResetStandInCallCounts() { theStandInCallCounts = {}; }

}  // namespace platform::automation

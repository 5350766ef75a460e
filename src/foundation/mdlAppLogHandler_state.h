#pragma once
// Module state of mdlAppLogHandler: one per library, all zero, empty or false at load.
#include <array>
#include <cstdint>
#include <string>
#include <deque>

namespace nrvsw::detail {

// A line kept while no log file is open: its condition, the finished line (with the time it was
// made) and its source (the SourceApp it names, or the library's own name).
struct KeptLogLine {
  std::int32_t condition = 0;
  std::string line;
  std::string source;
};

// The log mode is appLogMode (mdlAppLogHandler.h).
struct LogHandlerState {
  std::int32_t LogLineLayout = 0;
  std::array<std::string, 9> LogTexts;
  bool textsLoaded = false;
  std::deque<KeptLogLine> LogBuffer;
  bool PrintFailureBoxOff = false;
  // Set while a failure to write a line is being reported, so that the report's own line, when
  // it fails as well, is dropped instead of reported again.
  bool reportingWriteFailure = false;
  // Set while the kept lines are written ahead of a new line.
  bool flushingBuffer = false;
};

LogHandlerState& LogHandler();
// Back to the state at load, the mode included.
void ResetLogHandler();

inline constexpr char kLogHandlerModule[] = "mdlAppLogHandler";

// Whether the current mode admits a line of this condition and source: the connection object's
// tracer lines ("NrvAPI") pass only with bit 2 or 4; error lines always.
bool LineAdmitted(std::int32_t condition, const std::string& source);

}  // namespace nrvsw::detail

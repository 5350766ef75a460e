#pragma once
// The lines the tracer holds for one procedure.
#include <cstdint>
#include <string>
#include <vector>

#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvrecordstest {

struct TracedLine {
  std::int32_t condition = 0;
  std::string markedProc;  // the procedure name as marked ("NrvX[begin ->]")
  std::string message;
  platform::automation::Variant args;
};

// The held lines whose marked procedure name begins with procName, in order.
inline std::vector<TracedLine> TracedLines(const std::string& procName) {
  std::vector<TracedLine> lines;
  for (std::int32_t i = 0; i < nrvsw::NrvLogBufferCount(); ++i) {
    const platform::automation::Variant value = nrvsw::NrvLogBufferLine(i);
    const auto& line = value.AsArray();
    const std::string proc = platform::automation::CStr(line.At(3));
    if (proc.rfind(procName, 0) != 0) continue;
    lines.push_back({platform::automation::CLng(line.At(0)), proc,
                     platform::automation::CStr(line.At(1)), line.At(4)});
  }
  return lines;
}

// The hidden messages (condition 32) of a procedure.
inline std::vector<std::string> HiddenMessages(const std::string& procName) {
  std::vector<std::string> messages;
  for (const TracedLine& line : TracedLines(procName)) {
    if (line.condition == 32) messages.push_back(line.message);
  }
  return messages;
}

}  // namespace nrvrecordstest

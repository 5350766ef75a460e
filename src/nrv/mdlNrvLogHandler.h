#pragma once
// The Norvane API tracer: the connection layer's log. It writes no file: a line is shown in a box,
// raised as the connection object's event NrvLogMsg, or held in a buffer (at most 10000 lines)
// until the owner sets a mode that raises lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ProcScope.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class NRV4CAD3D;

namespace mdlNrvLogHandler {
// The tracer's connection object (none: raised lines are dropped).
void SetNrvObject(const std::shared_ptr<NRV4CAD3D>& connection);
std::shared_ptr<NRV4CAD3D> NrvObject();
}  // namespace mdlNrvLogHandler

inline constexpr std::int32_t kNrvLogBufferMax = 10000;
inline constexpr const char* kNrvTracerTitle = "NORVANE-API Tracer";

void NRV_SetLogMode(std::int32_t mode);
std::int32_t NRV_GetLogMode();
// True when the condition is 0 or shares a bit with the log mode.
bool NRV_NeedLog(std::int32_t condition);
// Whether NRV_LogMsg would do anything with a line of this condition: NRV_NeedLog, unless the line
// could only go to the buffer and the buffer is full. Callers ask it before making a line's text,
// on every step of a call into Norvane: it is inline.
inline bool NRV_TakesLine(std::int32_t condition);
void NRV_LogMsg(
    std::int32_t condition, const LogText& text, const std::string& module,
    const std::string& procName,
    const platform::automation::Variant& procArgs = platform::automation::Variant::Missing(),
    const platform::automation::Variant& procVars = platform::automation::Variant::Missing());
// Shows a box (the foreground flag added to `buttons`, in the caller's variable too), logs the
// answer at condition 1 and returns it; 0 after an error.
std::int32_t NRV_MsgToUser(
    const platform::automation::Variant& message, const std::string& module,
    const std::string& procName, std::int32_t& buttons,
    const platform::automation::Variant& title = platform::automation::Variant::Missing(),
    const platform::automation::Variant& helpFile = platform::automation::Variant::Missing(),
    const platform::automation::Variant& helpContext = platform::automation::Variant::Missing());

// Holds one line (its procedure name already marked); false when the buffer is full.
bool NrvLogMsgToBuffer(std::int32_t condition, const std::string& message,
                       const std::string& module, const std::string& markedProcName,
                       const platform::automation::Variant& procArgs,
                       const platform::automation::Variant& procVars);
// Raises the held lines that the current mode wants and empties the buffer.
bool NrvLogMsgFromBuffer();
// The held lines, each a zero-based array of six values (condition, message, module, marked
// procedure name, arguments, variables).
std::int32_t NrvLogBufferCount();
platform::automation::Variant NrvLogBufferLine(std::int32_t index);

// The procedure scope's channel of the connection layer: lines to the tracer, errors to
// NrvErrorHandler.
const LogChannel& NrvLogChannel();

namespace detail {
// Back to the library's load state: mode 0, no held lines, no connection object.
void ResetNrvTracer();

// The tracer's state, once per library (each library that links this code has its own).
struct NrvTracerState {
  std::int32_t mode = 0;
  std::vector<platform::automation::Variant> buffer;  // held lines
  std::shared_ptr<NRV4CAD3D> connection;
};
inline NrvTracerState& NrvTracer() {
  static auto* state = new NrvTracerState;  // never destroyed: no work at exit
  return *state;
}
}  // namespace detail

inline bool NRV_TakesLine(std::int32_t condition) {
  const detail::NrvTracerState& tracer = detail::NrvTracer();
  if (!LogModeAdmits(tracer.mode, condition)) return false;
  if (condition != NrvLogMsgToUser && (tracer.mode & NrvLogShowInMsgBox)) return true;
  if (tracer.mode & NrvLogRaiseEvent) return true;
  return static_cast<std::int32_t>(tracer.buffer.size()) < kNrvLogBufferMax;
}

}  // namespace nrvsw

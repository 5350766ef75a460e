#pragma once
// The add-in manager's own log: its log mode, its log file in the library's folder (no interim
// lines are kept while it is closed), three line layouts and plain message boxes. Lines carry no
// level; the procedure's arguments and variables are not written.
#include <cstdint>
#include <string>

#include "foundation/ProcScope.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Bits of the manager's log mode beside the application's log levels 1 to 32.
inline constexpr std::int32_t kOrxLogTracerBox = 64;
inline constexpr std::int32_t kOrxLogToFile = 128;
inline constexpr std::int32_t kOrxLogLayout1 = 256;
inline constexpr std::int32_t kOrxLogLayout2 = 512;
inline constexpr const char* kOrxTracerTitle = "NORVANE-API Tracer";

// Stores the mode (128 added when a log level is set without 64 or 128), chooses the line layout
// and hands the low eight bits to the library's connection object.
void ORX_SetLogMode(std::int32_t mode);
std::int32_t ORX_GetLogMode();
// 0, 1 or 2.
std::int32_t ORX_LineLayout();
// True for level 0 or a level sharing a bit with the mode.
bool ORX_NeedLog(std::int32_t level);

void ORX_LogMsg(
    std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
    const std::string& ProcName,
    const platform::automation::Variant& ProcArgs = platform::automation::Variant::Missing(),
    const platform::automation::Variant& ProcVars = platform::automation::Variant::Missing(),
    const std::string& SourceApp = {});
// Shows a box (MsgBoxType 0 or 1; any other type shows nothing and answers 0) and logs the
// user's decision at level 1; answers the button pressed.
std::int32_t ORX_MsgToUser(
    const platform::automation::Variant& Msg, const std::string& Module, const std::string& Proc,
    std::int32_t Buttons,
    const platform::automation::Variant& Title = platform::automation::Variant::Missing(),
    const platform::automation::Variant& Helpfile = platform::automation::Variant::Missing(),
    const platform::automation::Variant& Context = platform::automation::Variant::Missing(),
    std::int32_t MsgBoxType = 0);
// Writes one line in the current layout when the log is open; false when it is not.
bool ORX__PrintLogMsg(const std::string& Msg, const std::string& Module,
                      const std::string& ProcName, const std::string& SourceApp);

// Opens Folder & BaseName & "_" & computer & "_" & user & Extension for appending.
bool ORX_EnableErrLogging(const std::string& Folder, const std::string& BaseName,
                          const std::string& Extension);
// Moves the log to NewFolder & BaseName & Extension, with the older logs of the old folder;
// true when the log moved to a new file.
bool ORX_EnableNrvErrLogging(const std::string& NewFolder);
void ORX_DisableErrLogging();

bool ORX_LogEnabled();
void ORX_SetLogEnabled(bool enabled);
std::string ORX_LogFilePath();

// The procedure scope's channel of the add-in manager: lines to ORX_LogMsg, errors to
// ORX_ErrorHandler.
const LogChannel& OrxLogChannel();

namespace detail {
// Back to the library's load state.
void ResetOrxLogHandler();
}  // namespace detail

}  // namespace nrvsw

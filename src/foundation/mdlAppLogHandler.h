#pragma once
// The application log: the log mode and its filter, the rendering of name/value lists, the three
// line layouts, the lines kept in memory while no log file is open, the tracer and print-failure
// boxes, and every message the library shows to the user (App_MsgToUser).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/LogText.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Log modes (NrvLogModes); a line's condition uses the same bits.
// The tracer's own log lines reach the application log through the connection object's event
// NrvLogMsg; its listener passes each one to clsApp.LogMsg with this source.
inline constexpr const char* kNrvApiSource = "NrvAPI";

inline constexpr std::int32_t NrvLogNoMsg = 0;
inline constexpr std::int32_t NrvLogErrMsg = 0;
inline constexpr std::int32_t NrvLogMsgToUser = 1;
inline constexpr std::int32_t NrvLogCalls = 2;
inline constexpr std::int32_t NrvLogPreps = 4;
inline constexpr std::int32_t NrvLogProcEntry = 8;
inline constexpr std::int32_t NrvLogProcExit = 16;
inline constexpr std::int32_t NrvLogHiddenMsg = 32;
inline constexpr std::int32_t NrvLogAnyMsg = 63;
inline constexpr std::int32_t NrvLogShowInMsgBox = 128;
inline constexpr std::int32_t NrvLogRaiseEvent = 256;
// Bits of the application log only.
inline constexpr std::int32_t LogModeReopenFile = 64;
inline constexpr std::int32_t LogModeWriteFile = 256;
inline constexpr std::int32_t LogModeLayout1 = 512;
inline constexpr std::int32_t LogModeLayout2 = 1024;

// Message-box style words and answers as the runtime names them.
inline constexpr std::int32_t vbOKOnly = 0;
inline constexpr std::int32_t vbOKCancel = 1;
inline constexpr std::int32_t vbAbortRetryIgnore = 2;
inline constexpr std::int32_t vbYesNoCancel = 3;
inline constexpr std::int32_t vbYesNo = 4;
inline constexpr std::int32_t vbRetryCancel = 5;
inline constexpr std::int32_t vbCritical = 16;
inline constexpr std::int32_t vbQuestion = 32;
inline constexpr std::int32_t vbExclamation = 48;
inline constexpr std::int32_t vbInformation = 64;
inline constexpr std::int32_t vbDefaultButton2 = 256;
inline constexpr std::int32_t vbDefaultButton3 = 512;
inline constexpr std::int32_t vbDefaultButton4 = 768;
inline constexpr std::int32_t vbSystemModal = 0x1000;
inline constexpr std::int32_t vbMsgBoxHelpButton = 0x4000;
inline constexpr std::int32_t vbMsgBoxSetForeground = 0x10000;
inline constexpr std::int32_t vbMsgBoxRight = 0x80000;
inline constexpr std::int32_t vbMsgBoxRtlReading = 0x100000;
inline constexpr std::int32_t vbOK = 1;
inline constexpr std::int32_t vbCancel = 2;
inline constexpr std::int32_t vbAbort = 3;
inline constexpr std::int32_t vbRetry = 4;
inline constexpr std::int32_t vbIgnore = 5;
inline constexpr std::int32_t vbYes = 6;
inline constexpr std::int32_t vbNo = 7;

// Message-box types of App_MsgToUser.
inline constexpr std::int32_t MsgBoxTypeWindows = 1;
inline constexpr std::int32_t MsgBoxTypeCad = 2;

// Takes the module's nine texts from TextArray(FirstIndex .. FirstIndex + 8) when the array holds
// them all; returns whether a complete set was ever taken.
bool SetLogText(const platform::automation::Variant& TextArray, std::int32_t FirstIndex);

void App_SetLogMode(std::int32_t Mode);
std::int32_t App_GetLogMode();

// Whether a log of this mode takes a line of this condition: a condition of 0 always, any other
// when it shares a bit with the mode.
constexpr bool LogModeAdmits(std::int32_t mode, std::int32_t condition) {
  return condition == 0 || (condition & mode) != 0;
}

namespace detail {
// The application log's mode (0 at load): a variable of its own, so that the inline filter below
// and every procedure scope read it with one load.
extern std::int32_t appLogMode;
}  // namespace detail

// True when GivenLogMode is 0 or shares a bit with the current mode.
inline bool App_NeedLog(std::int32_t GivenLogMode) {
  return LogModeAdmits(detail::appLogMode, GivenLogMode);
}

namespace detail {
// App_LogMsg for a line without lists and source that the mode admits.
void App_LogAdmittedMsg(std::int32_t LogCondition, const LogText& Msg, std::string_view Module,
                        std::string_view ProcName);
}  // namespace detail

// Filters, renders, shows in the tracer box when asked, and writes or keeps one log line. The
// message is made only for an admitted line; a message or pair that cannot become text fails the
// line (reported by the central error handler), never the caller.
void App_LogMsg(
    std::int32_t LogCondition, const LogText& Msg, const std::string& Module,
    const std::string& ProcName, const platform::automation::Variant& ProcArgs,
    const platform::automation::Variant& ProcVars = platform::automation::Variant::Missing(),
    const std::string& SourceApp = {});
// A line of the library's own, without lists or source: the mode is asked first, so that a line
// it rejects costs no more than the call.
inline void App_LogMsg(std::int32_t LogCondition, const LogText& Msg, std::string_view Module,
                       std::string_view ProcName) {
  if (!App_NeedLog(LogCondition)) return;
  detail::App_LogAdmittedMsg(LogCondition, Msg, Module, ProcName);
}
// The same for a plain text (a literal, a text of the caller's): its LogText is made only for a
// line the mode admits.
template <class Text>
requires std::is_constructible_v<LogText, Text&&> &&
    (!std::is_same_v<std::remove_cvref_t<Text>, LogText>)inline void App_LogMsg(
        std::int32_t LogCondition, Text&& Msg, std::string_view Module, std::string_view ProcName) {
  if (!App_NeedLog(LogCondition)) return;
  detail::App_LogAdmittedMsg(LogCondition, LogText(std::forward<Text>(Msg)), Module, ProcName);
}

// Formats one line (ProcName carries its markers) and writes it to the log file, or keeps it;
// true only when it was written.
bool App_PrintLogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                     const std::string& ProcName, const std::string& SourceApp);
// Writes the kept lines that the current mode admits into the open log file and empties the list.
bool App_PrintMsgFromBuffer();

// Shows a message (a Windows box or the CAD system's message function), or answers with the
// default button when unattended, and logs it; returns the answer.
std::int32_t App_MsgToUser(
    const platform::automation::Variant& Msg, const std::string& Module, const std::string& Proc,
    std::int32_t Buttons,
    const platform::automation::Variant& Title = platform::automation::Variant::Missing(),
    const platform::automation::Variant& Helpfile = platform::automation::Variant::Missing(),
    const platform::automation::Variant& Context = platform::automation::Variant::Missing(),
    std::int32_t MsgBoxType = 0);

// The procedure field of a log line: the name, then "[Error -X-]" for condition 0, else
// "[begin ->]" for bit 8 and "[done <--]" for bit 16 (the DDE log and the tracer share the bits).
std::string MarkedProcName(std::int32_t condition, const std::string& procName);

// One "name=value" text as log lines show it: strings in double quotes (or bare),
// "[Variant/Array]",
// "[Variant/Empty]", "[Variant/Null]", anything else converted to text. No line end.
std::string RenderNameValue(const std::string& name, const platform::automation::Variant& value,
                            ValueQuotes quotes = ValueQuotes::Quoted);
// A name/value list (pairs of name and value) rendered pair by pair, each ending with CR LF;
// elements that are no pair are skipped.
std::string RenderNameValueList(const platform::automation::Variant& list);

// The number of lines kept in memory (for the application core's stop and for tests).
std::int32_t App_LogBufferCount();

}  // namespace nrvsw

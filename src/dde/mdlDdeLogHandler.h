#pragma once
// The DDE log: the DDE log mode, the test whether a line is wanted, the making of a line with its
// procedure marker, the tracer box, and the DDE client's message box to the user. The DDE log
// keeps no lines: a line is shown in a box or raised as the current DDE object's DdeLogMsg.
#include <cstdint>
#include <string>

#include "foundation/ProcScope.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Stores the mode, adding DdeLogRaiseEvent to a mode that is not 0 and has neither
// DdeLogRaiseEvent nor DdeLogShowInMsgBox.
void DDE_SetLogMode(std::int32_t mode);
// True (as a Variant) when the condition is 0 or shares a bit with the DDE log mode.
platform::automation::Variant DDE_NeedLog(std::int32_t condition);
void DDE_LogMsg(
    std::int32_t condition, const LogText& text, const std::string& module,
    const std::string& procName,
    const platform::automation::Variant& procArgs = platform::automation::Variant::Missing(),
    const platform::automation::Variant& procVars = platform::automation::Variant::Missing());
// Shows a message box (title "NORVANE-API" when none is given; the foreground flag is added to
// the caller's buttons) and returns the button pressed.
std::int32_t DDE_MsgToUser(
    const platform::automation::Variant& message, const std::string& module,
    const std::string& procName, std::int32_t& buttons,
    const platform::automation::Variant& title = platform::automation::Variant::Missing(),
    const platform::automation::Variant& helpFile = platform::automation::Variant::Missing(),
    const platform::automation::Variant& helpContext = platform::automation::Variant::Missing());

// The DDE client's procedures log through the DDE log and report to the DDE error handler.
const LogChannel& DdeLogChannel();
// Whether a line of the DDE log other than a message to the user reaches anyone now: a box shows
// it, or a listener of the current object may take it.
bool DdeLinesHeard();

}  // namespace nrvsw

#pragma once
// What the helpers of mdlCommonHelperFuncs share beyond their procedures: reporting a caught
// run-time error (the library's Err takes it and the central error handler gets it under the
// procedure's name, without argument or variable lists) and showing a message to the user through
// the application object.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr char kHelperModule[] = "mdlCommonHelperFuncs";

// Call inside a catch block.
void ReportHelperError(const std::string& procName);

// "Proc ( <- Caller)": the name under which a helper that takes a caller name reports.
std::string WithCallerName(const std::string& procName, const std::string& callerName);

// clsApp.MsgToUser under this module's name (App_MsgToUser while there is no application object).
std::int32_t HelperMsgToUser(
    const std::string& msg, const std::string& procName, std::int32_t buttons,
    const platform::automation::Variant& title = platform::automation::Variant::Missing());

}  // namespace nrvsw::detail

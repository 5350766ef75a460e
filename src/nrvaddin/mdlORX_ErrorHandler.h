#pragma once
// The add-in manager's error handler: called from an error branch while the error is pending in
// Err(). It logs the error, shows the boxes about a file error or a lost server while a manager
// is registered, and clears the error. Never raises.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

void ORX_ErrorHandler(
    const std::string& Module, const std::string& ProcName,
    const platform::automation::Variant& ProcArgs = platform::automation::Variant::Missing(),
    const platform::automation::Variant& ProcVars = platform::automation::Variant::Missing());
// Inside a catch block: Err takes the error in flight and the handler reports it.
void ORX_ReportCaught(const std::string& Module, const std::string& ProcName);
// Takes the nine error texts from TextArray(FirstIndex .. FirstIndex + 8) when it has them all.
void ORX_SetErrText(const platform::automation::Variant& TextArray, std::int32_t FirstIndex);

}  // namespace nrvsw

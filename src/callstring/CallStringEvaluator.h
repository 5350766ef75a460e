#pragma once
// The call-string evaluator as the definitions reach it: the value of a call string evaluated on a
// CAD object (SW_GetObjectValueByCallString). The call-string subsystem installs its procedure
// here when the library loads; while none is installed, an evaluation raises error 438 instead of
// answering. An evaluator may leave another object in the call-object argument.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

using ObjectValueByCallStringProc = platform::automation::Variant (*)(
    platform::automation::Variant& CallObject, const std::string& CallString,
    const platform::automation::Variant& FormatFunction, std::int32_t Level,
    std::int32_t ImportObjectType, std::int32_t ImportOption, const std::string& ImportTargetName);

// Installs the evaluator (nullptr removes it).
void SetObjectValueByCallStringProc(ObjectValueByCallStringProc proc);
// Installs SW_GetObjectValueByCallString; the library does so when it loads.
void InstallCallStringEvaluator();

// Evaluates through the installed evaluator.
platform::automation::Variant EvaluateObjectValueByCallString(
    platform::automation::Variant& CallObject, const std::string& CallString,
    const platform::automation::Variant& FormatFunction, std::int32_t Level,
    std::int32_t ImportObjectType, std::int32_t ImportOption, const std::string& ImportTargetName);

}  // namespace nrvsw

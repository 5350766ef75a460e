#pragma once
// The nine texts that the log writer and the central error handler each take from the
// application's text table.
#include <array>
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

using ModuleTexts = std::array<std::string, 9>;

// Copies TextArray(FirstIndex .. FirstIndex + 8) into `texts` when the array holds them all and
// returns true; otherwise changes nothing and returns false. `procName` names the caller in the
// array test's reports.
bool TakeModuleTexts(const platform::automation::Variant& TextArray, std::int32_t FirstIndex,
                     ModuleTexts& texts, const char* procName);

}  // namespace nrvsw

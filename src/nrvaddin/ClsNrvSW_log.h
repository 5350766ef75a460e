#pragma once
// The call class writes to the application log, and only while the application object exists.
#include <cstdint>
#include <string>

namespace nrvsw {

void ClsNrvSW_Log(std::int32_t Level, const std::string& Message, const std::string& ProcName);

}  // namespace nrvsw

#pragma once
// Error lines for failed Windows calls and network calls, with the system's message texts.
#include <cstdint>
#include <string>

namespace nrvsw {

// Logs the caller's last Windows error (the pending error's DLL code, else GetLastError).
void WinApiErrorHandler(const std::string& CallModuleName, const std::string& CallProcName);
// True when ReturnCode is 0; otherwise logs it and returns false.
bool IsWNetSuccess(std::int32_t ReturnCode);
// Logs a network call's return code (the provider's extended error for 1208).
void WNetErrorHandler(std::int32_t ReturnCode);
// The system's text for a Windows error code (network codes from the network message module);
// empty when there is none. System texts end with CR LF.
std::string GetApiErrorText(std::int32_t Code);
// The network provider's extended error as a text block.
std::string GetWNetExtendedError();

}  // namespace nrvsw

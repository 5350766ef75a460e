#pragma once
// Module state of mdlAppErrorHandler: one per library, empty, zero or false at load.
#include <array>
#include <cstdint>
#include <string>

namespace nrvsw::detail {

struct ErrorHandlerState {
  std::array<std::string, 9> ErrTexts;
  bool errTextsLoaded = false;
  std::int16_t ErrLogFileNo = 0;
  bool ErrLogOpen = false;
  bool LogPrintDisabled = false;
  std::string ErrLogFileName;
  std::string ErrLogFolder;
  std::string ErrLogBaseName;
  std::string ErrLogExtension;
  std::string computerName;
  std::string userName;
  bool InNoServerHandling = false;
};

ErrorHandlerState& ErrorHandler();

inline constexpr char kErrorHandlerModule[] = "mdlAppErrorHandler";

}  // namespace nrvsw::detail

#pragma once
// State of the add-in manager's log and error handler, shared by its files.
#include <array>
#include <cstdint>
#include <string>

namespace nrvsw::detail {

inline constexpr char kOrxLogModule[] = "mdlORX_LogHandler";
inline constexpr char kOrxErrorModule[] = "mdlORX_ErrorHandler";

struct OrxLogState {
  std::int32_t logMode = 0;
  std::int32_t lineLayout = 0;
  std::array<std::string, 9> errTexts;
  std::string folder, baseName, extension;
  std::string computerName, userName;
  std::string logFilePath;
  std::int16_t fileNo = 0;
  bool logEnabled = false;
  bool declined = false;    // the user does not want to see lines that cannot be written
  bool inErrorBox = false;  // an error on the way to the handler's box is only logged
};

OrxLogState& OrxLog();

}  // namespace nrvsw::detail

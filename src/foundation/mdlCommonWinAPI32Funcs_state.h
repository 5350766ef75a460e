#pragma once
// Module state of mdlCommonWinAPI32Funcs: one per library, empty at load.
#include <string>

namespace nrvsw::detail {

struct WinApi32FuncsState {
  std::string computerName;
  bool computerNameRead = false;
};

WinApi32FuncsState& WinApi32Funcs();

}  // namespace nrvsw::detail

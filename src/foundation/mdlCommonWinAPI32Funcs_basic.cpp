// The computer's name and the language id of message texts.
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/mdlCommonWinAPI32Funcs_state.h"
#include "foundation/mdlWinApiErrorHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/win/MachineNames.h"

namespace nrvsw {

std::string CurrentComputerName() {
  auto& state = detail::WinApi32Funcs();
  if (!state.computerNameRead) {
    // Asked once per library, also when the answer was a failure.
    state.computerNameRead = true;
    std::string buffer(32, ' ');
    std::uint32_t size = 32;
    if (platform::win::GetComputerNameA(buffer, size)) {
      state.computerName = platform::automation::CStr(TrimNullChars(buffer));
    } else {
      WinApiErrorHandler("mdlCommonWinAPI32Funcs", "CurrentComputerName");
    }
  }
  return state.computerName;
}

std::int16_t MakeLangId(std::int16_t primaryLanguage, std::int16_t subLanguage) {
  const std::int32_t shifted = static_cast<std::int32_t>(subLanguage) * 1024;
  if (shifted < INT16_MIN || shifted > INT16_MAX) {
    platform::automation::Raise(platform::automation::err::kOverflow);
  }
  return static_cast<std::int16_t>(shifted | primaryLanguage);
}

}  // namespace nrvsw

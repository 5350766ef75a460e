#pragma once
// The runtime's AppActivate: activates the application window whose title equals the given one
// (without regard to case) or, when none does, the first one in Z order whose title begins with it.
#include <string_view>

#include "platform/win/WinHandles.h"

namespace platform::win {

// The activated window. Error 5 (invalid procedure call) when no window has such a title.
Hwnd AppActivate(std::string_view title);

}  // namespace platform::win

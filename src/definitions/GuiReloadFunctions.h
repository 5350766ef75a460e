#pragma once
// The GUI functions of the CAD-side add-in that reload the definitions. The add-in's callback
// runs a function named "MenuItem" followed by its number through the session's GUI callback;
// function 94 calls clsApp.ReloadIniDefs with BlockForwarding False (the user's menu command),
// 95 with True (a reload passed on from the Norvane-side library, not passed back).
#include <cstdint>

#include "foundation/SharedNames.h"

namespace nrvsw {

inline constexpr std::int32_t kGuiFuncReloadIniDefs = 94;
inline constexpr std::int32_t kGuiFuncReloadIniDefsNotForwarded = 95;

}  // namespace nrvsw

#pragma once
// A log channel for procedures that write their lines only while the application object exists
// (the window search, the timers); errors still reach the central error handler.
#include "foundation/ProcScope.h"

namespace nrvsw {

const LogChannel& WhileAppLogChannel();

}  // namespace nrvsw

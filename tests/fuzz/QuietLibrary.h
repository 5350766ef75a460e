#pragma once
// The system's code in a fuzz target runs as a library whose log is never opened: it writes no
// lines, rather than keeping every line of the run in memory for a log file that never comes.
#include "foundation/mdlAppErrorHandler.h"

namespace nrvfuzz {

struct QuietLibrary {
  QuietLibrary() { nrvsw::SetLogPrintDisabled(true); }
};

}  // namespace nrvfuzz

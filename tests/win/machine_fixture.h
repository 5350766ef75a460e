#pragma once
// A machine with a local drive, a CD drive, a network drive mapped to a server's share and a local
// share, on a pinned clock. Shared by the suites of this folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/automation/Error.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"
#include "support/error_of.h"

namespace nrvtest {

inline constexpr const char* kMachineIni =
    "[Machine]\n"
    "ComputerName=WS-CAD01\n"
    "UserName=mueller\n"
    "Locale=de-DE\n"
    "TimeZoneOffsetMinutes=60\n"
    "[Drives]\n"
    "C=drives/C\n"
    "D=drives/D, CDROM\n"
    "X=\\\\fileserver\\cad\n"
    "[Shares]\n"
    "\\\\fileserver\\cad=servers/fileserver/cad\n"
    "\\\\WS-CAD01\\DATA=C:\\DATA\n";

class MachineTest : public ::testing::Test {
 protected:
  PinnedRuntime runtime_;
  TempWorkspace workspace_{kMachineIni};
};

}  // namespace nrvtest

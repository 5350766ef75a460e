#pragma once
// The library fixture plus the Windows services of the machine and of the library back at their
// start: no processes, windows, timers, shell programs; the version read afresh.
#include <functional>
#include <string>

#include "foundation/library_fixture.h"
#include "foundation/mdlCommonWinAPI32Funcs_version.h"
#include "foundation/mdlWinApiTimer.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Network.h"
#include "platform/win/OsVersion.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"
#include "platform/win/WindowTable.h"
#include "platform/win/Workspace.h"

namespace nrvtest {

inline void ResetWinServices() {
  nrvsw::ResetWinApiTimers();
  nrvsw::detail::OsVersion() = nrvsw::detail::OsVersionState();
  platform::win::ResetProcesses();
  platform::win::ResetWindows();
  platform::win::ResetMessageLoop();
  platform::win::ResetShell();
  platform::win::ResetNetwork();
  platform::win::ResetOsVersion();
}

class WinServicesTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  WinServicesTest() { ResetWinServices(); }
  ~WinServicesTest() override { ResetWinServices(); }

  // The machine runs another Windows (the library reads the version afresh).
  static void UseWindows(std::uint32_t platformId, const std::string& version,
                         const std::string& servicePack) {
    auto workspace = platform::win::CurrentWorkspace();
    workspace.Settings().windowsVersion = version;
    workspace.Settings().servicePack = servicePack;
    platform::win::LoadWorkspace(workspace);
    platform::win::SetWindowsPlatformId(platformId);
    nrvsw::detail::OsVersion() = nrvsw::detail::OsVersionState();
  }
  // Remounts the machine with changed settings (drives, shares).
  static void ChangeSettings(const std::function<void(platform::win::MachineSettings&)>& change) {
    auto workspace = platform::win::CurrentWorkspace();
    change(workspace.Settings());
    platform::win::LoadWorkspace(workspace);
  }
  // The lines kept in memory so far (no log file is open in these tests).
  static std::string KeptLog() {
    std::string text;
    for (const auto& kept : nrvsw::detail::LogHandler().LogBuffer) text += kept.line + "\n";
    return text;
  }
};

}  // namespace nrvtest

#pragma once
// SolidWorks as a program of the simulated machine: a process with its main window that runs one
// application object, registers it as "SldWorks.Application" in the running-object table after a
// start-up delay (on the machine's clock), can hang or die (its objects then raise the errors of a
// lost server) and can be started again. InstallSolidWorks registers the class, so that creating
// "SldWorks.Application" starts such a process.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Guid.h"
#include "platform/win/WinHandles.h"

namespace platform::sldworks {

class SldWorksApp;

inline constexpr const char* kSldWorksProgId = "SldWorks.Application";
inline constexpr automation::Guid kSldWorksClsid =
    automation::Guid::Literal("{4A2A7E0C-35D4-4B6E-9E31-1C5C0F2B8D61}");

struct SolidWorksSetup {
  std::string exeFileName = "C:\\Program Files\\SolidWorks\\SldWorks.exe";
  std::string revision = "17.0.0";
  int dateCode = 2009108;
  std::string windowClass = "SldWorks";
  std::string windowTitle = "SolidWorks 2009";
  // Time from the start until it has finished starting: created for a client, it then registers
  // in the running-object table; started from its program, it then loads its start-up add-ins.
  std::int64_t registrationDelayMillis = 5000;
  // A start that hangs before it registers: the process runs, its application never registers.
  bool neverRegisters = false;
  // A process that ends by itself this long after its start (0: it keeps running).
  std::int64_t endAfterMillis = 0;
  bool loadStartupAddIns = true;
};

// Who starts SolidWorks: a client creating its application, or someone running its program file.
enum class StartedBy { Client, Program };

class SolidWorksProcess {
 public:
  // Starts a SolidWorks process: its main window, its application, the user's start-up add-ins
  // and its registration (when the machine processes its messages after the delay; for each way
  // of starting in the order it takes).
  static std::shared_ptr<SolidWorksProcess> Start(const SolidWorksSetup& setup = {},
                                                  StartedBy start = StartedBy::Client);

  std::int32_t ProcessId() const { return processId_; }
  win::Hwnd MainWindow() const { return mainWindow_; }
  const std::shared_ptr<SldWorksApp>& App() const { return app_; }
  bool IsRunning() const;
  bool IsRegistered() const { return rotCookie_ != 0; }

  // The process stops answering: its objects raise `number` (default RPC_E_SERVERFAULT), while
  // the process, its window and its registration stay.
  void Hang(std::int32_t number = static_cast<std::int32_t>(0x80010105u));
  // The process crashes: it ends with the exit code, its registration and windows go, and its
  // objects raise 462.
  void Die(std::uint32_t exitCode = 0xC0000005u);

 private:
  SolidWorksProcess() = default;
  void Ended();

  std::int32_t processId_ = 0;
  win::Hwnd mainWindow_ = 0;
  std::shared_ptr<SldWorksApp> app_;
  std::uint32_t rotCookie_ = 0;
};

// Registers "SldWorks.Application" (class, program and its starter) for this setup, and its
// program with the shell, so that launching the program file starts a SolidWorks process.
void InstallSolidWorks(const SolidWorksSetup& setup = {});
// The SolidWorks processes started so far, running or ended, in start order.
std::vector<std::shared_ptr<SolidWorksProcess>> SolidWorksProcesses();
// Ends every running SolidWorks without its add-ins' disconnect and forgets them, with every
// injected failure (tests).
void ResetSolidWorks();

}  // namespace platform::sldworks

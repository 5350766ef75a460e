// The Windows version's name, the process list by both enumeration ways, module file names and
// ending a process.
#include <gtest/gtest.h>

#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/winservices_fixture.h"

namespace {

using namespace nrvsw;
namespace pw = platform::win;

// Checks the process functions under simulated Windows versions. The platform chosen by UseWindows
// decides how GetProcessList works: the 9x platform takes the tool help snapshot, NT the process
// status functions, and the two differ in which processes, modules and fields they deliver. The
// fixture starts one open and one protected process to bring out these differences. A test
// therefore has to choose its version before it asks for a list.
constexpr std::uint32_t k9x = pw::VER_PLATFORM_WIN32_WINDOWS;
constexpr std::uint32_t kNT = pw::VER_PLATFORM_WIN32_NT;

class WinProcessesTest : public nrvtest::WinServicesTest {
 protected:
  // A CAD program whose module list repeats its program file after two libraries, and a system
  // process nobody may open.
  WinProcessesTest() {
    pw::ProcessSpec cad;
    cad.exeFileName = "C:\\Programme\\CAD\\SLDWORKS.exe";
    // The third entry shares only its base name with the program file, and one more library
    // follows it. A way that stops at that name never reaches late.dll.
    cad.modules = {{"C:\\Windows\\system32\\ntdll.dll"},
                   {"C:\\Lib\\NrvSWAddIn.dll"},
                   {"C:\\Other\\SLDWORKS.exe"},
                   {"C:\\Lib\\late.dll"}};
    cad.threadCount = 4;
    cadPid_ = pw::StartSimulatedProcess(cad);
    pw::ProcessSpec system;
    system.exeFileName = "C:\\Windows\\system32\\winlogon.exe";
    system.accessDenied = true;
    systemPid_ = pw::StartSimulatedProcess(system);
  }
  std::int32_t cadPid_ = 0;
  std::int32_t systemPid_ = 0;
};

TEST_F(WinProcessesTest, VersionNames) {
  struct Case {
    std::uint32_t platform;
    const char* version;
    const char* servicePack;
    // On 9x the service pack is not shown and an unknown version gives an empty name. On NT the
    // service pack and build are appended even when the version is unknown, as for 6.1, or the
    // service pack is empty. A platform that is neither gives a fixed message.
    const char* name;
  } cases[] = {
      {k9x, "4.0.950", "", "Windows 95"},
      {k9x, "4.10.2222", " A ", "Windows 98"},
      {k9x, "4.90.3000", "", "Windows Millennium"},
      {k9x, "5.0.1", "", ""},
      {kNT, "3.51.1057", "Service Pack 5", "Windows NT 3.51 (Service Pack 5), Build 1057"},
      {kNT, "4.0.1381", "Service Pack 6", "Windows NT 4.0 (Service Pack 6), Build 1381"},
      {kNT, "5.0.2195", "Service Pack 4", "Windows 2000 (Service Pack 4), Build 2195"},
      {kNT, "5.1.2600", "Service Pack 3", "Windows XP (Service Pack 3), Build 2600"},
      {kNT, "5.1.2600", "", "Windows XP (), Build 2600"},
      {kNT, "5.2.3790", "Service Pack 2",
       "Microsoft Windows Server 2003 (Service Pack 2), Build 3790"},
      {kNT, "6.0.6002", "Service Pack 2", "Windows Vista (Service Pack 2), Build 6002"},
      {kNT, "6.1.7601", "Service Pack 1", " (Service Pack 1), Build 7601"},
      {3, "5.1.2600", "", "Operating system not recognized!"},
  };
  for (const auto& c : cases) {
    UseWindows(c.platform, c.version, c.servicePack);
    EXPECT_EQ(GetOsVersionName(), c.name) << c.version;
  }
  UseWindows(kNT, "5.1.2600", "");
  // Without a version there is no way to choose between the two enumerations, so the process list
  // is empty as well.
  pw::SetVersionQueryFails(true);
  EXPECT_EQ(GetOsVersionName(), "");
  EXPECT_TRUE(GetProcessList().empty());
}

TEST_F(WinProcessesTest, ToolHelpWayListsEveryModuleWithTheProgramFile) {
  UseWindows(k9x, "4.10.2222", "");
  std::vector<ModList> modules;
  // The module lists run parallel to the processes: modules[0] belongs to list[0]. A process whose
  // modules cannot be read still gets an empty entry, which keeps the indexes in step.
  auto list = GetProcessList(&modules);
  ASSERT_EQ(list.size(), 2u) << "the snapshot lists processes nobody may open";
  EXPECT_EQ(list[0].ProcessID, cadPid_);
  EXPECT_EQ(list[0].ExeName, "SLDWORKS.exe");
  EXPECT_EQ(list[0].ExeFileName, "C:\\Programme\\CAD\\SLDWORKS.exe");
  EXPECT_EQ(list[0].Threads, 4);
  ASSERT_EQ(modules.size(), 2u);
  // The program file in front plus the four modules of the fixture.
  ASSERT_EQ(modules[0].size(), 5u);
  EXPECT_EQ(modules[0][0].ModuleFileName, "C:\\Programme\\CAD\\SLDWORKS.exe");
  EXPECT_EQ(modules[0][0].EntryPoint, 0) << "not filled on this way";
  EXPECT_TRUE(modules[1].empty()) << "no module snapshot of a protected process";
  EXPECT_EQ(GetModuleFileFullName(cadPid_, false, 0), "C:\\Programme\\CAD\\SLDWORKS.exe");
}

TEST_F(WinProcessesTest, ProcessStatusWayLeavesOutTheProgramFileAndStopsAtItsName) {
  UseWindows(kNT, "5.1.2600", "Service Pack 3");
  std::vector<ModList> modules;
  auto list = GetProcessList(&modules);
  ASSERT_EQ(list.size(), 1u) << "a process that cannot be opened is left out";
  EXPECT_EQ(list[0].ExeName, "SLDWORKS.exe");
  EXPECT_EQ(list[0].Threads, 0) << "not filled on this way";
  // The two libraries in front of the SLDWORKS.exe entry; the walk ends there.
  ASSERT_EQ(modules[0].size(), 2u);
  EXPECT_EQ(modules[0][0].ModuleBaseName, "ntdll.dll");
  EXPECT_EQ(modules[0][1].ModuleBaseName, "NrvSWAddIn.dll");
  EXPECT_NE(modules[0][1].EntryPoint, 0);
  EXPECT_EQ(GetProcessList().size(), 1u) << "the same list without modules";
  // An id of 0 in the record tells the caller that the process could not be read.
  EXPECT_EQ(GetProcessInfo(systemPid_).ProcessID, 0);

  ModList own;
  auto info = GetProcessInfo(cadPid_, &own);
  EXPECT_EQ(info.ExeFileName, "C:\\Programme\\CAD\\SLDWORKS.exe");
  EXPECT_EQ(own.size(), 2u);
  // The program file is in no module list here: its record names it.
  EXPECT_EQ(GetModuleFileFullName(cadPid_, false, 0), "C:\\Programme\\CAD\\SLDWORKS.exe");
  EXPECT_EQ(GetModuleFileBaseName(cadPid_, false, 0), "SLDWORKS.exe");
  EXPECT_EQ(GetModuleFileBaseName(0, false, 0x10000000), "")
      << "another process's handle without its id";
  // Makes the CAD program the calling process, so the calls below can pass 0 as the process id and
  // ask about their own modules.
  pw::ProcessContextScope in(cadPid_);
  // The simulated list holds the program file at index 0, so the second library of the fixture
  // stands at index 2.
  auto dll = pw::FindSimulatedProcess(cadPid_)->modules[2].handle;
  EXPECT_EQ(GetModuleFileFullName(0, true, dll), "C:\\Lib\\NrvSWAddIn.dll");
  EXPECT_EQ(GetModuleFileBaseName(0, true, dll), "NrvSWAddIn.dll");
  // A module handle of 0 means the program file itself.
  EXPECT_EQ(GetModuleFileBaseName(0, true, 0), "SLDWORKS.exe");
  // Every handle opened on the way is closed again, also after the refused access to the system
  // process.
  EXPECT_EQ(pw::OpenKernelHandleCount(), 0);
}

TEST_F(WinProcessesTest, KillProcessEndsARunningProcessOnly) {
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  // A start value other than 0, so that the exit code 0 below can only come from the end of the
  // process.
  std::uint32_t told = 99;
  pw::ProcessSpec details;
  details.exeFileName = "C:\\P\\x.exe";
  details.onEnd = [&](std::uint32_t code) { told = code; };
  auto pid = pw::StartSimulatedProcess(details);
  EXPECT_TRUE(KillProcess(pid));
  EXPECT_EQ(told, 0u);
  // The process has already ended, so a second attempt fails, just as the id 0 does.
  EXPECT_FALSE(KillProcess(pid));
  EXPECT_FALSE(KillProcess(0));
  EXPECT_FALSE(KillProcess(systemPid_)) << "no right to end it";
  // No log file is opened here, so the entry and exit lines are read from the kept log. Both
  // outcomes have to appear in it.
  auto log = KeptLog();
  EXPECT_NE(log.find("ProcessID=" + std::to_string(pid)), std::string::npos);
  EXPECT_NE(log.find("Return=True"), std::string::npos);
  EXPECT_NE(log.find("Return=False"), std::string::npos);
  EXPECT_EQ(pw::OpenKernelHandleCount(), 0);
}

}  // namespace

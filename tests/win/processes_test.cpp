// The process table: both enumeration ways, handles, exit codes and termination that tells the
// owner; the current process context.
#include <gtest/gtest.h>

#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "platform/win/Workspace.h"

namespace pw = platform::win;

namespace {

// Simulates a table of running processes and reads it through the two Windows ways of listing
// them, snapshots and process handles. The tests start entries in the table, open handles on them
// and compare what the calls report with what was put in. The table, the handles and the current
// process context are shared by the whole test program, so the machine is reset both before and
// after each test. What a handle may do depends on the rights it was opened with.
class Processes : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() { pw::ResetMachine(); }
  static std::int32_t StartCad(std::function<void(std::uint32_t)> onEnd = {}) {
    pw::ProcessSpec details;
    details.exeFileName = "C:\\Programme\\CAD\\SLDWORKS.exe";
    // The program file is not listed here because the table puts it in front by itself:
    // kernel32.dll becomes module 1 and the add-in module 2, the index the tests below use.
    details.modules = {{"C:\\Windows\\system32\\kernel32.dll", 0x20000},
                       {"C:\\Lib\\NrvSWAddIn.dll", 0x40000}};
    details.threadCount = 3;
    details.onEnd = std::move(onEnd);
    return pw::StartSimulatedProcess(std::move(details));
  }
};

TEST_F(Processes, ToolHelpListsProgramFileFirstThenModules) {
  auto pid = StartCad();
  auto snap = pw::CreateToolhelp32Snapshot(pw::TH32CS_SNAPPROCESS, 0);
  ASSERT_NE(snap, 0);
  pw::ProcessEntry32 pe;
  EXPECT_FALSE(pw::Process32First(snap, pe)) << "the entry size must be set first";
  // The 32-bit ANSI record: nine 4-byte fields and a path of 260 bytes, 36 + 260.
  pe.dwSize = 296;
  ASSERT_TRUE(pw::Process32First(snap, pe));
  EXPECT_EQ(pe.th32ProcessID, pid);
  EXPECT_EQ(pe.cntThreads, 3);
  EXPECT_EQ(pe.szExeFile, "C:\\Programme\\CAD\\SLDWORKS.exe");
  EXPECT_FALSE(pw::Process32Next(snap, pe));
  EXPECT_TRUE(pw::CloseHandle(snap));

  auto mods = pw::CreateToolhelp32Snapshot(pw::TH32CS_SNAPMODULE, pid);
  pw::ModuleEntry32 me;
  // Eight 4-byte fields, a name of 256 bytes and a path of 260: 32 + 256 + 260.
  me.dwSize = 548;
  std::vector<std::string> names;
  for (bool ok = pw::Module32First(mods, me); ok; ok = pw::Module32Next(mods, me))
    names.push_back(me.szModule);
  EXPECT_EQ(names, (std::vector<std::string>{"SLDWORKS.exe", "kernel32.dll", "NrvSWAddIn.dll"}));
  pw::CloseHandle(mods);
  // Counts the handles still open, so a snapshot that was not closed would show here.
  EXPECT_EQ(pw::OpenKernelHandleCount(), 0);
}

TEST_F(Processes, ProcessStatusCallsReadModulesThroughAHandle) {
  auto pid = StartCad();
  pw::ProcessSpec denied;
  denied.exeFileName = "C:\\Windows\\system32\\winlogon.exe";
  denied.accessDenied = true;
  auto systemPid = pw::StartSimulatedProcess(denied);

  std::vector<std::int32_t> ids;
  std::uint32_t filled = 0;
  // Sizes are in bytes: 4 has room for one id although two processes run, and the call still
  // succeeds.
  ASSERT_TRUE(pw::EnumProcesses(ids, 4, filled));
  EXPECT_EQ(filled, 4u) << "a full buffer tells the caller to grow it";
  ASSERT_TRUE(pw::EnumProcesses(ids, 64, filled));
  EXPECT_EQ(ids, (std::vector<std::int32_t>{pid, systemPid}));

  EXPECT_EQ(pw::OpenProcess(0x410, false, systemPid), 0);
  auto h = pw::OpenProcess(0x410, false, pid);
  ASSERT_NE(h, 0);
  std::vector<pw::HModule> modules;
  std::uint32_t needed = 0;
  ASSERT_TRUE(pw::EnumProcessModules(h, modules, 4, needed));
  // Three modules at 4 bytes each. The call succeeds with room for only one, so a caller has to
  // compare the needed size with its own.
  EXPECT_EQ(needed, 12u);
  ASSERT_TRUE(pw::EnumProcessModules(h, modules, needed, needed));
  ASSERT_EQ(modules.size(), 3u);
  std::string name;
  EXPECT_EQ(pw::GetModuleBaseNameA(h, modules[2], name, 260), 14u);
  EXPECT_EQ(name, "NrvSWAddIn.dll");
  // Room for 8 leaves 7 characters and the closing NUL.
  EXPECT_EQ(pw::GetModuleFileNameExA(h, modules[0], name, 8), 7u);
  EXPECT_EQ(name, "C:\\Prog") << "cut to the buffer";
  pw::ModuleInformation info;
  ASSERT_TRUE(pw::GetModuleInformation(h, modules[2], info));
  EXPECT_EQ(info.lpBaseOfDll, modules[2]);
  EXPECT_EQ(info.SizeOfImage, 0x40000);
  pw::CloseHandle(h);
}

TEST_F(Processes, TerminationTellsTheOwnerAndKeepsTheExitCode) {
  std::vector<std::uint32_t> told;
  auto pid = StartCad([&](std::uint32_t code) { told.push_back(code); });
  pw::Hwnd main = 0;
  {
    // A window belongs to the process whose context is current when it is created. Without this
    // scope it would neither become the main window of pid nor disappear when that process ends.
    pw::ProcessContextScope in(pid);
    main = pw::CreateSimulatedWindow({"SldWorks", "SOLIDWORKS"});
  }
  EXPECT_EQ(pw::FindSimulatedProcess(pid)->mainWindow, main);

  auto query = pw::OpenProcess(pw::PROCESS_QUERY_INFORMATION, false, pid);
  std::uint32_t code = 0;
  ASSERT_TRUE(pw::GetExitCodeProcess(query, code));
  EXPECT_EQ(code, pw::kStillActive);
  EXPECT_FALSE(pw::TerminateProcess(query, 1)) << "no terminate right";

  auto kill = pw::OpenProcess(pw::PROCESS_TERMINATE, false, pid);
  EXPECT_TRUE(pw::TerminateProcess(kill, 7));
  // A process ends only once: the second call fails, the owner is not told again and the exit code
  // stays 7.
  EXPECT_FALSE(pw::TerminateProcess(kill, 8));
  EXPECT_EQ(told, std::vector<std::uint32_t>{7});
  // The handle was opened while the process was running and still gives its exit code after the
  // end.
  ASSERT_TRUE(pw::GetExitCodeProcess(query, code));
  EXPECT_EQ(code, 7u);
  EXPECT_FALSE(pw::IsProcessRunning(pid));
  EXPECT_FALSE(pw::IsWindow(main)) << "its windows go with it";
  EXPECT_TRUE(pw::RunningProcessIds().empty());
  pw::CloseHandle(query);
  pw::CloseHandle(kill);
}

TEST_F(Processes, ContextSwitchesForTheScopeAndOwnModulesAreReadByHandle) {
  auto pid = StartCad();
  EXPECT_EQ(pw::GetCurrentProcessId(), 0);
  {
    pw::ProcessContextScope in(pid);
    EXPECT_EQ(pw::GetCurrentProcessId(), pid);
    auto thread = pw::GetCurrentThreadId();
    // Inside the scope the caller runs on the first thread of the process.
    EXPECT_EQ(thread, pw::FindSimulatedProcess(pid)->threadIds.front());
    EXPECT_EQ(pw::ProcessOfThread(thread), pid);
    auto dll = pw::FindSimulatedProcess(pid)->modules[2].handle;
    std::string name;
    EXPECT_GT(pw::GetModuleFileNameA(dll, name, 260), 0u);
    EXPECT_EQ(name, "C:\\Lib\\NrvSWAddIn.dll");
  }
  EXPECT_EQ(pw::GetCurrentProcessId(), 0);
  std::string name;
  EXPECT_EQ(pw::GetModuleFileNameA(0x400000, name, 260), 0u) << "not a module of the caller";
}

}  // namespace

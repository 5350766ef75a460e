// Shell execution over the programs and associations the hosts register: no host program runs,
// a started program is a simulated process whose handle reads 259 while it runs.
#include <gtest/gtest.h>

#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"
#include "platform/win/WindowTable.h"
#include "support/temp_workspace.h"

namespace pw = platform::win;

namespace {

constexpr const char* kCad = "C:\\Programme\\CAD\\SLDWORKS.exe";

// Gives each test one known program and one association. A launch goes from the shell call to the
// registered callback, which notes the parameters and starts a simulated process, and that process
// is what the tests then inspect.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // The callback captures this fixture, so TearDown has to reset the shell before the fixture is
    // destroyed.
    pw::RegisterProgram(kCad, [this](const pw::ShellLaunch& launch) {
      opened_.push_back(launch.parameters);
      pw::ProcessSpec details;
      details.exeFileName = kCad;
      return pw::StartSimulatedProcess(details);
    });
    // Only the verb "open" is registered for this ending, which is why "print" on the same file
    // finds no association.
    pw::RegisterAssociation(".sldprt", "open", kCad);
    ws_.WriteFile("C:\\Work\\a.sldprt", "{}");
    ws_.WriteFile("C:\\Work\\notes.xyz", "x");
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    pw::ResetShell();
    pw::ResetProcesses();
    pw::ResetWindows();
    pw::ResetMessageLoop();
  }
  nrvtest::TempWorkspace ws_;
  std::vector<std::string> opened_;
};

TEST_F(Shell, ResultsForWhatTheMachineKnowsAndDoesNot) {
  // A missing file in an existing folder and a missing folder give different codes. A registered
  // program is also found by its bare name, without regard to case.
  struct Case {
    const char* verb;
    const char* file;
    std::int32_t result;
  } cases[] = {
      {"open", "C:\\Work\\a.sldprt", pw::kShellSuccess},
      {nullptr, "C:\\Work", pw::kShellSuccess},
      {"explore", "C:\\Work", pw::kShellSuccess},
      {"print", "C:\\Work\\a.sldprt", pw::SE_ERR_NOASSOC},
      {"open", "C:\\Work\\notes.xyz", pw::SE_ERR_NOASSOC},
      {"open", "C:\\Work\\missing.sldprt", pw::SE_ERR_FNF},
      {"open", "C:\\Nowhere\\a.sldprt", pw::SE_ERR_PNF},
      {nullptr, "mailto:info@example.com", pw::SE_ERR_NOASSOC},
      {"open", "sldworks.exe", pw::kShellSuccess},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pw::ShellExecuteA(0, c.verb, c.file, "", "", 1), c.result) << c.file;
  // Only the four successful calls are recorded, so index 2 is the "explore" call, the third
  // success.
  EXPECT_EQ(pw::ShellLaunches().size(), 4u);
  EXPECT_EQ(pw::ShellLaunches()[2].verb, "explore");
  // Opening a folder starts no process; the part file and the program itself start one each.
  EXPECT_EQ(pw::RunningProcessIds().size(), 2u);
}

TEST_F(Shell, StartedProgramHasAHandleThatReadsStillActiveUntilItEnds) {
  pw::ShellExecuteInfoA info;
  info.fMask = 0x240;
  info.lpVerb = "Open";
  info.lpFile = kCad;
  info.lpParameters = "/b";
  ASSERT_TRUE(pw::ShellExecuteExA(info));
  // By Windows' convention a value above 32 means success and smaller ones are error codes.
  EXPECT_GT(info.hInstApp, 32);
  ASSERT_NE(info.hProcess, 0);
  EXPECT_EQ(opened_, std::vector<std::string>{"/b"});
  std::uint32_t code = 0;
  ASSERT_TRUE(pw::GetExitCodeProcess(info.hProcess, code));
  EXPECT_EQ(code, pw::kStillActive);
  // The handle outlives the process: its exit code can be read until CloseHandle.
  pw::ExitSimulatedProcess(pw::GetProcessId(info.hProcess), 3);
  ASSERT_TRUE(pw::GetExitCodeProcess(info.hProcess, code));
  EXPECT_EQ(code, 3u);
  EXPECT_TRUE(pw::CloseHandle(info.hProcess));

  // The same structure is used again, so the checks below also show that a failed call replaces
  // the old process handle with 0.
  info.lpFile = "C:\\Work\\missing.exe";
  EXPECT_FALSE(pw::ShellExecuteExA(info));
  EXPECT_EQ(info.hInstApp, pw::SE_ERR_FNF);
  EXPECT_EQ(info.hProcess, 0);
}

}  // namespace

// Launching through the shell of the simulated machine, and whether the started program still runs.
#include <gtest/gtest.h>

#include "foundation/clsShellExecute.h"
#include "foundation/winservices_fixture.h"

namespace {

using namespace nrvsw;
namespace pw = platform::win;

// Drives clsShellExecute against the simulated shell. The fixture registers one program and one
// association for opening part files, and the tests read the launch result, the running processes
// and the open handle count. A started program gives a code above 32, an opened document or folder
// gives -1, and a failure gives the shell's own small code.
constexpr const char* kCad = "C:\\Programme\\CAD\\SLDWORKS.exe";

class ShellExecuteTest : public nrvtest::WinServicesTest {
 protected:
  ShellExecuteTest() {
    // The callback starts a simulated process, which gives StillExecuting something to follow.
    pw::RegisterProgram(kCad, [](const pw::ShellLaunch&) {
      pw::ProcessSpec details;
      details.exeFileName = kCad;
      return pw::StartSimulatedProcess(details);
    });
    pw::RegisterAssociation(".sldprt", "open", kCad);
    workspace_.WriteFile("C:\\Work\\a.sldprt", "{}");
  }
};

TEST_F(ShellExecuteTest, MissingProgramOrDocumentGivesTheShellsCode) {
  clsShellExecute shell;
  EXPECT_EQ(shell.LaunchProgram(0, "C:\\Work\\missing.exe", "", "", 1), 2);
  EXPECT_FALSE(shell.StillExecuting());
  EXPECT_EQ(shell.LaunchDocument(0, "C:\\Work\\missing.exe", "", 1), 2);
  EXPECT_EQ(shell.LaunchDocument(0, "C:\\Work\\a.sldprt", "C:\\Work", 1), -1);
  EXPECT_EQ(shell.LaunchEmail(0, "info@example.com", 1), 31) << "no mail program known";
  // The association covers the verb "open" only, so the same document that opens cannot be
  // printed.
  EXPECT_EQ(shell.PrintDocument(0, "C:\\Work\\a.sldprt"), 31);
  EXPECT_EQ(shell.LaunchFolder(0, "C:\\Work", 1), -1);
}

TEST_F(ShellExecuteTest, StillExecutingFollowsTheLastStartedProgramAndHandlesAreClosed) {
  {
    clsShellExecute shell;
    auto result = shell.LaunchProgram(0, kCad, "/b", "", 1);
    EXPECT_GT(result, 32);
    EXPECT_TRUE(shell.StillExecuting());
    // The last id in the list belongs to the process started last.
    auto first = pw::RunningProcessIds().back();
    pw::ExitSimulatedProcess(first, 0);
    EXPECT_FALSE(shell.StillExecuting());

    EXPECT_GT(shell.LaunchProgram(0, "sldworks.exe", "", "", 1), 32);
    EXPECT_TRUE(shell.StillExecuting());
    EXPECT_EQ(pw::OpenKernelHandleCount(), 1) << "the earlier launch's handle is closed";
    // Exploring a folder replaces the program followed so far, so StillExecuting turns false
    // although the second program runs on.
    EXPECT_EQ(shell.Explore(0, "C:\\Work", 1), -1);
    EXPECT_FALSE(shell.StillExecuting()) << "even while the program runs";
    EXPECT_EQ(pw::RunningProcessIds().size(), 1u);
  }
  EXPECT_EQ(pw::OpenKernelHandleCount(), 0);
}

}  // namespace

// The process viewer: its lists of SolidWorks processes and modules, the check marks, and its
// kill, start and exit actions, hidden and shown.
#include <gtest/gtest.h>

#include "dialogs/dialog_fixture.h"
#include "dialogs/frmSwProcessViewer.h"
#include "platform/ui/ListBox.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"

namespace {

using namespace nrvsw;
namespace ui = platform::ui;
namespace win = platform::win;

// Runs the viewer against simulated processes and reads back its lists, message boxes and exit
// flags. Loading fills the lists, so processes and settings such as LockProcessID have to be in
// place before Load or Show. The kill action works on the check marks and lists again, the start
// action launches the file given by SetExeFile, and the exit action counts the processes to set
// CancelExit. Load without Show gives the hidden use, in which an exit closes the form even when
// it reports a problem.
constexpr const char* kSwExe = "C:\\Program Files\\SolidWorks\\SLDWORKS.exe";

// Gives each test a viewer that is not loaded yet, along with the two message texts that the exit
// action can show.
class ProcessViewerTest : public nrvtest::DialogTest {
 protected:
  ProcessViewerTest() {
    AppSetText(630, "Es läuft kein SolidWorks.");
    AppSetText(631, "Es läuft mehr als ein SolidWorks.");
  }
  // Runs before the members and the base fixture are destroyed, so the viewer ends while what it
  // relies on still exists.
  ~ProcessViewerTest() override { viewer.Terminate(); }

  // Starts a simulated process with one module and returns its id. The default file is the one the
  // viewer looks for; another path tests the filter.
  static std::int32_t StartProcess(const std::string& exe = kSwExe) {
    win::ProcessSpec setup;
    setup.exeFileName = exe;
    setup.modules = {{"C:\\Program Files\\SolidWorks\\sldappu.dll", 0x2000}};
    return win::StartSimulatedProcess(setup);
  }
  // The cast is unchecked, so the name must be that of a list box.
  ui::ListBox& List(const char* name) { return static_cast<ui::ListBox&>(viewer.Named(name)); }
  // The texts of the message boxes so far, in the order they appeared.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& box : user_.Shown()) texts.push_back(box.text);
    return texts;
  }

  frmSwProcessViewer viewer;
};

TEST_F(ProcessViewerTest, ListsEverySolidWorksProcessCheckedAndTheModulesOfTheLastOne) {
  // Must not be listed: the count below is 2 although three processes were started.
  StartProcess("C:\\Windows\\explorer.exe");
  const std::int32_t first = StartProcess();
  // Another folder and other letter case: the file name alone decides, without regard to case.
  const std::int32_t second = StartProcess("C:\\SW\\sldworks.EXE");
  viewer.Load();
  EXPECT_EQ(viewer.ProcessCount(), 2);
  auto& processes = List("ProcessList");
  ASSERT_EQ(processes.ListCount(), 2);
  const std::string parent = std::to_string(win::GetCurrentProcessId());
  // A row is the process id, the quoted path and the parent's id, parted by tabs. The parent is
  // this test, which started the process.
  EXPECT_EQ(processes.List(0), std::to_string(first) + "\t\"" + kSwExe + "\"\t" + parent);
  EXPECT_TRUE(processes.Checked(0));
  EXPECT_TRUE(processes.Checked(1));
  // The last row is the selected one, and the module list belongs to it.
  EXPECT_EQ(processes.ListIndex(), 1);
  auto& modules = List("ModulesList");
  ASSERT_GE(modules.ListCount(), 1);
  // Compares the start of the row alone: the digits of the second id plus two characters, the tab
  // and the opening quote.
  EXPECT_EQ(modules.List(0).substr(0, std::to_string(second).size() + 2),
            std::to_string(second) + "\t\"");
  EXPECT_EQ(viewer.Named("lblOS").Caption().rfind("Operating System: ", 0), 0u);
  EXPECT_EQ(viewer.left, (ui::Screen().width - viewer.width) / 2);
}

TEST_F(ProcessViewerTest, AMarkedProcessIsNeitherPreCheckedNorCheckable) {
  StartProcess();
  const std::int32_t locked = StartProcess();
  // Set before Load, because the marks are made while the list is filled.
  viewer.LockProcessID = locked;
  viewer.Load();
  auto& processes = List("ProcessList");
  EXPECT_TRUE(processes.Checked(0));
  EXPECT_FALSE(processes.Checked(1));
  // The marked row carries -1 as its item data.
  EXPECT_EQ(processes.ItemData(1), -1);
  // The user's check is taken back at once, so the row can't come to be killed by way of its mark.
  processes.UserCheck(1, true);
  EXPECT_FALSE(processes.Checked(1));
}

TEST_F(ProcessViewerTest, KillEndsTheCheckedProcessesAndListsAgainWithNothingChecked) {
  const std::int32_t kept = StartProcess();
  const std::int32_t killed = StartProcess();
  viewer.Load();
  // Both rows start out checked; clearing the first leaves the second as the one to kill.
  List("ProcessList").UserCheck(0, false);
  viewer.CmdKillProcess_Click();
  EXPECT_FALSE(win::IsProcessRunning(killed));
  EXPECT_TRUE(win::IsProcessRunning(kept));
  EXPECT_EQ(viewer.ProcessCount(), 1);
  // The first listing checks every row, the one after a kill none, so a second press would not end
  // the survivor too.
  EXPECT_FALSE(List("ProcessList").Checked(0));
  const auto& pointers = viewer.MousePointerHistory();
  ASSERT_GE(pointers.size(), 2u);
  // The last two changes are the hourglass and the return to the default pointer, so the pointer
  // does not stay busy after the work.
  EXPECT_EQ(pointers[pointers.size() - 2].first, ui::mouse_pointer::kHourglass);
  EXPECT_EQ(pointers.back().first, ui::mouse_pointer::kDefault);
}

// How many processes run and whether one must exist, then the expected cancel flag and message
// texts.
struct ExitCase {
  int processes;
  bool mustExist;
  bool cancelExit;
  std::vector<std::string> shown;
};

TEST_F(ProcessViewerTest, TheHiddenExitClosesAndDecidesWhetherTheOpenerGoesOn) {
  // Exactly one process is fine. None is a problem only when one must exist, but two cancel even
  // when none is required, because the choice between them would be open.
  const std::vector<ExitCase> cases = {
      {1, true, false, {}},
      {0, false, false, {}},
      {0, true, true, {"Es läuft kein SolidWorks."}},
      {2, false, true, {"Es läuft mehr als ein SolidWorks."}},
  };
  for (const auto& c : cases) {
    // Clears the processes and messages of the case before; otherwise the counts would add up and
    // Shown() would return old texts.
    win::ResetProcesses();
    ui::ClearShownMessageBoxes();
    for (int i = 0; i < c.processes; ++i) StartProcess();
    // A new form for each case, as the one before has been unloaded with its flag set.
    frmSwProcessViewer hidden;
    hidden.SwProcessMustExist = c.mustExist;
    hidden.Load();
    hidden.cmdExit_Click();
    EXPECT_FALSE(hidden.Loaded()) << c.processes;
    EXPECT_EQ(hidden.CancelExit, c.cancelExit) << c.processes << c.mustExist;
    EXPECT_EQ(Shown(), c.shown) << c.processes << c.mustExist;
  }
}

TEST_F(ProcessViewerTest, TheShownViewerStaysOpenWithoutAProcessAndEnablesTheStart) {
  // Both clicks bring the message and leave the form open, unlike the hidden exit. A form that
  // closed at the first click would show the text once.
  ui::FormScript script("frmSwProcessViewer", {"click cmdExit", "click cmdExit"});
  viewer.SwProcessMustExist = true;
  viewer.Show(true);  // the script runs out of lines: the close box ends it
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Es läuft kein SolidWorks.", "Es läuft kein SolidWorks."}));
  EXPECT_TRUE(viewer.CancelExit);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(script.Shown()[0].closedBy, ui::unload_mode::kCloseBox);
}

TEST_F(ProcessViewerTest, TheStartActionLaunchesTheProgramFile) {
  std::vector<win::ShellLaunch> launches;
  // Stands in for the program: it records the launch and returns the id of a simulated process,
  // which the viewer then watches.
  win::RegisterProgram(kSwExe, [&](const win::ShellLaunch& launch) {
    launches.push_back(launch);
    return StartProcess();
  });
  viewer.Load();
  EXPECT_FALSE(viewer.StillExecutingStartedApp());
  // Without a file the action does nothing and leaves AppStarted false.
  viewer.CmdStartSwApp_Click();  // no program file: nothing
  EXPECT_TRUE(launches.empty());
  EXPECT_FALSE(viewer.AppStarted);

  viewer.SetExeFile(kSwExe);
  viewer.CmdStartSwApp_Click();
  ASSERT_EQ(launches.size(), 1u);
  // The working directory is the folder part of the program file.
  EXPECT_EQ(launches[0].directory, "C:\\Program Files\\SolidWorks");
  EXPECT_EQ(launches[0].showCommand, 4);
  EXPECT_TRUE(viewer.AppStarted);
  EXPECT_TRUE(viewer.StillExecutingStartedApp());
  // Ends the launched process itself, to show that the answer follows the running process and not
  // the AppStarted flag.
  win::ExitSimulatedProcess(win::ShellLaunches().back().processId, 0);
  EXPECT_FALSE(viewer.StillExecutingStartedApp());
}

TEST_F(ProcessViewerTest, AProgramThatCannotStartShowsTheShellErrorAndStartsNothing) {
  viewer.Load();
  // No program is registered under this path, so the launch fails.
  viewer.SetExeFile("C:\\Missing\\SldWorks.exe");
  viewer.CmdStartSwApp_Click();
  EXPECT_FALSE(viewer.AppStarted);
  ASSERT_EQ(user_.Shown().size(), 1u);
  // The message must name the file; the rest of its wording is left open.
  EXPECT_NE(user_.Shown()[0].text.find("C:\\Missing\\SldWorks.exe"), std::string::npos);
  EXPECT_FALSE(viewer.StillExecutingStartedApp());
}

TEST_F(ProcessViewerTest, OnResizeTheProcessListFollowsTheHeight) {
  viewer.Load();
  viewer.Resize(10950, 6000);
  // 6000 less twice 240 gives 5520. The module list is held to a fixed 5235 instead of a value
  // worked out from the new height.
  EXPECT_EQ(List("ProcessList").height, 6000 - 2 * 240);
  EXPECT_EQ(List("ModulesList").height, 5235);
}

}  // namespace

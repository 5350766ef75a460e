// The workspace and its machine settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/automation/Clock.h"
#include "platform/automation/Locale.h"
#include "platform/win/Disk.h"
#include "platform/win/Workspace.h"
#include "support/temp_workspace.h"

namespace nrvtest {
namespace {

using namespace platform::win;
namespace fs = std::filesystem;

TEST(WorkspaceTest, SettingsAreReadAppliedAndWrittenBack) {
  TempWorkspace workspace(
      "[Machine]\nComputerName=PC7\nUserName=Jörg\nLocale=en-US\nTimeZoneOffsetMinutes=-300\n"
      "WindowsVersion=10.0.19045\n[Drives]\nc=disks/c\nE=disks/e, Removable\nY=\\\\nas\\proj\n"
      "[Shares]\n\\\\nas\\proj=nas/proj\n\\\\pc7\\C$=C:\\\n");
  EXPECT_EQ(platform::automation::CurrentLocale().name, "en-US");
  EXPECT_EQ(platform::automation::TimeZoneOffsetMinutes(), -300);
  const MachineSettings& settings = workspace.Workspace().Settings();
  int major, minor, build;
  settings.VersionNumbers(major, minor, build);
  EXPECT_EQ(major, 10);
  EXPECT_EQ(minor, 0);
  EXPECT_EQ(build, 19045);
  EXPECT_EQ(TheDisk().TypeOfDrive('E'), DriveType::Removable);
  EXPECT_TRUE(fs::is_directory(workspace.Root() / "disks/e"));
  EXPECT_TRUE(fs::is_directory(workspace.Workspace().HiveFolder()));
  // The user name keeps its umlaut through the Windows-1252 file.
  Workspace reopened = Workspace::Open(workspace.Root());
  EXPECT_EQ(reopened.Settings().userName, "Jörg");
  EXPECT_EQ(reopened.Settings().ToIni(), settings.ToIni());
  // Written back, a changed setting is there on the next open.
  reopened.Settings().computerName = "PC8";
  reopened.Save();
  EXPECT_EQ(Workspace::Open(workspace.Root()).Settings().computerName, "PC8");
}

TEST(WorkspaceTest, SettingsThatCannotWorkAreRefusedWithAClearMessage) {
  const char* bad[] = {
      "[Drives]\nCC=x\n",
      "[Drives]\nX=\\\\srv\\unlisted\n",
      "[Drives]\nD=d, Floppy\n",
      "[Machine]\nLocale=fr-FR\n",
      "[Machine]\nTimeZoneOffsetMinutes=sixty\n",
      "[Shares]\n\\\\WS-CAD01\\DATA=data\n",
      "[Drives]\nC=c\n[Shares]\n\\\\WS-CAD01\\DATA=E:\\DATA\n",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(MachineSettings::FromIni(text), std::invalid_argument);
  }
  EXPECT_THROW(Workspace::Open(fs::temp_directory_path() / "no-such-workspace-here"), std::runtime_error);
}

TEST(WorkspaceTest, ResetLeavesAnEmptyMachine) {
  {
    TempWorkspace workspace;
    EXPECT_TRUE(HasWorkspace());
    EXPECT_EQ(TheDisk().DriveLetters(), std::vector<char>{'C'});
  }
  EXPECT_FALSE(HasWorkspace());
  EXPECT_TRUE(TheDisk().DriveLetters().empty());
  EXPECT_EQ(TheDisk().Attributes("C:\\"), -1);
}

}  // namespace
}  // namespace nrvtest

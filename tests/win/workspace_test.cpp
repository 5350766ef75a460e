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

// Follows settings from the text of machine.ini into the locale, the clock, the disk and the
// settings object, and then back through a save and a new open.
TEST(WorkspaceTest, SettingsAreReadAppliedAndWrittenBack) {
  TempWorkspace workspace(
      "[Machine]\nComputerName=PC7\nUserName=Jörg\nLocale=en-US\nTimeZoneOffsetMinutes=-300\n"
      "WindowsVersion=10.0.19045\n[Drives]\nc=disks/c\nE=disks/e, Removable\nY=\\\\nas\\proj\n"
      "[Shares]\n\\\\nas\\proj=nas/proj\n\\\\pc7\\C$=C:\\\n");
  EXPECT_EQ(platform::automation::CurrentLocale().name, "en-US");
  EXPECT_EQ(platform::automation::TimeZoneOffsetMinutes(), -300);
  const MachineSettings& settings = workspace.Workspace().Settings();
  int major, minor, build;
  // Splits "10.0.19045" at its dots into the three numbers.
  settings.VersionNumbers(major, minor, build);
  EXPECT_EQ(major, 10);
  EXPECT_EQ(minor, 0);
  EXPECT_EQ(build, 19045);
  // The type after the comma is taken from the line and is not part of the folder, which is
  // disks/e.
  EXPECT_EQ(TheDisk().TypeOfDrive('E'), DriveType::Removable);
  EXPECT_TRUE(fs::is_directory(workspace.Root() / "disks/e"));
  EXPECT_TRUE(fs::is_directory(workspace.Workspace().HiveFolder()));
  // The user name keeps its umlaut through the Windows-1252 file.
  Workspace reopened = Workspace::Open(workspace.Root());
  EXPECT_EQ(reopened.Settings().userName, "Jörg");
  // Comparing the written form covers all the settings it holds in one check.
  EXPECT_EQ(reopened.Settings().ToIni(), settings.ToIni());
  // Written back, a changed setting is there on the next open.
  reopened.Settings().computerName = "PC8";
  reopened.Save();
  EXPECT_EQ(Workspace::Open(workspace.Root()).Settings().computerName, "PC8");
}

TEST(WorkspaceTest, SettingsThatCannotWorkAreRefusedWithAClearMessage) {
  // Each text has one fault, such as a drive of two letters, a drive on a share that [Shares] does
  // not list, an unknown drive type or locale, a word where a number belongs, or a share on a
  // drive that is not defined.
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
  // A folder that does not exist is a different kind of error from bad settings, hence the other
  // exception type.
  EXPECT_THROW(Workspace::Open(fs::temp_directory_path() / "no-such-workspace-here"),
               std::runtime_error);
}

TEST(WorkspaceTest, ARefusalNamesTheLineAndTheFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"[Machine]\nLocale=de-DE\n[Drives\nC=c\n",
       "machine.ini line 3: a section header ends with its one \"]\""},
      {"[Machine]\nComputerName=PC\x01\n",
       "machine.ini line 2: a control character (is it a text file?)"},
      {"[Machine]\nno equals sign\n", "machine.ini line 2: an entry needs a section and \"=\""},
      {"[Drives]\nC=c\n[Drives]\nD=d\n", "machine.ini line 3: the section is named twice"},
      {"[Machine]\n\n[Drive]\nC=c\n", "machine.ini line 3: unknown section [Drive]"},
      {"[Machine]\nLocale=de-DE\nTimeZoneOffsetMinutes=\n",
       "machine.ini line 3: TimeZoneOffsetMinutes is not a number: \"\""},
      {"[Drives]\nC=c\nD=d, Floppy\n",
       "machine.ini line 3: unknown drive type \"Floppy\" (Removable, Fixed, Remote, CDROM or "
       "RAMDisk)"},
      {"[Printer P]\nPaper1=x\n", "machine.ini line 2: [Printer P] Paper1=x: "},
  };
  for (const auto& [text, refusal] : cases) {
    SCOPED_TRACE(text);
    try {
      MachineSettings::FromIni(text);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // rfind with position 0 tests only the start of the message, so the result is 0 exactly when
      // the message begins with the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(refusal, 0), 0u) << e.what();
    }
  }
}

// A drive line the reader takes is written back in a form it takes again, the same: a folder that
// holds a comma, or stands in quotes, keeps its type even where the type is the natural one; one
// with a blank at an end stands in quotes.
TEST(WorkspaceTest, DrivesWrittenBackReadTheSame) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "[Drives]\nD=a, b, Fixed\n"s,
      "[Drives]\nD='\"q\", Fixed'\n"s,
      "[Drives]\nD=a,b,CDROM\n"s,
      "[Drives]\nX=\\\\srv\\cad, Remote\n[Shares]\n\\\\srv\\cad=srv/cad\n"s,
      "[Drives]\nD='' '\n"s,  // a folder that ends with a blank, as quotes keep it
      "[Drives]\nD=\"\ta\"\n"s,
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // Reads the text, writes it and reads it again. The folder and type must survive, and the
    // second writing must equal the first, so repeated saves do not alter the file.
    const MachineSettings read = MachineSettings::FromIni(text);
    const std::string written = read.ToIni();
    const MachineSettings again = MachineSettings::FromIni(written);
    // Fatal, because the lines below take the first drive without a further check.
    ASSERT_EQ(again.drives.size(), 1u);
    EXPECT_EQ(again.drives[0].folder, read.drives[0].folder);
    EXPECT_EQ(again.drives[0].type, read.drives[0].type);
    EXPECT_EQ(again.ToIni(), written);
  }
}

TEST(WorkspaceTest, ADriveWithoutItsFolderIsRefusedWithItsLine) {
  const fs::path root = fs::temp_directory_path() / "nrv-drive-folder-test";
  // The folder has a fixed name, so whatever a run that broke off left there must go first.
  fs::remove_all(root);
  fs::create_directories(root / "disks" / "c");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // opened. Only disks/c was created, which makes the entry for D, the fifth line, the one at
  // fault.
  std::ofstream(root / "machine.ini")
      << "[Machine]\nLocale=de-DE\n[Drives]\nC=disks/c\nD=disks/d\n";
  try {
    Workspace::Open(root);
    ADD_FAILURE() << "opened";
  } catch (const std::invalid_argument& e) {
    // Compares the whole message: the line, the drive and the folder as the settings write it.
    EXPECT_STREQ(e.what(), "machine.ini line 5: drive D: the folder disks/d does not exist");
  }
  fs::remove_all(root);
}

TEST(WorkspaceTest, ResetLeavesAnEmptyMachine) {
  {
    // The workspace lives only in this block; its end resets the machine, which the checks after
    // the block rely on.
    TempWorkspace workspace;
    EXPECT_TRUE(HasWorkspace());
    EXPECT_EQ(TheDisk().DriveLetters(), std::vector<char>{'C'});
  }
  EXPECT_FALSE(HasWorkspace());
  EXPECT_TRUE(TheDisk().DriveLetters().empty());
  // With no drives left, even the root of C has no attributes and gives -1.
  EXPECT_EQ(TheDisk().Attributes("C:\\"), -1);
}

}  // namespace
}  // namespace nrvtest

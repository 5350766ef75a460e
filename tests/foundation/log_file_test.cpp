// The log file: interim name, the move into the final folder with numbered renames, the work
// folder fallback, and a failed move that keeps the old log.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "platform/win/Disk.h"

namespace {

using namespace nrvsw;
using platform::automation::Variant;

// Follows the log from its interim name in the library's folder to the final folder that
// EnableNrvErrLogging moves it to. GetInterimLogFileName has to run before a move, since it sets
// the name and folder the move starts from. Lines logged before a file is open are kept in memory
// and written later. The tests close the log with DisableErrLogging before they read it, then
// check the order of old, interim and kept lines.
constexpr const char* kLibFolder = "C:\\Program Files\\Norvane\\";
constexpr const char* kInterim = "C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_WS-CAD01_cad.txt";

class LogFileTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  LogFileTest() {
    ThisApp = std::make_shared<clsApp>();
    AppInitTexts();
    SetEmergencyStrings();
    SetErrText(AppGetTextRessource(), 559);
    // A narrow mode, so that the move's own procedures add no lines to the files compared below.
    App_SetLogMode(NrvLogHiddenMsg);
    workspace_.MakeFolders("C:\\Logs");
  }
  bool Exists(const std::string& path) const { return platform::win::TheDisk().Exists(path); }
};

TEST_F(LogFileTest, InterimNameCarriesComputerAndUser) {
  EXPECT_EQ(GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt"), kInterim);
  EXPECT_EQ(ErrLogFileName(), kInterim);
  EXPECT_FALSE(ErrLogOpen());
}

TEST_F(LogFileTest, SameFolderChangesNothing) {
  GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt");
  // False here is no failure: the log is already in that folder, so nothing is moved or opened.
  EXPECT_FALSE(EnableNrvErrLogging(kLibFolder));
  EXPECT_FALSE(ErrLogOpen());
  EXPECT_EQ(ErrLogFileName(), kInterim);
}

TEST_F(LogFileTest, MoveNumbersOlderLogsAndAppendsTheInterimFile) {
  // The library's folder holds an old main log, this user's interim log and two of other users. In
  // C:\Logs the main name, its number 1 and one of the other users' names are already taken.
  workspace_.WriteFile("C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog.txt", "old main\r\n");
  workspace_.WriteFile(kInterim, "interim line\r\n");
  workspace_.WriteFile("C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_PC2_bob.txt", "bob\r\n");
  workspace_.WriteFile("C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_PC3_eve.txt", "eve\r\n");
  workspace_.WriteFile("C:\\Logs\\NrvSW-AddIn-ErrLog.txt", "existing\r\n");
  workspace_.WriteFile("C:\\Logs\\NrvSW-AddIn-ErrLog(1).txt", "one\r\n");
  workspace_.WriteFile("C:\\Logs\\NrvSW-AddIn-ErrLog_PC2_bob.txt", "bob before\r\n");
  GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt");
  App_LogMsg(NrvLogHiddenMsg, "kept", "m", "P");

  EXPECT_TRUE(EnableNrvErrLogging("C:\\Logs\\"));
  EXPECT_TRUE(ErrLogOpen());
  EXPECT_EQ(ErrLogFileName(), "C:\\Logs\\NrvSW-AddIn-ErrLog.txt");
  // The main name and (1) are taken, so the old main log becomes (2). The other user's file finds
  // only its plain name taken and becomes (1).
  EXPECT_EQ(FileText("C:\\Logs\\NrvSW-AddIn-ErrLog(2).txt"), "old main\r\n");
  EXPECT_EQ(FileText("C:\\Logs\\NrvSW-AddIn-ErrLog_PC2_bob(1).txt"), "bob\r\n");
  EXPECT_TRUE(Exists("C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_PC3_eve.txt"));
  EXPECT_FALSE(Exists("C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog.txt"));
  EXPECT_FALSE(Exists(kInterim));

  // Writes the kept line to the file, which has to happen before the log is closed and read.
  EXPECT_TRUE(App_PrintMsgFromBuffer());
  DisableErrLogging();
  const std::string log = FileText("C:\\Logs\\NrvSW-AddIn-ErrLog.txt");
  // Searching backwards from position 0 tests whether the log starts with this text: the existing
  // content, then the interim file, then the kept line.
  EXPECT_EQ(log.rfind("existing\r\ninterim line\r\n[032]", 0), 0u) << log;
  EXPECT_NE(log.find("kept"), std::string::npos);
}

TEST_F(LogFileTest, FoldersAndNamesCompareWithoutRegardToCase) {
  GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt");
  EXPECT_FALSE(EnableNrvErrLogging("c:\\program files\\NORVANE\\"));
  EXPECT_FALSE(ErrLogOpen());

  workspace_.WriteFile("C:\\Program Files\\Norvane\\nrvsw-addin-errlog.TXT", "old main\r\n");
  EXPECT_TRUE(EnableNrvErrLogging("C:\\Logs\\"));
  DisableErrLogging();
  // Found despite its other spelling, and renamed to the usual one. It gets (1) even in an empty
  // folder, as the plain name is the new log's.
  EXPECT_EQ(FileText("C:\\Logs\\NrvSW-AddIn-ErrLog(1).txt"), "old main\r\n");
}

TEST_F(LogFileTest, InterimFileOfAnEarlierRunComesBeforeThisRunsKeptLines) {
  App_SetLogMode(NrvLogAnyMsg);  // the move's own procedures log as well
  workspace_.WriteFile(kInterim, "earlier run\r\n");
  GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt");
  App_LogMsg(NrvLogHiddenMsg, "kept", "m", "P");

  ASSERT_TRUE(EnableNrvErrLogging("C:\\Logs\\"));
  App_PrintMsgFromBuffer();
  DisableErrLogging();
  const std::string log = FileText("C:\\Logs\\NrvSW-AddIn-ErrLog.txt");
  // The kept line must follow directly, with none of the move's own lines in between.
  EXPECT_EQ(log.rfind("earlier run\r\n[032]", 0), 0u) << log;
  EXPECT_LT(log.find("earlier run"), log.find("kept"));
}

TEST_F(LogFileTest, WorkFolderThatCannotBeOpenedKeepsTheOldLog) {
  auto connection = std::make_shared<nrvtest::FakeConnection>();
  // The requested folder is also the connection's work folder, and it is not on the disk.
  connection->workPath = "C:\\Work\\";
  gNRV4CAD3D = connection;
  GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt");

  EXPECT_FALSE(EnableNrvErrLogging("C:\\Work\\"));
  EXPECT_EQ(ErrLogFolder(), kLibFolder);
  EXPECT_EQ(ErrLogFileName(), kInterim);
  // The move returned false, yet a log is open: writing goes on under the interim name, and the
  // user sees no box.
  EXPECT_TRUE(ErrLogOpen());
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(LogFileTest, FailedMoveKeepsWritingIntoTheOpenLog) {
  GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt");
  ASSERT_TRUE(EnableNrvErrLogging("C:\\Logs\\"));
  App_LogMsg(NrvLogHiddenMsg, "before", "m", "P");

  // Unlike the work folder, another missing folder does bring up a box. Folder and name go back to
  // the log that was open.
  EXPECT_FALSE(EnableNrvErrLogging("C:\\Missing\\"));
  EXPECT_EQ(ErrLogFolder(), "C:\\Logs\\");
  EXPECT_EQ(ErrLogFileName(), "C:\\Logs\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_TRUE(ErrLogOpen());
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_NE(user_.Shown()[0].text.find("Weitere Informationen in der Fehler-Protokolldatei.\r\n "
                                       "(Fehlerdatei -Pfad: \"C:\\Logs\\NrvSW-AddIn-ErrLog.txt\")"),
            std::string::npos);
  App_LogMsg(NrvLogHiddenMsg, "after", "m", "P");

  DisableErrLogging();
  const std::string log = FileText("C:\\Logs\\NrvSW-AddIn-ErrLog.txt");
  const auto before = log.find("before");
  const auto error = log.find("mdlAppErrorHandler.EnableNrvErrLogging[Error -X-]");
  const auto after = log.find("after");
  EXPECT_LT(before, error);
  EXPECT_LT(error, after);
  // Needed because a failed search gives the largest possible value, which would pass the
  // comparison above.
  EXPECT_NE(after, std::string::npos);
}

TEST_F(LogFileTest, FailedFirstMoveLeavesTheInterimNameForTheStop) {
  GetInterimLogFileName(kLibFolder, "NrvSW-AddIn-ErrLog", ".txt");
  App_LogMsg(NrvLogHiddenMsg, "kept", "m", "P");
  EXPECT_FALSE(EnableNrvErrLogging("C:\\Missing\\"));
  EXPECT_EQ(ErrLogFileName(), kInterim);
  // No log was open before this failed move, so none is open after it; the kept line stays in
  // memory.
  EXPECT_FALSE(ErrLogOpen());
  // The next folder is moved into from the library's folder, with the interim log.
  workspace_.WriteFile(kInterim, "earlier run\r\n");
  EXPECT_TRUE(EnableNrvErrLogging("C:\\Logs\\"));
  EXPECT_FALSE(Exists(kInterim));
  App_LogMsg(NrvLogHiddenMsg, "next", "m", "P");
  DisableErrLogging();
  const std::string log = FileText("C:\\Logs\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_EQ(log.rfind("earlier run\r\n", 0), 0u);
  // The line kept before the failed move is not lost. It reaches the file without a call to
  // App_PrintMsgFromBuffer and still stands ahead of the newer one.
  EXPECT_LT(log.find("kept"), log.find("next"));
}

}  // namespace

// Start and stop of the add-in library: once per cycle, in order, with the log complete on disk.
#include <gtest/gtest.h>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/app_fixture.h"
#include "platform/win/Disk.h"
#include "support/restore_on_exit.h"

namespace {

using namespace nrvsw;
using nrvtest::kSep;

// Where the log ends up as long as no connection has moved it to another folder.
constexpr const char* kInterim = "C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_WS-CAD01_cad.txt";

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

class StartStopTest : public ::testing::Test, protected nrvtest::world::AppWorld {};

TEST_F(StartStopTest, AStartAndStopWithoutNorvaneLeavesTheWholeLogInTheInterimFile) {
  ThisApp->SetCAD_IsAddInSession(true);
  ThisApp->Start();
  EXPECT_EQ(ThisApp->LogMode(), 383);
  EXPECT_EQ(gConnectType, 1);
  EXPECT_EQ(ThisApp->Path(), "C:\\Program Files\\Norvane\\");
  EXPECT_EQ(gLibFolder, ThisApp->Path());
  // No log file is open after the start; the lines wait in the buffer, which is why its count is
  // above zero.
  EXPECT_FALSE(ErrLogOpen());
  EXPECT_GT(App_LogBufferCount(), 0);
  // The connection object with its listener, the tracer at the low byte of the mode.
  ASSERT_EQ(connections.size(), 1u);
  EXPECT_EQ(gNRV4CAD3D, connections[0]);
  EXPECT_EQ(listenerBoundTo, connections[0]);
  EXPECT_FALSE(connections[0]->appDebug);
  // 383 is 256 + 127, so 127 is what the low byte leaves.
  EXPECT_EQ(connections[0]->tracerMode, 127);
  // The add-in session's object with its callback object, event sink and GUI states.
  ASSERT_NE(gSldWorks4EDM, nullptr);
  EXPECT_NE(Session().addIn, nullptr);
  EXPECT_NE(Session().events, nullptr);
  EXPECT_TRUE(Session().customEvents);
  // The 300 entries fit three groups, 9 to 11, with 100 numbers each, 0 to 99. The two reads below
  // take the first and the last of them.
  EXPECT_EQ(Session().guiStatus.size(), 300u);
  EXPECT_EQ((Session().guiStatus[{9, 0}]), 3);
  EXPECT_EQ((Session().guiStatus[{11, 99}]), 3);

  ThisApp->Finish();
  // Lists, dialogs, session, connection, listener, in this order.
  std::vector<std::string> expected;
  for (const char* list :
       {"SavedAsFiles", "SavedAsNewFiles", "SavedAsCopyFiles", "SavedAsFailedFiles",
        "SavedAsCopyFailedFiles", "ExtRefsTempEnum", "ReplacedReferences", "KnownDocStructures",
        "KnownDocuments", "KnownLibraryParts", "KnownConfigs"}) {
    expected.push_back(std::string("ClearEnum ") + list + " 0");
  }
  // Each of these three has four lists, 0 to 3, cleared one after the other before the next name,
  // which gives twelve lines.
  for (const char* list : {"PullDownMenus", "PopUpMenus", "ToolBars"}) {
    for (int i = 0; i <= 3; ++i)
      expected.push_back(std::string("ClearEnum ") + list + " " + std::to_string(i));
  }
  for (const char* form : {"frmSwModelViews", "frmSwModelConfigs", "frmSwDocTemplates",
                           "frmSwSheetFormat", "frmAppInfo", "frmSwFuncBusy"}) {
    expected.push_back(std::string("Unload ") + form);
  }
  expected.insert(expected.end(), {"session ended", "connection finished", "listener released"});
  // The whole journal is compared, so an extra, missing or swapped step fails: 11 + 12 + 6 + 3 =
  // 32 lines.
  EXPECT_EQ(*journal, expected);
  EXPECT_EQ(gNRV4CAD3D, nullptr);
  EXPECT_EQ(gSldWorks4EDM, nullptr);
  EXPECT_EQ(gNrvEventListener, nullptr);

  // The log is closed and the state back at its load values.
  EXPECT_FALSE(ErrLogOpen());
  EXPECT_TRUE(LogPrintDisabled());
  EXPECT_EQ(gConnectType, 0);
  EXPECT_EQ(ThisApp->Path(), "");
  EXPECT_EQ(gLibFolder, "");
  // The flag set at the top of the test does not survive the stop; a later add-in session has to
  // set it again.
  EXPECT_FALSE(ThisApp->CAD_IsAddInSession());

  const std::string log = FileText(kInterim);
  const auto begin = log.find("*** LOG BEGIN ***" + kSep + std::string(65, '*'));
  const auto banner = log.find("NORVANE SolidWorks AddIn" + kSep + "DLL-Version=4.2.17" + kSep +
                               "DLL-File=C:\\Program Files\\Norvane\\NrvSWAddIn" + kSep +
                               "ThreadID=" + std::to_string(ThisApp->ThreadID()));
  const auto end = log.find("*** LOG END ***" + kSep + std::string(65, '*'));
  EXPECT_NE(begin, std::string::npos);
  // A text that is not found gives npos, the largest value. A missing banner would pass this line
  // but fail the next one, and a missing end would pass that one, hence the last check.
  EXPECT_LT(begin, banner);
  EXPECT_LT(banner, end);
  EXPECT_NE(end, std::string::npos);
}

TEST_F(StartStopTest, ASecondStartBeforeTheStopChangesNothing) {
  ThisApp->Start();
  const auto lines = App_LogBufferCount();
  // Serves as a marker: a start that ran in full would build a new text table and lose it.
  ThisApp->SetText(1, "kept");
  // Calls the start routine directly, so the guard against a second start must hold there and not
  // only in Start.
  OnAppStart();
  EXPECT_EQ(App_LogBufferCount(), lines);
  EXPECT_EQ(connections.size(), 1u);
  EXPECT_EQ(sessions.size(), 1u);
  EXPECT_EQ(ThisApp->Text(1), "kept");
}

TEST_F(StartStopTest, AStartAfterAStopRunsInFull) {
  ThisApp->Start();
  ThisApp->SetText(81, "replaced");
  ThisApp->Finish();
  ThisApp->Start();
  EXPECT_EQ(gConnectType, 1);
  EXPECT_EQ(ThisApp->Text(81), "Protokoll -Mitteilung:");  // a new table
  EXPECT_EQ(connections.size(), 2u);
  EXPECT_EQ(gNRV4CAD3D, connections[1]);
  EXPECT_EQ(sessions.size(), 2u);
  ThisApp->Finish();
  // Both cycles write to the same interim file, the second one behind the first, so each marker is
  // expected twice.
  const std::string log = FileText(kInterim);
  EXPECT_EQ(Count(log, "*** LOG BEGIN ***"), 2u);
  EXPECT_EQ(Count(log, "*** LOG END ***"), 2u);
  EXPECT_LT(log.rfind("*** LOG END ***"), log.size());
  // The first end stands before the last begin, so the two cycles do not overlap in the file.
  EXPECT_LT(log.find("*** LOG END ***"), log.rfind("*** LOG BEGIN ***"));
}

TEST_F(StartStopTest, WithoutAConnectionObjectTheStartEndsAndTheStopStillWritesTheFooter) {
  // The seam is shared with the other tests, so its factory is put back when this test ends, even
  // if it ends early.
  nrvtest::RestoreOnExit restore{TheAppSeams().NewNRV4CAD3D};
  TheAppSeams().NewNRV4CAD3D = nullptr;  // the class cannot be created
  ThisApp->Start();
  EXPECT_EQ(gNRV4CAD3D, nullptr);
  EXPECT_EQ(gSldWorks4EDM, nullptr);  // the steps after the failing one do not run
  // The stop has to cope with a connection and a session that were never created.
  ThisApp->Finish();
  // No "connection finished" line, as there was no connection to finish.
  EXPECT_TRUE(JournalOf("connection").empty());
  const std::string log = FileText(kInterim);
  // 429 is the Visual Basic run-time error for an object that cannot be created; the start logs it
  // under its own name and does not pass it on.
  EXPECT_NE(log.find("mdlAppGlobals.OnAppStart[Error -X-]" + kSep + "Laufzeitfehler Nr. 429:"),
            std::string::npos);
  EXPECT_NE(log.find("*** LOG END ***"), std::string::npos);
}

TEST_F(StartStopTest, TheConnectionMovesTheLogIntoNorvanesLogFolder) {
  config["LogPath"] = platform::automation::Variant("C:\\NrvLogs\\SW");
  ThisApp->Start();
  AppEDM_OnConnection();
  EXPECT_TRUE(ErrLogOpen());
  EXPECT_EQ(ErrLogFileName(), "C:\\NrvLogs\\SW\\NrvSW-AddIn-ErrLog.txt");
  // The lines held since the start have gone to the file, so the buffer is empty.
  EXPECT_EQ(App_LogBufferCount(), 0);
  ThisApp->Finish();
  const std::string log = FileText("C:\\NrvLogs\\SW\\NrvSW-AddIn-ErrLog.txt");
  // The begin marker was written to the log before the folder was known, so finding it here shows
  // that the earlier lines moved along.
  EXPECT_LT(log.find("*** LOG BEGIN ***"), log.find("*** LOG END ***"));
  EXPECT_NE(log.find("*** LOG END ***"), std::string::npos);
  EXPECT_FALSE(platform::win::TheDisk().Exists(kInterim));
}

TEST_F(StartStopTest, WithoutLogFolderTheLogMovesIntoTheWorkPath) {
  // This folder is not there, which forces the fallback to the work path.
  config["LogPath"] = platform::automation::Variant("Q:\\NoDrive");
  ThisApp->Start();
  // The connection object exists only after Start, and the path must be in place before
  // AppEDM_OnConnection looks for a folder.
  connections[0]->workPath = "C:\\Work\\";
  workspace_.MakeFolders("C:\\Work");
  ThisApp->SetUnattendedApp(true);
  AppEDM_OnConnection();
  EXPECT_EQ(ErrLogFileName(), "C:\\Work\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_TRUE(ErrLogOpen());
}

}  // namespace

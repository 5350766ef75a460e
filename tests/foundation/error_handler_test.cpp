// The central error handler: the error line, the file-error box, the lost-server reaction.
#include <gtest/gtest.h>

#include "foundation/ProcScope.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Dispatch.h"

namespace {

using namespace nrvsw;
using nrvtest::Fields;
using platform::automation::RuntimeError;
using platform::automation::Variant;

// Puts errors into Err(), runs CentralErrorHandler and checks three results: the boxes shown to
// the scripted user, the error lines in the log file and the global state left behind. The fixture
// prepares texts, log mode and the interim log name. Tests that read the log file first move it to
// C:\Logs, because until then records wait in memory. ErrorMessages cuts the file back into
// message fields, so that most of a record's head need not be spelled out.
constexpr const char* kTime = "05.01.2026 09:00:00,000";
// The name after the move: the computer and user suffix of the interim name is gone.
constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";
const std::string kFileErrorLine = "Fehler beim Versuch, auf eine Datei zuzugreifen.";

class ErrorHandlerTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  ErrorHandlerTest() {
    ThisApp = std::make_shared<clsApp>();
    AppInitTexts();
    SetEmergencyStrings();
    SetErrText(AppGetTextRessource(), 559);
    SetLogText(AppGetTextRessource(), 81);
    App_SetLogMode(127);
    // Called for its effect, not its result: it stores the interim path that the box quotes while
    // no log is open.
    GetInterimLogFileName("C:\\Program Files\\Norvane\\", "NrvSW-AddIn-ErrLog", ".txt");
    workspace_.MakeFolders("C:\\Logs");
  }
  // ASSERT_TRUE leaves only this helper when it fails, so the calling test still runs on.
  void MoveLogToLogs() { ASSERT_TRUE(EnableNrvErrLogging("C:\\Logs\\")); }
  // The handler takes number, source and description from Err(), so the error has to be set before
  // the call.
  static void Report(std::int32_t number, const std::string& module = "mdlTest",
                     const std::string& proc = "Proc") {
    Err().Set(RuntimeError(number, "NrvSWAddIn"));
    CentralErrorHandler(module, proc);
  }
  // The error lines of the log file, each from its message field on.
  std::vector<std::string> ErrorMessages() const {
    std::vector<std::string> messages;
    const std::string log = FileText(kLog);
    const std::string marker = "[Error -X-]" + nrvtest::kSep;
    for (auto pos = log.find(marker); pos != std::string::npos; pos = log.find(marker, pos + 1)) {
      const auto end = log.find("\r\n[", pos);
      // The marker is 12 characters long. Found at 100 with the next record at 150, it gives 38
      // characters from 112 on. The last record has no follower, so its closing line break is cut
      // off by the 2.
      messages.push_back(
          log.substr(pos + marker.size(),
                     (end == std::string::npos ? log.size() - 2 : end) - pos - marker.size()));
    }
    return messages;
  }
};

TEST_F(ErrorHandlerTest, FileErrorWithALogOpen) {
  MoveLogToLogs();
  // No description is passed, so the expected "File not found" comes from number 53. Help file and
  // context must reach the box unchanged.
  Err().Set(RuntimeError(53, "NrvSWAddIn", "", "help.chm", 7));
  CentralErrorHandler("mdlTest", "Proc");
  ASSERT_EQ(user_.Shown().size(), 1u);
  const auto& box = user_.Shown()[0];
  EXPECT_EQ(box.text, "File not found:\r\n\r\n" + kFileErrorLine +
                          "\r\nWeitere Informationen in der Fehler-Protokolldatei.\r\n "
                          "(Fehlerdatei -Pfad: \"C:\\Logs\\NrvSW-AddIn-ErrLog.txt\")");
  EXPECT_EQ(box.style, vbCritical + vbMsgBoxSetForeground);
  EXPECT_EQ(box.helpFile, "help.chm");
  EXPECT_EQ(box.helpContext, 7);
  // The handler uses the error up: Err() is back at 0 when it returns.
  EXPECT_EQ(Err().Number(), 0);
  EXPECT_EQ(
      ErrorMessages(),
      std::vector<std::string>{Fields({kFileErrorLine, "Laufzeitfehler Nr. 53:", "'File not found'",
                                       "(mdlAppErrorHandler.CentralErrorHandler)"})});
}

TEST_F(ErrorHandlerTest, FileErrorBeforeAnyLogWaitsInMemory) {
  // Without MoveLogToLogs the box says that details cannot be printed, and names the interim path.
  Report(76);
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_NE(user_.Shown()[0].text.find(
                "\r\nDer Ausdruck der näheren Einzelheiten in die Fehler-Protokolldatei ist "
                "nicht möglich.\r\n (Fehlerdatei -Pfad: \"C:\\Program Files\\Norvane\\"
                "NrvSW-AddIn-ErrLog_WS-CAD01_cad.txt\")"),
            std::string::npos);
  EXPECT_EQ(App_LogBufferCount(), 2);  // the box's record and the error line
}

TEST_F(ErrorHandlerTest, LostServerReactsOnceAtATime) {
  MoveLogToLogs();
  // Set to a real object first, so that the null check below proves it was dropped.
  gSwApp = std::make_shared<platform::automation::Dispatch>();
  int boxes = 0;
  // The counter lets only the first box report again. If the handler did open a second box, the
  // test would end with a count of 2 instead of recursing without end.
  platform::ui::SetMessageBoxAnswerer([&](const platform::ui::ShownMessageBox&) {
    // While the box waits, an event runs into the same lost server.
    if (++boxes == 1) Report(462, "mdlEvents", "OnTick");
    return vbOK;
  });
  Report(462);
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(ThisApp->CAD_NoServer());
  EXPECT_EQ(gSwApp, nullptr);  // the application core drops its CAD object
  EXPECT_NE(platform::ui::ShownMessageBoxes()[0].text.find(
                "Keine Vebindung zum Server vorhanden.\r\nWeitere Informationen in der "
                "Fehler-Protokolldatei. (\"C:\\Logs\\NrvSW-AddIn-ErrLog.txt\")"),
            std::string::npos);
  const std::string number = "Laufzeitfehler Nr. 462:" + nrvtest::kSep +
                             "'The remote server machine does not exist or is unavailable'" +
                             nrvtest::kSep + "(mdlAppErrorHandler.CentralErrorHandler)";
  // The nested error is logged first, while the outer box is still open, and without the server
  // text. The outer error follows once its box is closed.
  EXPECT_EQ(ErrorMessages(),
            (std::vector<std::string>{
                number, "Keine Vebindung zum Server vorhanden." + nrvtest::kSep + number}));
}

TEST_F(ErrorHandlerTest, LostServerWhileTheCadSystemShutsDown) {
  MoveLogToLogs();
  // Must come before the error: during shutdown a lost server is still flagged and logged, but no
  // box appears.
  ThisApp->CAD_OnShutDown();
  Err().Set(RuntimeError(kErrRpcDisconnected, "NrvSWAddIn", "disconnected"));
  CentralErrorHandler("mdlTest", "Proc");
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_TRUE(ThisApp->CAD_NoServer());
  EXPECT_EQ(ErrorMessages(),
            std::vector<std::string>{Fields({"Laufzeitfehler Nr. -2147417848:", "'disconnected'",
                                             "(mdlAppErrorHandler.CentralErrorHandler)"})});
}

TEST_F(ErrorHandlerTest, BadStubDataDropsTheCadObject) {
  SessionCadApp() = std::make_shared<platform::automation::Dispatch>();
  Report(kErrRpcBadStubData);
  EXPECT_EQ(SessionCadApp(), nullptr);
  // This error costs the CAD object only; the server does not count as lost.
  EXPECT_FALSE(ThisApp->CAD_NoServer());
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(ErrorHandlerTest, NoErrorGivesTheProcedureAndItsPairsOnly) {
  MoveLogToLogs();
  CentralErrorHandler("mdlTest", "Proc", NameValueList({{"Doc", "x"}}));
  // With no error set, the first and last fields stay empty and the pair stands between two
  // separators.
  EXPECT_EQ(ErrorMessages(), std::vector<std::string>{Fields({"", "Doc=\"x\"", ""})});
}

TEST_F(ErrorHandlerTest, LastDllErrorAndAForeignSourceWithoutApplicationObject) {
  ThisApp.reset();
  // The whole file is compared below, so the mode is narrowed before the move, whose own
  // procedures would otherwise add lines.
  App_SetLogMode(NrvLogHiddenMsg);
  MoveLogToLogs();
  RuntimeError error(5, "NrvSldWorks");
  error.SetLastDllError(87);
  Err().Set(error);
  CentralErrorHandler("mdlTest", "Proc");
  EXPECT_TRUE(user_.Shown().empty());
  // A source other than the library is shown as an arrow from the library to it, and the DLL error
  // gets a field ahead of the runtime error.
  EXPECT_EQ(FileText(kLog), Fields({"[000]", kTime, "[NrvSWAddIn] -> [NrvSldWorks]",
                                    "mdlTest.Proc[Error -X-]", "Last DDL - Error: 87", "",
                                    "Laufzeitfehler Nr. 5:", "'Invalid procedure call or argument'",
                                    "(mdlAppErrorHandler.CentralErrorHandler)"}) +
                                "\r\n");
}

}  // namespace

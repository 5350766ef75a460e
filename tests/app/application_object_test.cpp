// The application object's start and stop, and the move of the log once Norvane is connected.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "platform/win/Disk.h"

namespace {

using namespace nrvsw;

constexpr const char* kInterim = "C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_WS-CAD01_cad.txt";

class ApplicationObjectTest : public nrvtest::LibraryTest {
 protected:
  ApplicationObjectTest() { ThisApp = std::make_shared<clsApp>(); }
};

TEST_F(ApplicationObjectTest, StartKeepsLinesInMemoryAndStopWritesTheInterimFile) {
  ThisApp->Start();
  EXPECT_EQ(ThisApp->LogMode(), 383);
  EXPECT_EQ(EDM_DefaultConnectType, 1);
  EXPECT_EQ(ThisApp->Path(), "C:\\Program Files\\Norvane\\");
  EXPECT_EQ(ThisApp->Text(559), "Fehler beim Versuch, auf eine Datei zuzugreifen.");
  EXPECT_EQ(ThisApp->Text(92), "Text_92");
  EXPECT_FALSE(ErrLogOpen());
  EXPECT_GT(App_LogBufferCount(), 0);

  ThisApp->Finish();
  EXPECT_FALSE(ErrLogOpen());
  EXPECT_TRUE(LogPrintDisabled());
  EXPECT_EQ(EDM_DefaultConnectType, 0);
  const std::string log = FileText(kInterim);
  const auto begin = log.find("*** LOG BEGIN ***");
  const auto banner = log.find("NORVANE SolidWorks AddIn" + nrvtest::kSep + "DLL-Version=4.2.17" +
                               nrvtest::kSep + "DLL-File=C:\\Program Files\\Norvane\\NrvSWAddIn");
  const auto end = log.find("*** LOG END ***" + nrvtest::kSep + std::string(65, '*'));
  EXPECT_LT(begin, banner);
  EXPECT_LT(banner, end);
  EXPECT_NE(end, std::string::npos);
  EXPECT_NE(log.find("clsApp.Finish[begin ->]"), std::string::npos);
}

TEST_F(ApplicationObjectTest, ConnectionMovesTheLogIntoTheCreatedLogPath) {
  auto connection = std::make_shared<nrvtest::FakeConnection>();
  connection->logPath = "C:\\NrvLogs\\SW";
  gNRV4CAD3D = connection;
  ThisApp->Start();
  EXPECT_EQ(connection->tracerMode, 127);  // the tracer gets the low byte of the mode
  AppEDM_OnConnection();
  EXPECT_TRUE(ErrLogOpen());
  EXPECT_EQ(ErrLogFileName(), "C:\\NrvLogs\\SW\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_EQ(App_LogBufferCount(), 0);
  ThisApp->Finish();
  const std::string log = FileText("C:\\NrvLogs\\SW\\NrvSW-AddIn-ErrLog.txt");
  // The kept lines come first, from the banner on (Start's entry line came before any mode).
  EXPECT_EQ(log.find("[032]"), 0u);
  EXPECT_EQ(log.find("*** LOG BEGIN ***"), log.find(nrvtest::kSep + "*** ") + 1);
  EXPECT_LT(log.find("*** LOG BEGIN ***"), log.find("*** LOG END ***"));
  EXPECT_NE(log.find("*** LOG END ***"), std::string::npos);
  EXPECT_FALSE(platform::win::TheDisk().Exists(kInterim));
}

TEST_F(ApplicationObjectTest, ConnectionFallsBackToTheWorkPath) {
  auto connection = std::make_shared<nrvtest::FakeConnection>();
  connection->logPath = "Q:\\NoDrive";
  connection->workPath = "C:\\Work\\";
  workspace_.MakeFolders("C:\\Work");
  gNRV4CAD3D = connection;
  ThisApp->Start();
  ThisApp->SetUnattendedApp(true);
  AppEDM_OnConnection();
  EXPECT_EQ(ErrLogFileName(), "C:\\Work\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_TRUE(ErrLogOpen());
}

}  // namespace

// The Norvane connection on the application side: the connection step after a new callback
// connection, the test of a connection, the making of a callback connection through DDE and the
// Norvane-side library's nested hand-over of its callback object, and the DDE way.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_core2_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/win/Disk.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

class NorvaneConnectionTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal->begin(), journal->end(), entry));
  }
  // The journal's Norvane connection entries, in order.
  std::vector<std::string> ConnectionSteps() const {
    std::vector<std::string> steps;
    for (const auto& entry : *journal) {
      for (const char* prefix : {"Callback", "Connect ", "OxaCall", "IsConnected"}) {
        if (entry.rfind(prefix, 0) == 0) steps.push_back(entry);
      }
    }
    return steps;
  }
};

TEST_F(NorvaneConnectionTest, FirstConnectionReadsNorvaneOnceAndMovesTheKeptLinesIntoLogPath) {
  StartLibrary();
  PutSessionDefinitions("SW_LogMode = 63\r\n");
  auto& connection = Connection();
  connection.jobserver = true;
  connection.mainVersion = 5;
  SafeArray texts(VarType::String, {ArrayBound{0, 700}});
  texts.Set(600, Variant("Neu[Space]gelesen"));
  connection.textAnswer = Variant(std::move(texts));
  connection.config["LogPath"] = Variant("C:\\NrvLogs\\SW");  // missing: created
  connection.config["DiagnosticLogMode"] = Variant("64");
  connection.config["NumDiagnosticLogFuncNames"] = Variant("3");
  connection.config["DiagnosticLogFuncName(1)"] = Variant("OPENDOC");
  connection.config["DiagnosticLogFuncName(3)"] = Variant("SAVEAS");
  ASSERT_GT(App_LogBufferCount(), 0);

  AppEDM_OnConnection();
  EXPECT_EQ(ThisApp->EDM_MainVersion(), 5);
  EXPECT_TRUE(ThisApp->UnattendedApp());
  EXPECT_EQ(ThisApp->LogMode(), 63 + 256);
  EXPECT_EQ(connection.tracerMode, 63);
  EXPECT_FALSE(connection.appDebug);
  EXPECT_EQ(ThisApp->Text(600), "Neu gelesen");
  EXPECT_EQ(DiagnosticLogMode, 64);
  EXPECT_EQ(DiagnosticLogFuncNames, (std::vector<std::string>{"OPENDOC", "SAVEAS"}));
  ASSERT_TRUE(ErrLogOpen());
  EXPECT_EQ(ErrLogFileName(), "C:\\NrvLogs\\SW\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_EQ(App_LogBufferCount(), 0);

  // A later connection reads only the diagnostics again (the names are appended once more).
  ThisApp->SetLogMode(47);
  connection.config["DiagnosticLogMode"] = Variant("kein Wert");
  AppEDM_OnConnection();
  EXPECT_EQ(Count("Text sldw"), 1);
  EXPECT_EQ(Count("ConfigValue LogPath 2 SOLIDWORKS"), 1);
  EXPECT_EQ(ThisApp->LogMode() & 255, 47);
  EXPECT_EQ(DiagnosticLogMode, 64);
  EXPECT_EQ(DiagnosticLogFuncNames.size(), 4u);
  ThisApp->Finish();
  // The lines kept in memory before the move stand at the start of the log file.
  const std::string log = FileText("C:\\NrvLogs\\SW\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_LT(log.find("*** LOG BEGIN ***"), log.find("AppEDM_GetConnection"));
  EXPECT_NE(log.find("*** LOG END ***"), std::string::npos);
}

TEST_F(NorvaneConnectionTest, WithoutConnectionObjectTheStepDoesNothing) {
  AppEDM_OnConnection();
  EXPECT_FALSE(detail::AppGlobals().gEdmConnectionInit);
  EXPECT_TRUE(journal->empty());
}

TEST_F(NorvaneConnectionTest, OnlyAConnectionOfTheAskedTypeIsTested) {
  StartLibrary();
  auto& connection = Connection();
  bool reconnect = false;
  connection.connectType = 0;
  EXPECT_FALSE(ThisApp->EDM_IsConnected(1, reconnect, false));
  EXPECT_EQ(Count("IsConnected asking"), 0);
  connection.connectType = 2;
  EXPECT_FALSE(ThisApp->EDM_IsConnected(1, reconnect, true));
  EXPECT_TRUE(ThisApp->EDM_IsConnected(3, reconnect, true));
  EXPECT_EQ(Count("IsConnected silent"), 1);
}

TEST_F(NorvaneConnectionTest, TheNorvaneSideLibraryHandsItsCallbackOverWhileTheAddInCallRuns) {
  StartLibrary();
  auto& connection = Connection();
  connection.connectType = 0;
  connection.onConnect = [](std::int32_t type) { return type == 2; };
  auto callback = std::make_shared<platform::automation::Dispatch>();
  // NrvSldWorks answers SETNRVCALLBACK by calling the add-in's SetNrvCallback, which arrives here
  // before the call returns.
  connection.whileOxaCall = [&](const std::string&) {
    std::int32_t window = 4711, process = 12, thread = 13;
    EXPECT_TRUE(ThisApp->EDM_SetCallback(callback, window, process, thread, false));
    EXPECT_EQ(window, 4711);
  };
  std::int32_t type = 1;
  bool silent = false;
  EXPECT_TRUE(ThisApp->EDM_GetConnection(type, silent));
  EXPECT_EQ(ConnectionSteps(),
            (std::vector<std::string>{"Callback cleared", "Connect 2 SW NrvSldWorksDLL.ClsNrvSW  0",
                                      "OxaCall NrvSldWorksDLL.ClsNrvSW SETNRVCALLBACK 5",
                                      "Callback set", "IsConnected asking"}));
  EXPECT_EQ(connection.callback, callback);
  EXPECT_EQ(connection.hwnd(), 4711);
  EXPECT_EQ(connection.ProcessID(), 12);
  EXPECT_EQ(detail::AppGlobals().gNrvCallback, callback);

  // The kept callback object goes to a connection object that lost it, before any test.
  journal->clear();
  connection.callback = nullptr;
  connection.connectType = 0;
  EXPECT_TRUE(ThisApp->EDM_GetConnection(type, silent));
  EXPECT_EQ(ConnectionSteps(), (std::vector<std::string>{"Callback set", "IsConnected asking"}));
}

TEST_F(NorvaneConnectionTest, ACallbackConnectionThatCannotBeMadeEnds) {
  struct Case {
    const char* name;
    bool ddeWorks;
    bool silent;
    int connects;  // DDE attempts
  } cases[] = {
      {"no Norvane", false, false, 1},
      {"no Norvane, silent", false, true, 1},
      // DDE works but no callback object ever comes: a bounded number of passes, then False.
      {"no hand-over", true, false, 3},
      {"no hand-over, silent", true, true, 1},
  };
  StartLibrary();
  auto& connection = Connection();
  for (const auto& c : cases) {
    journal->clear();
    detail::AppGlobals().gNrvCallback = nullptr;
    connection.connectType = 0;
    connection.onConnect = [&](std::int32_t) { return c.ddeWorks; };
    std::int32_t type = 1;
    bool silent = c.silent;
    EXPECT_FALSE(ThisApp->EDM_GetConnection(type, silent)) << c.name;
    const auto steps = ConnectionSteps();
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [](const std::string& s) { return s.rfind("Connect 2", 0) == 0; }),
              c.connects)
        << c.name;
  }
}

TEST_F(NorvaneConnectionTest, TheDdeWayConnectsWithNorvanesTextsOnlyWhenNotConnected) {
  StartLibrary();
  auto& connection = Connection();
  connection.connectType = 2;
  std::int32_t type = 2;
  bool silent = true;
  EXPECT_TRUE(ThisApp->EDM_GetConnection(type, silent));
  EXPECT_EQ(ConnectionSteps(), (std::vector<std::string>{"IsConnected silent"}));

  journal->clear();
  connection.connectType = 0;
  connection.onConnect = [](std::int32_t t) { return t == 2; };
  EXPECT_TRUE(ThisApp->EDM_GetConnection(type, silent));
  EXPECT_EQ(ConnectionSteps(),
            (std::vector<std::string>{"Connect 2 SW NrvSldWorksDLL.ClsNrvSW sldw 500"}));

  // Inside Norvane as its add-in only a callback connection is asked for.
  connection.oxaAddIn = true;
  EXPECT_FALSE(ThisApp->EDM_GetConnection(type, silent));
  type = 1;
  connection.connectType = 1;
  EXPECT_TRUE(ThisApp->EDM_GetConnection(type, silent));
}

TEST_F(NorvaneConnectionTest, TheCallbackGoesToTheAddInOnlyFromTheNorvaneSideAddIn) {
  ThisApp->SetCAD_IsAddInSession(true);
  StartLibrary();
  auto& connection = Connection();
  // In the add-in inside the CAD system there is nothing to send.
  EXPECT_TRUE(ThisApp->EDM_SendCallback());
  EXPECT_TRUE(JournalOf("GetAddInObject").empty());

  // As Norvane-side add-in: the add-in object comes from the CAD system by the class id.
  struct Receiver : platform::automation::Dispatch {
    platform::automation::Args received;
    Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                   platform::automation::Args& args) override {
      if (name == "SetNrvCallback") received = args;
      return Variant();
    }
  };
  auto receiver = std::make_shared<Receiver>();
  connection.oxaAddIn = true;
  connection.callback = std::make_shared<platform::automation::Dispatch>();
  connection.window = 99;
  AppSession().addIn = nullptr;
  AppSession().addInObjectsByClassId[kClsSW4NRV_CLSID] = receiver;
  EXPECT_TRUE(AppEDM_SendCallback(true));
  ASSERT_EQ(receiver->received.size(), 6u);
  EXPECT_EQ(receiver->received[1].AsObject(), connection.callback);
  EXPECT_EQ(platform::automation::CLng(receiver->received[2]), 99);
  EXPECT_TRUE(platform::automation::CBool(receiver->received[5]));
}

}  // namespace
}  // namespace nrvtest

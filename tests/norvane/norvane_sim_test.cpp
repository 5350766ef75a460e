// Norvane as a program of the simulated machine: its process and main window, the callback
// objects it hands over, its DDE server, and its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/automation/Unicode.h"
#include "platform/ddeml/DdeServer.h"
#include "platform/ddeml/Ddeml.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "support/error_of.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace dde = platform::ddeml;
namespace pw = platform::win;
using platform::norvane::NorvaneCall;
using platform::norvane::NorvaneProcess;

namespace {

dde::HDDEDATA NoCallback(dde::UINT, dde::UINT, dde::HCONV, dde::HSZ, dde::HSZ, dde::HDDEDATA,
                         std::uintptr_t, std::uintptr_t) {
  return 0;
}

class NorvaneSim : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    ASSERT_EQ(dde::DdeInitializeA(&inst_, &NoCallback, dde::APPCMD_CLIENTONLY, 0),
              dde::DMLERR_NO_ERROR);
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    platform::norvane::ResetNorvane();
    dde::ResetDdeml();
    pw::ResetMessageLoop();
    pw::ResetWindows();
    pw::ResetProcesses();
  }

  std::shared_ptr<NorvaneProcess> StartFixture(const char* version) {
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / version / "norvane",
        ws_.Root() / "norvane", std::filesystem::copy_options::recursive);
    return NorvaneProcess::StartFromWorkspace();
  }

  dde::HSZ Hsz(const std::string& ansi) {
    return dde::DdeCreateStringHandleA(inst_, ansi.c_str(), dde::CP_WINANSI);
  }
  dde::HCONV Connect(const std::string& service, const std::string& topic = "System") {
    return dde::DdeConnect(inst_, Hsz(service), Hsz(topic), nullptr);
  }
  bool Execute(dde::HCONV conv, const std::string& command) {
    dde::DWORD result = 0;
    return dde::DdeClientTransaction(reinterpret_cast<const std::uint8_t*>(command.data()),
                                     static_cast<dde::DWORD>(command.size()), conv, 0, 0,
                                     dde::XTYP_EXECUTE, 5000, &result) != 0;
  }
  // The answer's text (it crosses in the ANSI code page), or "<refused>".
  std::string Request(dde::HCONV conv, const std::string& item) {
    dde::DWORD result = 0;
    dde::HDDEDATA data = dde::DdeClientTransaction(nullptr, 0, conv, Hsz(item), dde::CF_TEXT,
                                                   dde::XTYP_REQUEST, 5000, &result);
    if (data == 0) return "<refused>";
    std::string bytes(dde::DdeGetData(data, nullptr, 0, 0), '\0');
    dde::DdeGetData(data, reinterpret_cast<std::uint8_t*>(bytes.data()),
                    static_cast<dde::DWORD>(bytes.size()), 0);
    return platform::automation::FromWindows1252(bytes.c_str());
  }

  nrvtest::PinnedRuntime runtime_;
  nrvtest::TempWorkspace ws_;
  dde::DWORD inst_ = 0;
};

TEST_F(NorvaneSim, ProcessAndMainWindowAsTheConnectionLooksForThem) {
  auto norvane = StartFixture("v5");
  ASSERT_TRUE(norvane->IsRunning());
  auto record = pw::FindSimulatedProcess(norvane->ProcessId());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->exeFileName, "C:\\Norvane\\bin\\Norvane.exe");
  EXPECT_EQ(record->mainWindow, norvane->MainWindow());
  EXPECT_EQ(pw::FindWindowA(nullptr, "Brisvale 560"), norvane->MainWindow());
  std::int32_t owner = 0;
  EXPECT_EQ(pw::GetWindowThreadProcessId(norvane->MainWindow(), &owner), norvane->MainThreadId());
  EXPECT_EQ(owner, norvane->ProcessId());
  EXPECT_EQ(platform::norvane::RunningNorvane(), norvane);
  // A second Norvane of the same version cannot serve DDE beside the first.
  EXPECT_THROW(NorvaneProcess::Start(norvane->Settings()), std::runtime_error);
}

TEST_F(NorvaneSim, CallbackObjectEvaluatesAndCallsInNorvanesProcess) {
  auto norvane = StartFixture("v5");
  auto cb = norvane->NewCallback();
  EXPECT_EQ(cb->Prep("$_NRVHVER"), "5");
  EXPECT_EQ(cb->Prep("#Txsldw500"), "NORVANE ist nicht gestartet!");
  EXPECT_EQ(cb->Prep("#(DTYID:SOLIDWORKS:LogPath)"), "C:\\Work\\Logs");
  EXPECT_EQ(cb->Call("___Environment", "CbReturn=12", ""), 0);
  EXPECT_EQ(cb->Prep("$CbReturn"), "12");

  std::int32_t ranIn = 0;
  norvane->Interpreter().DefineFunction("Where", [&](const std::string&, const std::string&) {
    ranIn = pw::GetCurrentProcessId();
    return 3;
  });
  // Late-bound, as the libraries call it.
  platform::automation::ObjectRef object = cb;
  EXPECT_EQ(platform::automation::CallMethod(object, "Call", "Where", "", "").AsLong(), 3);
  EXPECT_EQ(ranIn, norvane->ProcessId());
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Prep("$(WSPATH"); }),
            platform::norvane::kNorvaneSyntaxError);
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Call("NoSuchFunction", "", ""); }),
            platform::norvane::kNorvaneUnknownFunction);

  ASSERT_GE(norvane->Heard().size(), 4u);
  EXPECT_EQ(norvane->Heard()[3].kind, NorvaneCall::Kind::Call);
  EXPECT_EQ(norvane->Heard()[3].text, "___Environment");
  EXPECT_EQ(norvane->Heard()[3].arg1, "CbReturn=12");
}

TEST_F(NorvaneSim, DdeServerAnswersExecutesAndRequestsOnItsTopics) {
  auto norvane = StartFixture("v5");
  EXPECT_EQ(Connect("ORX.NORVANE.DDE"), 0u);          // the service of main version 4
  EXPECT_EQ(Connect("ORX.NORVANE5.DDE", "815"), 0u);  // no such record: no topic
  dde::HCONV system = Connect("ORX.NORVANE5.DDE", "system");
  ASSERT_NE(system, 0u);
  EXPECT_TRUE(Execute(system, "___Environment DDEreturn="));
  EXPECT_TRUE(Execute(system, "___Environment DDEreturn=$(PRGPATH:|+)icons"));
  EXPECT_EQ(Request(system, "$DDEreturn"), "C:\\Norvane\\icons");
  EXPECT_EQ(
      Request(system, "#Txsldw509"),
      "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten.");
  // What Norvane cannot read is not processed.
  EXPECT_EQ(Request(system, "$(PRGPATH:|+"), "<refused>");
  EXPECT_FALSE(Execute(system, "___Environment DDEreturn"));
  EXPECT_FALSE(Execute(system, "NoSuchFunction"));
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_NOTPROCESSED);

  const auto& heard = norvane->Heard();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().kind, NorvaneCall::Kind::Execute);
  EXPECT_EQ(heard.front().topic, "system");
}

TEST_F(NorvaneSim, MainVersion4ServesItsOwnServiceAndDatabaseTopic) {
  auto settings = platform::norvane::ParseNorvaneSettings(
      "[Norvane]\nMainVersion=4\nExtendedVersion=480\nDatabase=CADDB\n[Variables]\nNRVPFAD=C:"
      "\\NRV4\n");
  settings.texts["sldw"][12] = "Dokument sichern";
  auto norvane = NorvaneProcess::Start(settings);
  EXPECT_EQ(pw::FindWindowA(NorvaneProcess::kWindowClass, "NORVANE 480"), norvane->MainWindow());
  EXPECT_EQ(Connect("ORX.NORVANE5.DDE"), 0u);
  dde::HCONV system = Connect("ORX.NORVANE.DDE");
  ASSERT_NE(system, 0u);
  EXPECT_NE(Connect("ORX.NORVANE.DDE", "CADDB"), 0u);
  EXPECT_EQ(Request(system, "$(NRVPFAD:|+)"), "C:\\NRV4\\");
  EXPECT_EQ(Request(system, "#(Tx:#Txsldw12)"), "Dokument sichern");
}

TEST_F(NorvaneSim, FrontBringsTheMainWindowForward) {
  auto norvane = StartFixture("v5");
  pw::Hwnd other =
      pw::CreateSimulatedWindow({"Other", "Other", 0, -1, 0, 0, nullptr, pw::SW_SHOWNORMAL});
  pw::SetForegroundWindow(other);
  pw::AllowSetForegroundWindow(norvane->ProcessId());
  EXPECT_EQ(norvane->NewCallback()->Call("front", "", ""), 0);
  EXPECT_EQ(pw::GetForegroundWindow(), norvane->MainWindow());
}

TEST_F(NorvaneSim, AnEndedNorvaneAnswersNothingAndCanStartAgain) {
  auto norvane = StartFixture("v5");
  auto cb = norvane->NewCallback();
  dde::HCONV system = Connect("ORX.NORVANE5.DDE");
  ASSERT_NE(system, 0u);
  norvane->Exit(0xC0000005u);
  EXPECT_FALSE(norvane->IsRunning());
  EXPECT_FALSE(pw::IsWindow(norvane->MainWindow()));
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Prep("$_NRVHVER"); }), platform::norvane::kErrNorvaneEnded);
  EXPECT_FALSE(Execute(system, "___Environment DDEreturn="));
  EXPECT_EQ(Connect("ORX.NORVANE5.DDE"), 0u);
  EXPECT_EQ(platform::norvane::RunningNorvane(), nullptr);

  auto again = NorvaneProcess::StartFromWorkspace();
  EXPECT_NE(Connect("ORX.NORVANE5.DDE"), 0u);
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Prep("$_NRVHVER"); }), platform::norvane::kErrNorvaneEnded);
  EXPECT_EQ(again->NewCallback()->Prep("$_NRVHVER"), "5");
}

}  // namespace

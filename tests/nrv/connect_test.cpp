// Connecting to Norvane by callback object and by DDE, the first-time reads, the failure
// messages with the user's answers, Norvane's window, and disconnecting and reconnecting.
#include <gtest/gtest.h>

#include <algorithm>

#include "dde/clsDDEconst.h"
#include "nrv/call_layer_fixture.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "platform/automation/Error.h"
#include "platform/automation/Variant.h"
#include "platform/norvane/NorvaneInterpreter.h"

namespace nrvcallstest {
namespace {

using namespace nrvsw;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
namespace answer = platform::ui::answer;

constexpr const char* kProgID = "NrvSldWorksDLL.ClsNrvSW";
constexpr const char* kCrLf = "\r\n";
const std::string kLastLine =
    "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten.";

class Connecting : public CallLayerTest {
 protected:
  std::int32_t heardCount(const std::string& line) const {
    const auto lines = Heard();
    return static_cast<std::int32_t>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST_F(Connecting, ByCallbackReadsNorvaneOnceAndReconnectsAfterADisconnect) {
  norvane->AnswerPrep("$_NRVHVER", "5");
  norvane->AnswerPrep("$IsJobserver", "0");
  norvane->AnswerPrep("$_NRVXVER", "560");
  norvane->AnswerPrep("$WSPATH", "C:\\Work");
  norvane->AnswerPrep("#Txsldw500", "NORVANE läuft nicht!");
  ObjectRef callback = norvane->NewCallback();
  Variant texts(SafeArray(VarType::Variant, {ArrayBound{0, 700}}));
  bool reconnect = false;

  ASSERT_TRUE(
      NrvConnect(NrvCbConnection, "SW", kProgID, callback, "sldw", 500, &texts, &reconnect));
  EXPECT_EQ(State().locals.ConnectType, NrvCbConnection);
  EXPECT_EQ(State().globals.NrvMainVersion, 5);
  EXPECT_EQ(State().globals.NrvXVersion, 560);
  EXPECT_EQ(State().flags.MinTitle, "Brisvale");
  EXPECT_FALSE(State().locals.IsJobserver);
  EXPECT_EQ(connection->WorkPath(), "C:\\Work\\");
  EXPECT_EQ(State().locals.TxDdeOffset, 570);
  ASSERT_TRUE(texts.IsArray());
  EXPECT_EQ(texts.AsArray().UBound(1), 699);
  // Norvane's text file replaces the built-in text; one it lacks comes back empty.
  EXPECT_EQ(platform::automation::CStr(texts.AsArray().At(500)), "NORVANE läuft nicht!");
  EXPECT_EQ(platform::automation::CStr(texts.AsArray().At(501)), "");
  EXPECT_EQ(heardCount("Prep $IsJobserver"), 1);
  EXPECT_FALSE(reconnect);
  EXPECT_TRUE(user.Shown().empty());

  NrvDisConnect(NrvCbConnection);
  EXPECT_EQ(State().locals.ConnectType, NrvNoConnection);
  EXPECT_FALSE(State().locals.Cb);

  norvane->ClearCalls();
  Variant none = Variant::Missing();
  ASSERT_TRUE(
      connection->Connect(NrvCbConnection, "SW", kProgID, callback, "", 0, none, reconnect));
  EXPECT_EQ(State().locals.ConnectType, NrvCbConnection);
  EXPECT_EQ(heardCount("Prep $IsJobserver"), 0);
  EXPECT_EQ(heardCount("Prep $_NRVHVER"), 1);
}

TEST_F(Connecting, ATextTableWithOtherBoundsComesBackNull) {
  norvane->AnswerPrep("$_NRVHVER", "5");
  ObjectRef callback = norvane->NewCallback();
  Variant texts(SafeArray(VarType::Variant, {ArrayBound{0, 599}}));
  bool reconnect = false;
  ASSERT_TRUE(
      NrvConnect(NrvCbConnection, "SW", kProgID, callback, "sldw", 500, &texts, &reconnect));
  EXPECT_TRUE(texts.IsNull());
}

TEST_F(Connecting, CallbackFailureAsksOnceInGerman) {
  user.Answer(answer::kCancel);
  bool reconnect = false;
  EXPECT_FALSE(NrvConnect(NrvCbConnection, "SW", kProgID, nullptr, {}, 0, nullptr, &reconnect));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].caption, "NORVANE nicht gestartet!");
  EXPECT_EQ(user.Shown()[0].text,
            std::string("Kein NORVANE-Callback-Objekt verfügbar!") + kCrLf + kCrLf +
                "Starten Sie jetzt NORVANE und drücken Sie dann auf 'Wiederholen'." + kCrLf +
                kCrLf + kLastLine + kCrLf);
  EXPECT_EQ(user.Shown()[0].style & 0xFFFF, 21);
  EXPECT_FALSE(reconnect);
  EXPECT_EQ(State().locals.CurConnDefaultType, NrvCbConnection);

  // The failure was accepted: no second box.
  EXPECT_FALSE(NrvConnect(NrvCbConnection, "SW", kProgID, nullptr, {}, 0, nullptr, &reconnect));
  EXPECT_EQ(user.Shown().size(), 1u);

  // A callback whose Norvane answers no number is no connection either; Retry asks the caller to
  // go on by DDE.
  State().flags.CbConnFailureAccepted = false;
  user.Answer(answer::kRetry);
  ObjectRef mute = norvane->NewCallback();
  EXPECT_FALSE(NrvConnect(NrvCbConnection, "SW", kProgID, mute, {}, 0, nullptr, &reconnect));
  EXPECT_TRUE(reconnect);
  EXPECT_FALSE(State().flags.CbConnFailureAccepted);
}

TEST_F(Connecting, LostCallbackGetsTheLostForm) {
  norvane->AnswerPrep("$_NRVHVER", "5");
  ObjectRef callback = norvane->NewCallback();
  ASSERT_TRUE(NrvConnect(NrvCbConnection, "SW", kProgID, callback));
  norvane->End();
  user.Answer(answer::kCancel);
  bool reconnect = false;
  EXPECT_FALSE(NrvIsConnected(reconnect, false));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].caption, "Verbindung zu NORVANE verloren!");
  EXPECT_EQ(user.Shown()[0].text,
            std::string("Das NORVANE-Callback-Objekt ist nicht mehr verfügbar!") + kCrLf + kCrLf +
                "Starten Sie jetzt NORVANE (erneut) und drücken Sie dann auf 'Wiederholen'." +
                kCrLf + kCrLf + kLastLine + kCrLf);
  EXPECT_EQ(State().locals.ConnectType, NrvNoConnection);
}

// A callback test that Norvane cannot answer counts as a failed request, silent or not, so that a
// step watching its requests sees the work the add-in then no longer asks for, until a later test
// is answered (the add-in went on with its connection back); a callback answering no number is
// no failed request.
TEST_F(Connecting, ACallbackTestNorvaneCannotAnswerCountsAsAFailedRequestUntilOneIsAnswered) {
  norvane->AnswerPrep("$_NRVHVER", "5");
  ObjectRef callback = norvane->NewCallback();
  bool unanswered = false;
  norvane->whileCalling = [&unanswered](const platform::norvane::NorvaneCall& call) {
    if (unanswered && call.text == "$_NRVHVER")
      platform::automation::Raise(platform::norvane::kNorvaneRefused, "Norvane", "gone");
  };
  ASSERT_TRUE(NrvConnect(NrvCbConnection, "SW", kProgID, callback));
  {
    const FailedNorvaneRequests failed;
    norvane->AnswerPrep("$_NRVHVER", "");
    EXPECT_FALSE(IsValidCb(callback, true));
    EXPECT_FALSE(failed.Any());
    norvane->AnswerPrep("$_NRVHVER", "5");
  }
  unanswered = true;
  for (const bool silent : {true, false}) {
    SCOPED_TRACE(silent);
    const FailedNorvaneRequests failed;
    EXPECT_FALSE(IsValidCb(callback, silent));
    EXPECT_TRUE(failed.Any());
  }
  const auto shownBefore = user.Shown().size();
  const FailedNorvaneRequests failed;
  bool reconnect = false;
  EXPECT_FALSE(NrvIsConnected(reconnect, true));
  EXPECT_TRUE(failed.Any());
  EXPECT_EQ(user.Shown().size(), shownBefore);

  // Answered again: the failed tests count no more, neither for this watch nor for one made
  // while they stood; a request failing since does.
  const std::uint32_t standing = NorvaneRequestsFailed();
  const FailedNorvaneRequests whileLost;
  unanswered = false;
  EXPECT_TRUE(IsValidCb(callback, true));
  EXPECT_FALSE(failed.Any());
  EXPECT_FALSE(whileLost.Any());
  EXPECT_EQ(NorvaneRequestsFailed(), standing - 3);
  unanswered = true;
  EXPECT_FALSE(IsValidCb(callback, true));
  EXPECT_TRUE(whileLost.Any());
}

TEST_F(Connecting, ByDdeFindsTheServiceAndItsMainVersion) {
  ASSERT_TRUE(norvane->ServeDde(platform::norvane::kDdeServiceV4, {"System"}));
  ASSERT_TRUE(NrvConnect(NrvDdeConnection, "SW", kProgID));
  EXPECT_EQ(State().locals.DDEServerName, "ORX.NORVANE.DDE");
  EXPECT_EQ(State().globals.NrvMainVersion, 4);
  EXPECT_EQ(State().locals.ConnectType, NrvDdeConnection);
  ASSERT_TRUE(connection->DDEObject());
  EXPECT_EQ(platform::automation::CLng(connection->DDEObject()->DDE_Parameter(DDE_Execute_TimeOut)),
            300);

  NrvDisConnect(NrvDdeConnection);
  EXPECT_FALSE(connection->DDEObject());
  EXPECT_FALSE(connection->DDEEventListener());
  EXPECT_EQ(State().locals.ConnectType, NrvNoConnection);

  // Type 3 takes the way tried last.
  ASSERT_TRUE(NrvConnect(NrvCurConnection, "SW", kProgID));
  EXPECT_EQ(State().locals.ConnectType, NrvDdeConnection);

  // After a disconnect only the service found before is tried: a Norvane of main version 5 that
  // appears meanwhile is not taken, and the lost form of the message names the known service.
  NrvDisConnect(NrvDdeConnection);
  norvane->End();
  auto norvane5 = platform::norvane::ScriptedNorvane::New();
  ASSERT_TRUE(norvane5->ServeDde(platform::norvane::kDdeServiceV5, {"System"}));
  user.Answer(answer::kCancel);
  EXPECT_FALSE(NrvConnect(NrvDdeConnection, "SW", kProgID));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].caption, "Verbindung zu NORVANE verloren!");
  EXPECT_EQ(user.Shown()[0].text,
            std::string("Der NORVANE - DDE - Server (\"ORX.NORVANE.DDE\") ist nicht mehr "
                        "verfügbar!") +
                kCrLf + kCrLf +
                "Starten Sie jetzt NORVANE (erneut) und drücken Sie dann auf 'Wiederholen'." +
                kCrLf + kCrLf + kLastLine + kCrLf);
  EXPECT_TRUE(norvane5->Calls().empty());
}

TEST_F(Connecting, DdeFailureRepeatsUntilCancel) {
  user.Answer(answer::kRetry);
  user.Answer(answer::kCancel);
  EXPECT_FALSE(NrvConnect(NrvDdeConnection, "SW", kProgID));
  ASSERT_EQ(user.Shown().size(), 2u);
  EXPECT_EQ(user.Shown()[1].caption, "NORVANE nicht gestartet!");
  EXPECT_EQ(user.Shown()[1].text,
            std::string("Kein NORVANE-DDE-Server verfügbar!") + kCrLf + kCrLf +
                "Starten Sie jetzt NORVANE und drücken Sie dann auf 'Wiederholen'." + kCrLf +
                kCrLf + kLastLine + kCrLf);
  EXPECT_TRUE(State().flags.DdeConnFailureAccepted);
  EXPECT_EQ(State().locals.CurConnDefaultType, NrvDdeConnection);
  // A silent attempt shows nothing either.
  EXPECT_FALSE(ConnectNrvDde(true));
  EXPECT_EQ(user.Shown().size(), 2u);
}

TEST_F(Connecting, UnattendedDdeFailureEndsWithoutABox) {
  ThisApp->SetUnattendedApp(true);
  EXPECT_FALSE(NrvConnect(NrvDdeConnection, "SW", kProgID));
  EXPECT_TRUE(user.Shown().empty());
  EXPECT_TRUE(State().flags.DdeConnFailureAccepted);
  // The named value outlives the fixture's world.
  ThisApp->SetUnattendedApp(false);
}

TEST_F(Connecting, DdeFailureThatNobodyCanAnswerEndsAsCancel) {
  platform::ui::SetMessageBoxAnswerer(nullptr);  // no script, nobody at a terminal
  ASSERT_FALSE(platform::ui::AnybodyCanAnswer());
  EXPECT_FALSE(NrvConnect(NrvDdeConnection, "SW", kProgID));
  EXPECT_TRUE(platform::ui::ShownMessageBoxes().empty());
  EXPECT_TRUE(State().flags.DdeConnFailureAccepted);
}

// The callback way does not repeat on the default answer: a lost callback still shows its box
// when nobody can answer it, so that a menu function that cannot reach Norvane does not end
// as if it had run.
TEST_F(Connecting, LostCallbackThatNobodyCanAnswerStillShowsItsBox) {
  norvane->AnswerPrep("$_NRVHVER", "5");
  ObjectRef callback = norvane->NewCallback();
  ASSERT_TRUE(NrvConnect(NrvCbConnection, "SW", kProgID, callback));
  norvane->End();
  platform::ui::SetMessageBoxAnswerer(nullptr);
  bool reconnect = false;
  EXPECT_FALSE(NrvIsConnected(reconnect, false));
  ASSERT_EQ(platform::ui::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(platform::ui::ShownMessageBoxes()[0].caption, "Verbindung zu NORVANE verloren!");
  EXPECT_EQ(platform::ui::ShownMessageBoxes()[0].style & 0xFFFF, 21);
  // The box's default button, Retry, asks the caller to go on by DDE.
  EXPECT_TRUE(reconnect);
}

TEST_F(Connecting, AnEmptyWorkPathStaysEmpty) {
  norvane->AnswerPrep("$_NRVHVER", "5");
  norvane->AnswerPrep("$WSPATH", "  ");
  ASSERT_TRUE(NrvConnect(NrvCbConnection, "SW", kProgID, norvane->NewCallback()));
  EXPECT_EQ(connection->WorkPath(), "");
}

TEST_F(Connecting, NorvaneWindowByTitleWordOfTheExtendedVersion) {
  platform::win::ProcessSpec norvaneProcess;
  norvaneProcess.exeFileName = "C:\\Programme\\Norvane\\bin\\Norvane.exe";
  const std::int32_t pid = platform::win::StartSimulatedProcess(norvaneProcess);
  platform::win::WindowSpec details;
  details.className = "NrvMainFrame";
  details.title = "BRISVALE 2026 - Projekt";
  details.processId = pid;
  const std::int32_t window = platform::win::CreateSimulatedWindow(details);
  for (const char* version : {"559", "560"}) {
    SCOPED_TRACE(version);
    State() = {};
    UseCallback();
    State().locals.RepeatedConnectSuccess = false;
    SetConnVar("ProcessID", Variant(pid));
    norvane->AnswerPrep("$_NRVXVER", version);
    OnConnectSuccess(NrvCbConnection);
    const bool brisvale = std::string(version) == "560";
    EXPECT_EQ(State().flags.MinTitle, brisvale ? "Brisvale" : "NORVANE");
    EXPECT_EQ(State().locals.hWnd, brisvale ? window : 0);
    EXPECT_EQ(State().locals.WndTitle, brisvale ? "BRISVALE 2026 - Projekt" : "");
    EXPECT_EQ(State().locals.ClassName, brisvale ? "NrvMainFrame" : "");
    EXPECT_FALSE(State().locals.IsOxaAddIn);
  }
}

TEST_F(Connecting, SystemChannelCheckAndLostConversationReload) {
  UseDde();
  State().globals.CAD_ID = "SW";
  State().globals.NrvOxaAppProgID = kProgID;
  std::int32_t channel = 0;
  EXPECT_TRUE(IsValidChannel(channel, "system"));
  EXPECT_EQ(channel, 0);

  // A lost conversation, not yet acknowledged: the reconnect acknowledges it and has the
  // Norvane-side add-in loaded again, once.
  auto dde = connection->DDEObject();
  dde->SetDDE_Parameter(DDE_Conversation_IsLost, 0, Variant(true));
  norvane->ClearCalls();
  ASSERT_TRUE(ConnectNrvDde(false));
  EXPECT_TRUE(platform::automation::CBool(dde->DDE_Parameter(DDE_ConvLost_Acknowledged)));
  const std::string reload =
      "Execute System|___Environment OxaCallReturn=#(where db=Folder_EngineeringDocument "
      "\"ORXKEY>0 AND ENTITY_TYPE='ORX.DOC.ENG'\" @(=calldbpproc(\"swOxaCallProc\", "
      "\"NrvSldWorksDLL.ClsNrvSW LoadOxaAddIn\", \"$(OxaCallReturn)\")))";
  EXPECT_EQ(heardCount(reload), 1);
  ASSERT_TRUE(ConnectNrvDde(false));
  EXPECT_EQ(heardCount(reload), 1);
}

TEST_F(Connecting, ChannelOnAnUnknownTopicIsRefusedWithAMessage) {
  UseDde(5, {"System"});
  State().globals.TxNrvOffset = 0;
  SafeArray table(VarType::Variant, {ArrayBound{0, 100}});
  table.Set(10, Variant("Kein Kanal!"));
  table.Set(11, Variant("Thema"));
  State().globals.TxTable = Variant(std::move(table));
  std::int32_t channel = 0;
  EXPECT_FALSE(IsValidChannel(channel, "4711"));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text,
            std::string("Kein Kanal!") + kCrLf + "Thema (\"4711\")!" + kCrLf + kCrLf);
  // A call in that record context sends nothing on it: the execution is not accepted.
  std::string key = "4711";
  norvane->ClearCalls();
  EXPECT_EQ(NrvCallFunc("F", Variant::Missing(), NrvRecord, false, {}, &key), -1);
  EXPECT_EQ(heardCount("Execute 4711|F"), 0);
}

}  // namespace
}  // namespace nrvcallstest

// The connection layer against the simulated Norvane of a workspace: connecting by callback
// object and by DDE in both main versions, reading versions, window, paths, texts and
// configuration values, disconnecting, and the German failure messages when Norvane is not
// running or goes away.
#include <gtest/gtest.h>

#include "e2e/norvane_world.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "platform/automation/Variant.h"
#include "platform/norvane/NorvaneInterpreter.h"

namespace nrve2e {
namespace {

using namespace nrvsw;
using platform::automation::ArrayBound;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
namespace answer = platform::ui::answer;

constexpr const char* kProgID = "NrvSldWorksDLL.ClsNrvSW";
// Ending shared by the two messages for a Norvane that is not running; each puts its own first
// sentence in front. The message for a lost connection is worded differently ("erneut"), so its
// test spells the text out in full.
const std::string kRetryLines =
    "\r\n\r\nStarten Sie jetzt NORVANE und drücken Sie dann auf 'Wiederholen'.\r\n\r\n"
    "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten.\r\n";

// The application's text table, as the application hands it to the connect step.
Variant TextTable() { return Variant(SafeArray(VarType::Variant, {ArrayBound{0, 700}})); }

// Connect and the text table are shared here because each version 5 test connects with the same
// arguments, apart from the connection type and the callback object.
class NorvaneVersion5 : public NorvaneWorld {
 protected:
  NorvaneVersion5() : NorvaneWorld("v5") {}
  // A DDE connection passes no callback object, hence the null default. The reconnect flag is an
  // output these tests don't look at, so it ends with the call.
  bool Connect(std::int32_t type, const ObjectRef& callback = nullptr) {
    bool reconnect = false;
    return connection->Connect(type, "SW", kProgID, callback, "sldw", 500, texts, reconnect);
  }
  // Connect fills this table in place, so it has to outlive the call for a test to read the texts
  // afterwards. GoogleTest builds a new fixture for each test, so no texts carry over.
  Variant texts = TextTable();
};

class NorvaneVersion4 : public NorvaneWorld {
 protected:
  NorvaneVersion4() : NorvaneWorld("v4") {}
};

TEST_F(NorvaneVersion5, ByCallbackReadsVersionsWindowPathsTextsAndConfiguration) {
  auto norvane = StartNorvane();
  connection->SetProcessID(norvane->ProcessId());  // handed over with the callback object

  ASSERT_TRUE(Connect(NrvCbConnection, norvane->NewCallback()));
  EXPECT_EQ(connection->ConnectType(), NrvCbConnection);
  EXPECT_EQ(connection->MainVersion(), 5);
  EXPECT_EQ(connection->XVersion(), 560);
  EXPECT_FALSE(connection->IsJobserver());
  EXPECT_EQ(connection->hwnd(), norvane->MainWindow());
  EXPECT_EQ(connection->WndTitle(), "Brisvale 560");

  // The path ends in a backslash although the variable WSPATH, read further down, is "C:\Work"
  // without one.
  EXPECT_EQ(connection->WorkPath(), "C:\\Work\\");
  EXPECT_EQ(connection->TemplatePath(), "C:\\Norvane\\templates.deu\\");
  EXPECT_EQ(connection->Icon(), "C:\\Norvane\\icons\\Norvane.ico");
  EXPECT_EQ(connection->Helpfile(), "C:\\Norvane\\doc\\NRVSW.chm");
  EXPECT_EQ(connection->Version(), "5.60.2");

  // The text table came back with Norvane's texts.
  ASSERT_TRUE(texts.IsArray());
  // The index in the table is the text's number: entry 12 is the same text that Text returns for
  // number 12.
  EXPECT_EQ(CStr(texts.AsArray().At(500)), "NORVANE ist nicht gestartet!");
  EXPECT_EQ(CStr(texts.AsArray().At(12)), "Dokument speichern");
  EXPECT_EQ(CStr(connection->Text("C:\\Texte\\sldw.txt", 12)), "Dokument speichern");

  // The second argument selects the source that is searched: an application's values, a section of
  // the ini file or a global variable.
  EXPECT_EQ(CStr(connection->ConfigValue("LogPath", NrvApplication, "SolidWorks", "", false)),
            "C:\\Work\\Logs");
  EXPECT_EQ(CStr(connection->ConfigValue("Diagnose", NrvIniSection, "NRVSW", "", false)), "1");
  EXPECT_EQ(CStr(connection->ConfigValue("WSPATH", NrvGlobalVar, "", "", false)), "C:\\Work");
  // A name that isn't found gives an Empty variant, not an error; the check on errors below covers
  // this call too.
  EXPECT_TRUE(
      connection->ConfigValue("Missing", NrvApplication, "SOLIDWORKS", "", false).IsEmpty());
  std::string common = "SOLIDWORKS_COMMON";
  EXPECT_EQ(connection->DefineGuiFile(common), "C:\\Norvane\\templates.deu\\NrvSW.mnu");
  EXPECT_EQ(connection->BOMDefinitionFile("SLDDRW"), "C:\\Norvane\\templates.deu\\BOM.ini");

  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(user.Shown().empty());
  connection->DisConnect(NrvCbConnection);
  EXPECT_EQ(connection->ConnectType(), NrvNoConnection);
}

TEST_F(NorvaneVersion5, ByDdeOnTheSystemConversation) {
  auto norvane = StartNorvane();
  ASSERT_TRUE(Connect(NrvDdeConnection));
  EXPECT_EQ(connection->ConnectType(), NrvDdeConnection);
  EXPECT_EQ(connection->MainVersion(), 5);

  EXPECT_EQ(NrvPrep("WSPATH"), "C:\\Work");
  // The bare name WSPATH comes back without a trailing backslash, this expression with one.
  EXPECT_EQ(NrvPrep("(PRGPATH:|+)"), "C:\\Norvane\\");
  EXPECT_EQ(NrvGetText("sldw", 12), "Dokument speichern");
  std::string common = "SOLIDWORKS_COMMON";
  EXPECT_EQ(connection->TransferDataFile(common), "C:\\Norvane\\templates.deu\\NrvSW.ini");
  EXPECT_EQ(NrvCallFunc("___Environment", Variant(std::string("Marker=42"))),
            0);  // accepted execute
  // Reading the variable from the interpreter itself shows that the assignment took effect in
  // Norvane; the 0 above only says that the execute was accepted.
  EXPECT_EQ(norvane->Interpreter().Variable("Marker"), "42");

  connection->Front();
  EXPECT_EQ(platform::win::GetForegroundWindow(), norvane->MainWindow());

  // One "front" execute anywhere among the recorded calls is enough, but a single call on a topic
  // other than System fails the test.
  bool sawExecute = false;
  for (const auto& heard : norvane->Heard()) {
    EXPECT_EQ(heard.topic, "System");
    sawExecute |=
        heard.kind == platform::norvane::NorvaneCall::Kind::Execute && heard.text == "front";
  }
  EXPECT_TRUE(sawExecute);
  EXPECT_TRUE(errors.empty());

  connection->DisConnect(NrvDdeConnection);
  EXPECT_EQ(connection->ConnectType(), NrvNoConnection);
  // The connection type alone could be reset with the conversation still open, so the open
  // conversations are counted as well.
  EXPECT_EQ(platform::ddeml::OpenDdeConversationCount("ORX.NORVANE5.DDE"), 0);
}

TEST_F(NorvaneVersion4, MainVersion4ByDdeAndByCallback) {
  // One connection object serves both halves: the callback connection replaces the DDE one without
  // a DisConnect in between.
  auto norvane = StartNorvane();
  Variant texts = TextTable();
  bool reconnect = false;
  ASSERT_TRUE(
      connection->Connect(NrvDdeConnection, "SW", kProgID, nullptr, "sldw", 500, texts, reconnect));
  EXPECT_EQ(connection->MainVersion(), 4);
  // Version 5 answers "Dokument speichern" for the same number, so the wording also shows which
  // version's texts were read.
  EXPECT_EQ(NrvGetText("sldw", 12), "Dokument sichern");  // asked as #(Tx:#Txsldw12)

  connection->SetProcessID(norvane->ProcessId());
  ASSERT_TRUE(connection->Connect(NrvCbConnection, "SW", kProgID, norvane->NewCallback(), "sldw",
                                  500, texts, reconnect));
  EXPECT_EQ(connection->ConnectType(), NrvCbConnection);
  EXPECT_EQ(connection->WndTitle(), "NORVANE 480");
  EXPECT_EQ(connection->WorkPath(), "C:\\Work\\");  // one trailing backslash, not two
  EXPECT_EQ(connection->TemplatePath(), "C:\\NRV4\\vorlagen\\sw\\");
  EXPECT_EQ(connection->Icon(), "C:\\NRV4\\vorlagen\\sw\\Norvane.ico");
  EXPECT_EQ(connection->Helpfile(), "C:\\NRV4\\etc\\Help.deu\\NRVSW.chm");
  EXPECT_EQ(connection->Version(), "4.80");
  std::string common = "SOLIDWORKS_COMMON";
  EXPECT_EQ(connection->DefineGuiFile(common), "C:\\NRV4\\vorlagen\\sw\\NrvSW.mnu");
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(user.Shown().empty());
}

TEST_F(NorvaneVersion5, NotRunningShowsTheGermanFailureTextsAndRetryFindsItStarted) {
  // The answer has to be set before Connect, because the box comes up inside that call. Cancel
  // ends the attempt: Connect returns false after one box.
  user.Answer(answer::kCancel);
  EXPECT_FALSE(Connect(NrvDdeConnection));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].caption, "NORVANE nicht gestartet!");
  EXPECT_EQ(user.Shown()[0].text, "Kein NORVANE-DDE-Server verfügbar!" + kRetryLines);

  // A callback object whose Norvane has ended fails its test.
  auto ended = StartNorvane();
  // The callback object is created while the process runs and is kept past its end, so Connect
  // gets an object that is not null but no longer answers.
  ObjectRef stale = ended->NewCallback();
  ended->Exit(0);
  user.Answer(answer::kCancel);
  EXPECT_FALSE(Connect(NrvCbConnection, stale));
  // Shown keeps the box from the first attempt, so the new one is at index 1.
  ASSERT_EQ(user.Shown().size(), 2u);
  EXPECT_EQ(user.Shown()[1].caption, "NORVANE nicht gestartet!");
  EXPECT_EQ(user.Shown()[1].text, "Kein NORVANE-Callback-Objekt verfügbar!" + kRetryLines);
}

TEST_F(NorvaneVersion5, TheUserStartsNorvaneAndPressesRetry) {
  // Declared outside the answerer so that the process started there is still held once the
  // answerer has returned.
  std::shared_ptr<platform::norvane::NorvaneProcess> norvane;
  // Norvane starts while the box is open, before Retry is returned, so the repeated attempt finds
  // a server. If it started any earlier, Connect would succeed without a box.
  platform::ui::SetMessageBoxAnswerer([&](const platform::ui::ShownMessageBox&) {
    norvane = StartNorvane();
    return answer::kRetry;
  });
  EXPECT_TRUE(Connect(NrvDdeConnection));
  ASSERT_TRUE(norvane);
  // Exactly one box means that the first retry already succeeded.
  EXPECT_EQ(platform::ui::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(connection->ConnectType(), NrvDdeConnection);
  EXPECT_EQ(NrvPrep("_NRVHVER"), "5");
}

TEST_F(NorvaneVersion5, ALostCallbackConnectionSaysSo) {
  auto norvane = StartNorvane();
  ASSERT_TRUE(Connect(NrvCbConnection, norvane->NewCallback()));
  norvane->Exit(0xC0000005u);
  user.Answer(answer::kCancel);
  bool reconnect = false;
  // The check itself notices the loss and shows the box. After Cancel it returns false and leaves
  // the connection type at NrvNoConnection, with no DisConnect from the caller.
  EXPECT_FALSE(connection->IsConnected(reconnect, false));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].caption, "Verbindung zu NORVANE verloren!");
  EXPECT_EQ(user.Shown()[0].text,
            "Das NORVANE-Callback-Objekt ist nicht mehr verfügbar!\r\n\r\n"
            "Starten Sie jetzt NORVANE (erneut) und drücken Sie dann auf 'Wiederholen'.\r\n\r\n"
            "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen "
            "weiterarbeiten.\r\n");
  EXPECT_EQ(connection->ConnectType(), NrvNoConnection);
}

TEST_F(NorvaneVersion5, ATextNorvaneCannotReadIsAnErrorAnswer) {
  auto norvane = StartNorvane();
  ASSERT_TRUE(Connect(NrvCbConnection, norvane->NewCallback()));
  // The closing parenthesis is missing, so Norvane can't evaluate the text. The caller gets an
  // empty string, and only the recorded error tells this apart from a value that is empty.
  EXPECT_EQ(NrvPrep("$(WSPATH", "*"), "");
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back().number, platform::norvane::kNorvaneSyntaxError);

  errors.clear();
  ASSERT_TRUE(Connect(NrvDdeConnection));
  // With NrvErrorlevelReturn a refused execute shows in the return value: NrvEmptyStringReturn
  // here, against 0 for the accepted ___Environment call in the DDE test.
  EXPECT_EQ(NrvCallFunc("NoSuchFunction", Variant(std::string("x")), NrvGlobal, false, "", nullptr,
                        NrvErrorlevelReturn),
            NrvEmptyStringReturn);  // the execute was not accepted
}

}  // namespace
}  // namespace nrve2e

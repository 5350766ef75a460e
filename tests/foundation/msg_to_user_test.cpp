// App_MsgToUser: caption, heading, unattended answers, long prompts in pieces, the CAD system's
// message function and the log line about each message.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "platform/automation/Dispatch.h"

namespace {

using namespace nrvsw;
using nrvtest::Fields;
using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::Variant;

// Checks what a user message shows, what it returns and what it logs. The fixture opens a log that
// admits such messages, the tests queue answers in user_, and App_MsgToUser then takes one of
// three ways: a Windows box, a default answer when the application runs unattended, or the CAD
// object's message function. The shown boxes, the recorded calls and the log text are compared
// afterwards.
constexpr const char* kLog = "C:\\Logs\\log.txt";

// The CAD application object's message function, answering from a script.
class FakeCadApp : public platform::automation::Dispatch {
 public:
  std::int32_t answer = 0;
  std::vector<Args> calls;
  Variant Invoke(std::string_view name, InvokeKind kind, Args& args) override {
    // Anything but a method call of this one name goes to the base class, so an unexpected call is
    // not recorded as a message.
    if (name != "SendMsgToUser2" || kind != InvokeKind::Method) {
      return Dispatch::Invoke(name, kind, args);
    }
    // The arguments are recorded before the answer is returned, so a test can check text, icon and
    // buttons of each call in order.
    calls.push_back(args);
    return Variant(answer);
  }
};

class MsgToUserTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  MsgToUserTest() {
    ThisApp = std::make_shared<clsApp>();
    AppInitTexts();
    // Text 92 is the caption of a standalone run and text 93 that of an add-in session.
    AppSetText(92, "NORVANE");
    AppSetText(93, "NORVANE SolidWorks");
    workspace_.MakeFolders("C:\\Logs");
    App_SetLogMode(NrvLogMsgToUser);
    OpenLog(kLog);
  }
  // The message part of the n-th log line (the fields after the procedure field).
  std::string LoggedMessage() const {
    const std::string log = FileText(kLog);
    const std::string head = "m.P" + nrvtest::kSep;
    // Returns all text from the first "m.P" field to the end of the file. An exact comparison
    // therefore has to come before a test sends its second message.
    const auto start = log.find(head);
    return start == std::string::npos ? "<none>" : log.substr(start + head.size());
  }
};

// The heading loses its ampersand and gains a colon and a blank line before the prompt. The
// foreground flag is added to the style of the box but is not named in the log line.
TEST_F(MsgToUserTest, CaptionHeadingAndLogLine) {
  user_.Answer(vbNo);
  const std::int32_t answer =
      App_MsgToUser(Variant("Datei speichern?"), "m", "P",
                    vbYesNo + vbQuestion + vbDefaultButton2 + vbSystemModal + vbMsgBoxHelpButton,
                    Variant("&Speichern"));
  EXPECT_EQ(answer, vbNo);
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].caption, "NORVANE");
  EXPECT_EQ(user_.Shown()[0].text, "Speichern:\r\n\r\nDatei speichern?");
  EXPECT_EQ(user_.Shown()[0].style, vbYesNo + vbQuestion + vbDefaultButton2 + vbSystemModal +
                                        vbMsgBoxHelpButton + vbMsgBoxSetForeground);
  EXPECT_EQ(LoggedMessage(),
            Fields({"Datei speichern?",
                    "MsgBoxStyle=vbYesNo+vbQuestion+vbDefaultButton2+vbSystemModal+"
                    "vbMsgBoxHelpButton",
                    "MsgBoxResult=No"}) +
                "\r\n");

  // The same call now takes text 93 as its caption.
  ThisApp->SetCAD_IsAddInSession(true);
  App_MsgToUser(Variant("x"), "m", "P", vbOKOnly);
  EXPECT_EQ(user_.Shown()[1].caption, "NORVANE SolidWorks");
}

TEST_F(MsgToUserTest, UnattendedAnswersWithTheDefaultButton) {
  ThisApp->SetUnattendedApp(true);
  // The default button may lie beyond the last one. Two-button sets then answer with their last
  // button, yes/no/cancel with Cancel, but abort/retry/ignore with Abort. 6 is no known button set
  // and gives 0.
  struct Case {
    std::int32_t buttons, answer;
  } cases[] = {
      {vbOKOnly + vbDefaultButton4, vbOK},
      {vbOKCancel, vbOK},
      {vbOKCancel + vbDefaultButton3, vbCancel},
      {vbAbortRetryIgnore + vbDefaultButton3, vbIgnore},
      {vbAbortRetryIgnore + vbDefaultButton4, vbAbort},
      {vbYesNoCancel + vbDefaultButton2, vbNo},
      {vbYesNoCancel + vbDefaultButton4, vbCancel},
      {vbYesNo + vbDefaultButton3, vbNo},
      {vbRetryCancel, vbRetry},
      {6, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(App_MsgToUser(Variant("q"), "m", "P", c.buttons), c.answer) << c.buttons;
  }
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(MsgToUserTest, UnattendedLogLineNamesTheAnswerInTheLogTexts) {
  // The table starts at 81, so the answer names begin with "OK" at 84, and vbNo is logged as text
  // 86, "Nein".
  SetLogText(
      TextTable(81, {"a", "b", "c", "OK", "Ja", "Nein", "Abbrechen", "Wiederholen", "Ignorieren"}),
      81);
  ThisApp->SetUnattendedApp(true);
  EXPECT_EQ(App_MsgToUser(Variant("q"), "m", "P", vbYesNoCancel + vbDefaultButton2), vbNo);
  EXPECT_EQ(LoggedMessage(),
            Fields({"q", "MsgBoxStyle=vbYesNoCancel+vbDefaultButton2+vbApplicationModal",
                    "MsgBoxResult=Nein"}) +
                "\r\n");
}

TEST_F(MsgToUserTest, LongPromptGoesOutInPiecesCutAfterALineEnd) {
  std::string prompt;
  // Each line is 98 letters plus a line break, 100 characters, and has its own letter, so a lost
  // or swapped piece would show.
  for (int i = 0; i < 25; ++i) prompt += std::string(98, 'a' + i % 26) + "\r\n";
  ASSERT_EQ(prompt.size(), 2500u);
  user_.Answer(vbOK);
  user_.Answer(vbCancel);  // the pieces' answers do not count
  user_.Answer(vbRetry);
  EXPECT_EQ(App_MsgToUser(Variant(prompt), "m", "P", vbRetryCancel), vbRetry);
  ASSERT_EQ(user_.Shown().size(), 3u);
  // A piece holds at most 1024 characters. The last line end before that limit is at 1000, which
  // gives pieces of 1000, 1000 and 500.
  EXPECT_EQ(user_.Shown()[0].text, prompt.substr(0, 1000));
  EXPECT_EQ(user_.Shown()[1].text, prompt.substr(1000, 1000));
  EXPECT_EQ(user_.Shown()[2].text, prompt.substr(2000));
  // The leading pieces have only an OK button; the buttons asked for appear on the last piece,
  // whose answer is returned.
  EXPECT_EQ(user_.Shown()[0].style, vbMsgBoxSetForeground);
  EXPECT_EQ(user_.Shown()[2].style, vbRetryCancel + vbMsgBoxSetForeground);
}

TEST_F(MsgToUserTest, PromptWithoutLineEndsIsCutEvery1024Characters) {
  // Without a line end to cut at, the full limit is used: 1024 + 1024 + 952 = 3000.
  App_MsgToUser(Variant(std::string(3000, 'x')), "m", "P", vbOKOnly);
  ASSERT_EQ(user_.Shown().size(), 3u);
  EXPECT_EQ(user_.Shown()[0].text.size(), 1024u);
  EXPECT_EQ(user_.Shown()[1].text.size(), 1024u);
  EXPECT_EQ(user_.Shown()[2].text.size(), 952u);

  platform::ui::ClearShownMessageBoxes();
  // Characters, not bytes: 1024 umlauts fit in one box.
  std::string umlauts;
  // Each umlaut takes two bytes in UTF-8, so this prompt has 2048 bytes; a limit counted in bytes
  // would split it.
  for (int i = 0; i < 1024; ++i) umlauts += "ä";
  App_MsgToUser(Variant(umlauts), "m", "P", vbOKOnly);
  EXPECT_EQ(user_.Shown().size(), 1u);
}

TEST_F(MsgToUserTest, CadMessageFunctionWithMappedNumbers) {
  auto cad = std::make_shared<FakeCadApp>();
  // The test keeps its own pointer to the object, so it can change the answer and read the calls
  // while the session uses it.
  SessionCadApp() = cad;
  cad->answer = 1;  // the CAD system's Abort
  EXPECT_EQ(
      App_MsgToUser(Variant("Fehler"), "m", "P", vbAbortRetryIgnore + vbCritical,
                    Variant::Missing(), Variant::Missing(), Variant::Missing(), MsgBoxTypeCad),
      vbAbort);
  ASSERT_EQ(cad->calls.size(), 1u);
  // The CAD function gets no separate caption, so the caption stands as a heading in the text.
  EXPECT_EQ(cad->calls[0][0].AsString(), "NORVANE:\r\n\r\nFehler");
  EXPECT_EQ(cad->calls[0][1].AsLong(), 4);  // stop icon
  EXPECT_EQ(cad->calls[0][2].AsLong(), 1);  // abort/retry/ignore
  EXPECT_TRUE(user_.Shown().empty());
  // The result stays empty in the log on this path, although the caller receives vbAbort.
  EXPECT_EQ(LoggedMessage(), Fields({"Fehler",
                                     "MsgBoxStyle=vbAbortRetryIgnore+vbCritical+vbDefaultButton1+"
                                     "vbApplicationModal",
                                     "MsgBoxResult="}) +
                                 "\r\n");

  // The CAD numbers differ from the Windows ones and are translated one by one, whether or not the
  // button belongs to the set asked for. The unknown 9 becomes 0.
  struct Case {
    std::int32_t cadAnswer, answer;
  } answers[] = {{2, vbIgnore}, {3, vbNo},     {4, vbOK}, {5, vbRetry},
                 {6, vbYes},    {7, vbCancel}, {9, 0}};
  for (const auto& c : answers) {
    cad->answer = c.cadAnswer;
    EXPECT_EQ(App_MsgToUser(Variant("q"), "m", "P", vbYesNo + vbInformation, Variant::Missing(),
                            Variant::Missing(), Variant::Missing(), MsgBoxTypeCad),
              c.answer);
  }
  EXPECT_EQ(cad->calls.back()[1].AsLong(), 2);  // information
  EXPECT_EQ(cad->calls.back()[2].AsLong(), 5);  // yes/no
}

// No CAD object is set in the session here, so the message falls back to a box instead of being
// lost.
TEST_F(MsgToUserTest, CadTypeWithoutACadObjectShowsAWindowsBox) {
  App_MsgToUser(Variant("x"), "m", "P", vbOKOnly, Variant::Missing(), Variant::Missing(),
                Variant::Missing(), MsgBoxTypeCad);
  EXPECT_EQ(user_.Shown().size(), 1u);
}

// 5 is not a known message type: the result is 0, and the log line is written with an empty
// result.
TEST_F(MsgToUserTest, UnknownTypeShowsNothingButLogs) {
  EXPECT_EQ(App_MsgToUser(Variant("x"), "m", "P", vbOKOnly, Variant::Missing(), Variant::Missing(),
                          Variant::Missing(), 5),
            0);
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(
      LoggedMessage(),
      Fields({"x", "MsgBoxStyle=vbOKOnly+vbDefaultButton1+vbApplicationModal", "MsgBoxResult="}) +
          "\r\n");
}

}  // namespace

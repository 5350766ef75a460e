// The new-record dialog's changes as Norvane hears them: its layout at showing, the free name and
// the document id in the vocabulary of main versions 4 and 5, and what the comment line and the
// boxes show for each of Norvane's answers.
#include <gtest/gtest.h>

#include "dialogs/nrv_new_fixture.h"

namespace {

using nrvnewtest::NrvNewTest;
using Lines = std::vector<std::string>;

// Drives the dialog with scripted user lines and compares the requests that reach the scripted
// Norvane, in order, with what the user then sees. A test first connects by callback or DDE for a
// main version, then scripts answers, then shows the dialog; the connection has to stand before
// the showing, because a free name in the record is already sent before the user's first line. The
// fixture's Show stores one view before each line and one after the last, so n lines give n + 1
// views and views_[2] is the state after two lines. The constant is the record prefix that version
// 5 requests carry, with the fixture's key 815 in it and a closing blank before the command.
const char* const kV5Record = "db=Folder_All_Document \"ORXKEY=815\" ";

// Calls SetForm and Show on the dialog directly, because the fixture's own Show passes a fixed
// file and key and could not bring in the padded ones.
TEST_F(NrvNewTest, ShowsTheTrimmedRecordWithTheConnectionTextsAndSendsNothingWithoutAName) {
  UseCallback(5);
  platform::ui::ClearShownForms();
  Dialog().SetForm("  C:\\Work\\4711.sldprt ", " 4711 ", "  ", " 815 ");
  Dialog().Show(true);
  // The blanks around the values are cut: " 4711 " shows as 4711 and a name of two blanks as an
  // empty box. The file box shows the name without its folder, while the full path stays in
  // NewNrvFullFileName.
  EXPECT_EQ(LastShown().atShowing,
            "form frmNrvNew \"T41\" 6165x3690\n"
            "  Label LblBezeichnung \"T42\"\n"
            "  TextBox TxtNrvFreeName \"\" focus\n"
            "  Label LblDocID \"T43\"\n"
            "  TextBox TxtNrvDocID \"4711\"\n"
            "  Label LblFileName \"T44\"\n"
            "  TextBox TxtNrvFileName \"4711.sldprt\" disabled\n"
            "  CommandButton CmdClose \"T45\" default cancel\n"
            "  Frame FraComment \"\"\n"
            "    Label LblComment \"\"\n");
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(Dialog().NewNrvFullFileName, "C:\\Work\\4711.sldprt");
  EXPECT_EQ(Dialog().NewNrvDocId, "4711");
  EXPECT_EQ(Dialog().NewNrvBezeichnung, "");
  EXPECT_TRUE(errors.empty());
}

// The same name takes two requests in versions 4 and 5 but a single one in version 6. Version 5
// wraps both in ___ForRela with the record in front, and its field is SHORT_DESC instead of
// SH_DESC.
TEST_F(NrvNewTest, ChangesTheFreeNameInEachMainVersionsVocabulary) {
  struct Case {
    std::int32_t mainVersion;
    Lines heard;
  };
  const std::vector<Case> cases = {
      {4, {"Call swChangeBezeich|4711 \"Welle 20\"", "Call ___ChangeField|SH_DESC;\"Welle 20\""}},
      {5,
       {"Call ___ForRela|" + std::string(kV5Record) + "swChangeBezeich 4711 \"Welle 20\"",
        "Call ___ForRela|" + std::string(kV5Record) + "___ChangeField SHORT_DESC=\"Welle 20\""}},
      {6, {"Call swChangeBezeich|4711 \"Welle 20\""}},
  };
  for (const Case& c : cases) {
    UseCallback(c.mainVersion);
    // One Norvane serves all the cases, so the requests of the case before are dropped first;
    // otherwise the comparison of the whole list would fail.
    norvane->ClearCalls();
    // The padded name must arrive as "Welle 20", both between the quotes of the request and in the
    // box.
    Show({}, " Welle 20 ");
    EXPECT_EQ(Heard(), c.heard) << c.mainVersion;
    EXPECT_EQ(views_.front().freeName, "Welle 20") << c.mainVersion;
    EXPECT_EQ(Dialog().NewNrvBezeichnung, "Welle 20") << c.mainVersion;
  }
}

// Two requests are sent for a name, and the answer to the second one counts. By callback, 0 from
// the change function followed by 3 from the field refuses the name, while 3 followed by 0 takes
// it. A refused name leaves the box and the result empty here, as no earlier name was taken.
TEST_F(NrvNewTest, TheLastAnswerDecidesWhetherTheFreeNameIsTaken) {
  struct Case {
    const char* what;
    bool byDde;
    std::int32_t bezeichAnswer;  // by callback: the change function's answer
    std::int32_t fieldAnswer;    //              and the field's
    const char* errorLevel;      // by DDE: the error level both requests read
    std::string comment;
    std::string name;
  };
  // By DDE the answer is text: "0" accepts and "-1" refuses with T48. Text that is no number is an
  // error of its own, T49 followed by T50 when empty or by T51 otherwise, and the name is not
  // taken then either.
  const std::vector<Case> cases = {
      {"the field refused", false, 0, 3, "", "T48", ""},
      {"only the change function refused", false, 3, 0, "", "", "Welle"},
      {"accepted by DDE", true, 0, 0, "0", "", "Welle"},
      {"refused by DDE", true, 0, 0, "-1", "T48", ""},
      {"an empty answer", true, 0, 0, "", "T49: T50", ""},
      {"a non-numeric answer", true, 0, 0, "ok", "T49: T51", ""},
  };
  bool ddeServed = false;  // the cases by DDE come last
  for (const Case& c : cases) {
    if (c.byDde) {
      // The DDE connection is made once; the later DDE cases merely replace the scripted error
      // level.
      if (!ddeServed) UseDde(5);
      ddeServed = true;
      norvane->AnswerPrep("$NrvErrorlevelReturn", c.errorLevel);
    } else {
      UseCallback(4);
      norvane->AnswerCall("swChangeBezeich", "4711 \"Welle\"", c.bezeichAnswer);
      norvane->AnswerCall("___ChangeField", "SH_DESC;\"Welle\"", c.fieldAnswer);
    }
    Show({}, "Welle");
    EXPECT_EQ(views_.front().comment, c.comment) << c.what;
    EXPECT_EQ(views_.front().freeName, c.name) << c.what;
    EXPECT_EQ(Dialog().NewNrvBezeichnung, c.name) << c.what;
  }
}

TEST_F(NrvNewTest, LeavingTheFreeNameBoxUnchangedSendsNothingAndARefusedNameKeepsTheFocus) {
  UseCallback(4);
  // Refuses the name Achse alone. Welle has no scripted refusal, so the name the dialog opens with
  // is taken.
  norvane->AnswerCall("___ChangeField", "SH_DESC;\"Achse\"", 7);
  Show({"type TxtNrvFreeName  Welle ", "focus TxtNrvDocID", "type TxtNrvFreeName Achse",
        "focus TxtNrvDocID"},
       "Welle");
  // The first pair comes from the name the record was set up with, the second from Achse. Typing "
  // Welle " adds nothing, because after trimming it equals the name already taken.
  EXPECT_EQ(
      Heard(),
      (Lines{"Call swChangeBezeich|4711 \"Welle\"", "Call ___ChangeField|SH_DESC;\"Welle\"",
             "Call swChangeBezeich|4711 \"Achse\"", "Call ___ChangeField|SH_DESC;\"Achse\""}));
  // Four lines give five views: [2] follows the first attempt to leave the box and [4] the second.
  ASSERT_EQ(views_.size(), 5u);
  EXPECT_EQ(views_[2].freeName, "Welle");  // the blanks are gone, nothing was sent
  EXPECT_EQ(views_[2].focus, "TxtNrvDocID");
  // A refusal puts back the last name Norvane took, not an empty text, and the result keeps that
  // name too.
  EXPECT_EQ(views_[4].freeName, "Welle");
  EXPECT_EQ(views_[4].comment, "T48");
  EXPECT_EQ(views_[4].focus, "TxtNrvFreeName");
  EXPECT_EQ(Dialog().NewNrvBezeichnung, "Welle");
}

// One attempt to change the id from 4711 to 4712: what Norvane answers, the full list of requests
// in order, and what the dialog holds afterwards.
struct IdCase {
  const char* what;
  std::int32_t mainVersion;
  std::vector<std::pair<std::string, std::string>> answers;  // expression, answer
  Lines heard;
  std::string docId, fileName, comment;
  // True where the id was refused: the user is then held in the id box instead of reaching the
  // free name box.
  bool focusStays;
};

// Version 4 and version 5 both ask first and write after that, so a refused id must leave no write
// among the requests.
TEST_F(NrvNewTest, ChangesTheDocumentIdStepByStepForEachMainVersion) {
  const std::string rec = std::string("Call ___ForRela|") + kV5Record;
  // Sent in every version 5 case, whatever the outcome: the check, the copy of its result into
  // test_Ident, and the reading of it.
  const Lines v5Checks = {rec + "CheckValidIDENT Folder_All_Document 4712",
                          "Call ___Environment|test_Ident=$(VALID_NEW_IDENT)",
                          "Prep $(test_Ident)"};
  // Appends the writes to the checks. v5({}) is thus the list of a refused id, which ends after
  // the reading.
  auto v5 = [&](Lines more) {
    Lines all = v5Checks;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The order matters: the id is written before the file name is generated and stored, and the
  // last request reads back the name that resulted.
  const Lines v5Writes = {rec + "___ChangeField IDENT=4712",
                          "Call ___Environment|tmpfilename=#(FileNameGen)",
                          rec + "___ChangeField FILE_NAME=$(tmpfilename)", "Prep #(DOCNAME0:t)"};
  // In version 4 the answer 4711, the present id, lets the change go on; with no answer it stops,
  // yet docidcheck is emptied in both cases. In version 5 the answer may be 4712 or empty, while
  // 4713 differs from the typed id and is refused. A blank file name counts as none: the old file
  // stays and T52 appears. Version 3 has no vocabulary here, so nothing is sent and the id is
  // refused.
  const std::vector<IdCase> cases = {
      {"4: accepted",
       4,
       {{"$DDEreturn", "4711"}},
       {"Call ___Environment|docidcheck=4712",
        "Call ___ForRela|[234] ___Environment DDEreturn=4711", "Prep $DDEreturn",
        "Call ___ChangeField|DOCID;4712", "Call ___Environment|docidcheck="},
       "4712",
       "4711.sldprt",
       "\r\nT52",
       false},
      {"4: no answer",
       4,
       {},
       {"Call ___Environment|docidcheck=4712",
        "Call ___ForRela|[234] ___Environment DDEreturn=4711", "Prep $DDEreturn",
        "Call ___Environment|docidcheck="},
       "4711",
       "4711.sldprt",
       "T43/T44: T13",
       true},
      {"5: accepted with a new file name",
       5,
       {{"$(test_Ident)", "4712"}, {"#(DOCNAME0:t)", "D:\\Pdm\\4712.sldprt"}},
       v5(v5Writes),
       "4712",
       "4712.sldprt",
       "",
       false},
      {"5: accepted, the file name stayed",
       5,
       {{"#(DOCNAME0:t)", " "}},
       v5(v5Writes),
       "4712",
       "4711.sldprt",
       "\r\nT52",
       false},
      {"5: changed by Norvane",
       5,
       {{"$(test_Ident)", "4713"}},
       v5({}),
       "4711",
       "4711.sldprt",
       "T46\r\nT47",
       true},
      {"another main version", 3, {}, {}, "4711", "4711.sldprt", "T43/T44: T13", true},
  };
  for (const IdCase& c : cases) {
    UseCallback(c.mainVersion);
    norvane->ClearCalls();
    for (const auto& [expression, answer] : c.answers) norvane->AnswerPrep(expression, answer);
    Show({"type TxtNrvDocID 4712", "focus TxtNrvFreeName"});
    EXPECT_EQ(Heard(), c.heard) << c.what;
    ASSERT_EQ(views_.size(), 3u) << c.what;
    // Typing alone sends nothing to check; leaving the box does, so the view after the second line
    // is the one to examine.
    const nrvnewtest::View& seen = views_[2];
    EXPECT_EQ(seen.docId, c.docId) << c.what;
    EXPECT_EQ(seen.fileName, c.fileName) << c.what;
    EXPECT_EQ(seen.comment, c.comment) << c.what;
    EXPECT_EQ(seen.focus, c.focusStays ? "TxtNrvDocID" : "TxtNrvFreeName") << c.what;
    EXPECT_EQ(Dialog().NewNrvDocId, c.docId) << c.what;
    // Empties the answers of this case. If 4711 for $DDEreturn were left standing, the next case,
    // "4: no answer", would be an accepted change.
    for (const auto& [expression, answer] : c.answers) norvane->AnswerPrep(expression, "");
  }
}

// The result is split at its first bar. "4712|X|D:\Pdm\x.sldprt" gives the id 4712 and keeps the
// second bar in the file name; "4712|" with nothing after it leaves the full file name as it was.
TEST_F(NrvNewTest, AResultWithABarSplitsIdAndFileName) {
  struct Case {
    std::string answer;  // what Norvane names as the new file
    std::string docId, fullFileName;
  };
  // Main version 5 puts the id and "|" before Norvane's answer.
  const std::vector<Case> cases = {
      {"D:\\Pdm\\4712.sldprt", "4712", "D:\\Pdm\\4712.sldprt"},
      {"", "4712", kFile},
      {"X|D:\\Pdm\\x.sldprt", "4712", "X|D:\\Pdm\\x.sldprt"},
  };
  for (const Case& c : cases) {
    UseCallback(5);
    // No answer is scripted for $(test_Ident), and an empty one lets the id through, so the file
    // name is what varies between the cases.
    norvane->AnswerPrep("#(DOCNAME0:t)", c.answer);
    Show({"type TxtNrvDocID 4712", "focus TxtNrvFreeName"});
    EXPECT_EQ(Dialog().NewNrvDocId, c.docId) << c.answer;
    EXPECT_EQ(Dialog().NewNrvFullFileName, c.fullFileName) << c.answer;
  }
}

// An empty id is turned down without a request and without a comment: the box gets 4711 back and
// keeps the focus.
TEST_F(NrvNewTest, EmptyingTheIdBoxSendsNothingAndKeepsTheFocusThere) {
  UseCallback(5);
  Show({"type TxtNrvDocID  ", "focus TxtNrvFreeName"});
  EXPECT_TRUE(Heard().empty());
  ASSERT_EQ(views_.size(), 3u);
  EXPECT_EQ(views_[2].docId, "4711");
  EXPECT_EQ(views_[2].focus, "TxtNrvDocID");
  EXPECT_EQ(views_[2].comment, "");
}

}  // namespace

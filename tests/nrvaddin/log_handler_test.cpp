// The add-in manager's log: modes, the three line layouts, the tracer box, the box about lines
// that cannot be written, and the log's move into another folder.
#include "nrvaddin/addin_mgr_fixture.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "platform/win/NumberedFiles.h"

namespace nrvaddintest {
namespace {

using namespace nrvsw;
namespace answer = platform::ui::answer;

// Opens the manager's log in a test workspace, sends messages through it and compares the exact
// file text, the message boxes shown and the mode left behind. A message's condition and the
// current mode decide whether it is written or shown, and the mode's high bits choose the line
// layout. Mode and open file are state shared between calls, so each test opens the log before it
// expects file output. Tests that expect boxes either leave the log closed, set the tracer bit or
// close the file beneath it.
class OrxLogTest : public AddInMgrTest {
 protected:
  // The log opened as the manager's start opens it.
  void OpenLog() {
    ORX_SetLogEnabled(ORX_EnableErrLogging(kFolder, "NrvAddInMgr-ErrLog", ".txt"));
    ASSERT_TRUE(ORX_LogEnabled());
  }
};

TEST_F(OrxLogTest, ModesAddFileWritingAndChooseTheLayout) {
  // File writing is bit 128: 8 becomes 8 + 128 = 136, while 72 = 64 + 8 stays as it is because the
  // tracer bit 64 is already set. Modes without low bits, 0 and 768, gain nothing. Bit 256 gives
  // layout 1 and 512 gives layout 2; with both set, as in 768, layout 1 wins.
  struct Case {
    std::int32_t given, mode, layout;
  } cases[] = {{8, 136, 0}, {72, 72, 0}, {264, 392, 1}, {0, 0, 0}, {520, 648, 2}, {768, 768, 1}};
  for (const auto& c : cases) {
    ORX_SetLogMode(c.given);
    EXPECT_EQ(ORX_GetLogMode(), c.mode) << c.given;
    EXPECT_EQ(ORX_LineLayout(), c.layout) << c.given;
  }
}

TEST_F(OrxLogTest, ModeZeroWritesOnlyErrorsInLayoutZero) {
  OpenLog();
  ORX_LogMsg(8, "entry", "mdlX", "Proc");
  // Layout 0 keeps one message on one line, so the line break inside the text becomes a single
  // blank.
  ORX_LogMsg(0, "first\r\nsecond", "mdlX", "Proc");
  EXPECT_EQ(Log(), "05.01.2026 09:00:00 [NrvSldWorks] mdlX.Proc :first second\r\n");
  EXPECT_TRUE(platform::ui::ShownMessageBoxes().empty());
}

TEST_F(OrxLogTest, LayoutsOneAndTwoAndTheSourcePart) {
  OpenLog();
  ORX_SetLogMode(256 + 8);
  // A source other than the program's own name is shown as a chain in the head; the second message
  // names NrvSldWorks itself and gets the plain head.
  ORX_LogMsg(8, "a\r\nb", "mdlX", "P", Variant::Missing(), Variant::Missing(), "NrvAPI");
  ORX_SetLogMode(512 + 8);
  ORX_LogMsg(8, "a\r\nb", "mdlX", "P", Variant::Missing(), Variant::Missing(), "NrvSldWorks");
  const std::string head2 = "05.01.2026 09:00:00 [NrvSldWorks] mdlX.P :";
  // Layout 1 puts the date and the head on lines of their own and keeps the message's breaks.
  // Layout 2 indents each further line by the length of the head, here 42 blanks, so the text
  // lines up.
  EXPECT_EQ(Log(), "#05.01.2026 09:00:00#\r\n[[NrvSldWorks ->] NrvAPI] mdlX.P:\r\na\r\nb\r\n" +
                       head2 + "a\r\n" + std::string(head2.size(), ' ') + "b\r\n");
}

TEST_F(OrxLogTest, CancelInTheTracerBoxEndsTheBoxesButNotTheWriting) {
  OpenLog();
  platform::ui::MessageBoxScript cancel({answer::kCancel});
  // 128 + 64 + 8 = 200 writes and shows at once. Cancel takes away only the 64, which leaves the
  // 136 checked below.
  ORX_SetLogMode(128 + 64 + 8);
  ORX_LogMsg(8, "traced", "mdlX", "P");
  ORX_LogMsg(8, "again", "mdlX", "P");
  ASSERT_EQ(platform::ui::ShownMessageBoxes().size(), 1u);
  const auto& box = platform::ui::ShownMessageBoxes()[0];
  EXPECT_EQ(box.caption, kOrxTracerTitle);
  EXPECT_EQ(box.text, "traced\r\n\r\n[mdlX.P] ");
  EXPECT_EQ(ORX_GetLogMode(), 136);
  const std::string log = Log();
  EXPECT_NE(log.find(":traced"), std::string::npos);
  EXPECT_NE(log.find(":again"), std::string::npos);
}

TEST_F(OrxLogTest, AnUnwritableLineIsShownUntilTheUserDeclines) {
  platform::ui::MessageBoxScript cancel({answer::kCancel});
  std::string msg = "lost";
  ORX_LogMsg(0, msg, "mdlX", "P");
  // The log was not opened here, so the first message came up in a box. Its Cancel also silences
  // this second one, hence one box in all.
  ORX_LogMsg(0, msg, "mdlX", "P");
  EXPECT_EQ(msg, "lost");  // the head goes on a copy
  ASSERT_EQ(platform::ui::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(platform::ui::ShownMessageBoxes()[0].text,
            "LogMessage (Print in LogFile is not enabled):\r\n\r\nlost\r\n\r\n[mdlX.P] ");
  EXPECT_EQ(platform::ui::ShownMessageBoxes()[0].caption, "NrvSldWorks");
}

TEST_F(OrxLogTest, ALineThatCannotBeWrittenIsReportedOnceAndLaterLinesAreShown) {
  OpenLog();
  platform::win::CloseAll();  // the log's file number closed under it
  platform::ui::MessageBoxScript ok;
  ORX_LogMsg(0, "lost", "mdlX", "P");
  // The failed write itself switches the log off, which is why later lines go to boxes instead of
  // failing again.
  EXPECT_FALSE(ORX_LogEnabled());
  // The write failure (error 52) is reported once, then the line itself is shown: both as lines
  // of a closed log.
  const std::string head = "LogMessage (Print in LogFile is not enabled):\r\n\r\n";
  ASSERT_EQ(ok.Shown().size(), 2u);
  EXPECT_EQ(ok.Shown()[0].text.rfind(head + " 52:\r\n", 0), 0u) << ok.Shown()[0].text;
  EXPECT_NE(ok.Shown()[0].text.find("[mdlORX_LogHandler.ORX__PrintLogMsg] "), std::string::npos);
  EXPECT_EQ(ok.Shown()[1].text, head + "lost\r\n\r\n[mdlX.P] ");

  ORX_LogMsg(0, "later", "mdlX", "P");
  ASSERT_EQ(ok.Shown().size(), 3u);
  EXPECT_EQ(ok.Shown()[2].text, head + "later\r\n\r\n[mdlX.P] ");
}

TEST_F(OrxLogTest, TheUsersDecisionIsLoggedAndOtherBoxTypesShowNothing) {
  OpenLog();
  ORX_SetLogMode(1);
  EXPECT_EQ(ORX_MsgToUser(Variant("Sure?"), "mdlX", "P", 1, Variant("T")), answer::kOk);
  // The last argument, 2, is another box type: no box appears and the answer is 0, but the text is
  // still logged, with its origin appended.
  EXPECT_EQ(ORX_MsgToUser(Variant("Hidden"), "mdlX", "P", 1, Variant("T"), Variant::Missing(),
                          Variant::Missing(), 2),
            0);
  EXPECT_EQ(platform::ui::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(Log(),
            "05.01.2026 09:00:00 [NrvSldWorks] mdlX.P :Sure? - User decision=OK\r\n"
            "05.01.2026 09:00:00 [NrvSldWorks] mdlX.P :Hidden  [mdlX.P] \r\n");
}

TEST_F(OrxLogTest, TheLogMovesWithTheOlderLogsOfItsFolder) {
  OpenLog();
  ORX_LogMsg(0, "before", "mdlX", "P");
  // The running log is kept under another file name, so this older file does not overwrite it.
  // After the move the running log has the plain name and the older one becomes (1).
  workspace.WriteFile(std::string(kFolder) + "NrvAddInMgr-ErrLog.txt", "older\r\n");
  // Shares the beginning of the name but is not one of the log's numbered files, so it must stay
  // behind.
  workspace.WriteFile(std::string(kFolder) + "NrvAddInMgr-ErrLog_X.txt", "stays\r\n");
  workspace.MakeFolders("C:\\Work\\");

  // The log is already in this folder, so there is nothing to move and the answer is false.
  EXPECT_FALSE(ORX_EnableNrvErrLogging(kFolder));
  EXPECT_TRUE(ORX_EnableNrvErrLogging("C:\\Work\\"));
  ORX_LogMsg(0, "after", "mdlX", "P");
  ORX_DisableErrLogging();

  EXPECT_EQ(ORX_LogFilePath(), "C:\\Work\\NrvAddInMgr-ErrLog.txt");
  const std::string moved = workspace.ReadFile("C:\\Work\\NrvAddInMgr-ErrLog.txt");
  EXPECT_NE(moved.find(":before"), std::string::npos);
  EXPECT_NE(moved.find(":after"), std::string::npos);
  EXPECT_EQ(workspace.ReadFile("C:\\Work\\NrvAddInMgr-ErrLog(1).txt"), "older\r\n");
  EXPECT_EQ(workspace.ReadFile(std::string(kFolder) + "NrvAddInMgr-ErrLog_X.txt"), "stays\r\n");
  EXPECT_FALSE(nrvsw::FileExists(kLogFile));
}

}  // namespace
}  // namespace nrvaddintest

// The log writer: mode rules, filter, markers, name/value rendering, the three layouts, the kept
// lines, the tracer and print-failure boxes, reopening after each line.
#include <gtest/gtest.h>

#include "foundation/ProcScope.h"
#include "foundation/library_fixture.h"
#include "platform/automation/OleDate.h"
#include "platform/win/Disk.h"

namespace {

using namespace nrvsw;
using nrvtest::Fields;
using nrvtest::kSep;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Drives the log writer through its public calls and compares the resulting file, character for
// character in most cases, with lines built by Fields. A test sets the mode, opens the log, sends
// messages and reads the file back; where no file is open, messages collect in a buffer or end in
// a message box instead. Mode, buffer, open file and the print-disabled flag are state shared
// between the calls, so their order decides what is written. The clock is moved by hand, which
// makes the time stamps exact.
constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";
constexpr const char* kTime = "05.01.2026 09:00:00,045";

class LogWriterTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  // The 45 milliseconds give the stamps a fraction with a leading zero, so kTime also proves that
  // milliseconds are padded to three digits.
  LogWriterTest() {
    workspace_.MakeFolders("C:\\Logs");
    runtime_.Clock().AdvanceMillis(45);
  }
  std::string Log() const { return FileText(kLog); }
};

TEST_F(LogWriterTest, ModeGetsTheFileBitUnlessItAsksForTheTracerBox) {
  // The file bit is 256: 127 becomes 127 + 256 = 383 and 520 becomes 776. 136 contains 128, the
  // tracer box bit, and stays as it is; 0 and 1024 gain nothing either, so a mode without any of
  // the lower bits is not sent to the file by this rule.
  struct Case {
    std::int32_t given, mode;
  } cases[] = {{127, 383}, {136, 136}, {0, 0}, {256, 256}, {1, 257}, {512 + 8, 776}, {1024, 1024}};
  for (const auto& c : cases) {
    App_SetLogMode(c.given);
    EXPECT_EQ(App_GetLogMode(), c.mode) << c.given;
  }
  // The mode is still 1024 from the last case, and condition 0, an error, passes all the same.
  EXPECT_TRUE(App_NeedLog(0));
  App_SetLogMode(8);
  // One shared bit is enough: 24 is 16 + 8 and meets the 8 in the mode, while 32 has no bit in
  // common with it.
  EXPECT_TRUE(App_NeedLog(24));
  EXPECT_FALSE(App_NeedLog(32));
}

// The line break inside the message turns into a field boundary, so "Start" and "next" become two
// fields of one line. The empty last field stands for the separator that closes the line before
// its line break.
TEST_F(LogWriterTest, LayoutZeroIsOnePhysicalLineWithPairs) {
  App_SetLogMode(127);
  OpenLog(kLog);
  const Variant args = NameValueList({{"Doc", "a.sldprt"}, {"Count", 3}});
  App_LogMsg(NrvLogProcEntry, "Start\r\nnext", "mdlTest", "Proc", args);
  EXPECT_EQ(Log(), Fields({"[008]", kTime, "[NrvSWAddIn]", "mdlTest.Proc[begin ->]", "Start",
                           "next", "Doc=\"a.sldprt\"", "Count=3", ""}) +
                       "\r\n");
}

// Here the line break between "a" and "b" survives, and the time stamp is enclosed in # signs. The
// message starts on a line of its own, after the header fields.
TEST_F(LogWriterTest, LayoutOneIsABlockWithTheMessageUnchanged) {
  App_SetLogMode(63 + LogModeLayout1);
  OpenLog(kLog);
  App_LogMsg(NrvLogProcExit, "a\r\nb", "mdlTest", "Proc");
  EXPECT_EQ(Log(), Fields({"[016]", std::string("#") + kTime + "#", "\r\n[NrvSWAddIn]",
                           "mdlTest.Proc[done <--]", "\r\na\r\nb\r\n"}));
}

TEST_F(LogWriterTest, LayoutTwoIndentsTheMessageUnderItsHeader) {
  App_SetLogMode(63 + LogModeLayout2);
  OpenLog(kLog);
  App_LogMsg(NrvLogHiddenMsg, "a\r\nb", "mdlTest", "Proc");
  const std::string header = Fields({"[032]", kTime, "[NrvSWAddIn]", "mdlTest.Proc", "\r\n"});
  // The indent is the full length of the header, and that length includes the two characters of
  // the header's own line break. A change to any header field therefore shifts the continuation
  // lines too.
  EXPECT_EQ(Log(), header + "a" + kSep + "\r\n" + std::string(header.size(), ' ') + "b\r\n");
}

// Mode 0 rejects the entry line, but condition 0 is written in every mode tried here. The empty
// message still leaves its empty field, and the stamp ends at the seconds.
TEST_F(LogWriterTest, ModeZeroWritesOnlyErrorLinesWithoutMilliseconds) {
  App_SetLogMode(0);
  OpenLog(kLog);
  App_LogMsg(NrvLogProcEntry, "entry", "mdlTest", "Proc");
  App_LogMsg(NrvLogErrMsg, "", "mdlTest", "Proc");
  EXPECT_EQ(Log(), Fields({"[000]", "05.01.2026 09:00:00", "[NrvSWAddIn]",
                           "mdlTest.Proc[Error -X-]", ""}) +
                       "\r\n");
}

// Each line reads the clock for itself: milliseconds within one second and into the next, the
// locale's decimal sign changed within a second, and the last second of a day, whose date holds
// to its end.
TEST_F(LogWriterTest, EachLineCarriesItsOwnMoment) {
  using platform::automation::Locale;
  App_SetLogMode(63);
  OpenLog(kLog);
  auto& clock = runtime_.Clock();
  // Writes a line and returns the text expected for it, so it has to be called after the clock or
  // locale has been changed and before the next change.
  const auto line = [&](const std::string& moment) {
    App_LogMsg(NrvLogHiddenMsg, "", "m", "P");
    return Fields({"[032]", moment, "[NrvSWAddIn]", "m.P", ""}) + "\r\n";
  };
  std::string expected = line(kTime);
  clock.AdvanceMillis(900);
  expected += line("05.01.2026 09:00:00,945");
  clock.AdvanceMillis(100);
  expected += line("05.01.2026 09:00:01,045");
  platform::automation::SetCurrentLocale(Locale::English());
  expected += line("05.01.2026 09:00:01.045");
  platform::automation::SetCurrentLocale(Locale::German());
  // From 09:00:01,045 this adds 14 h 59 min 58.655 s, which lands on 23:59:59,700. The German
  // locale is set again first because the remaining stamps expect a comma.
  clock.AdvanceMillis(((14 * 60 + 59) * 60 + 58) * 1000 + 655);
  expected += line("05.01.2026 23:59:59,700");
  // 700 + 300 milliseconds reach midnight exactly, so date and time must roll over together; a
  // date kept from the previous line would show here.
  clock.AdvanceMillis(300);
  expected += line("06.01.2026 00:00:00,000");
  EXPECT_EQ(Log(), expected);
}

// 24 is 8 + 16 and carries both markers.
TEST_F(LogWriterTest, MarkersAndLevelFollowTheCondition) {
  App_SetLogMode(127);
  OpenLog(kLog);
  App_LogMsg(24, "", "m", "P");
  // The 64 leaves no trace in the line: the level reads 008 and only the begin marker appears.
  App_LogMsg(8 + 64, "", "m", "P");
  EXPECT_EQ(Log(), Fields({"[024]", kTime, "[NrvSWAddIn]", "m.P[begin ->][done <--]", ""}) +
                       "\r\n" + Fields({"[008]", kTime, "[NrvSWAddIn]", "m.P[begin ->]", ""}) +
                       "\r\n");
}

// The mode leaves out calls and preparations but admits 32. A line from "NrvAPI" is dropped even
// so, while an error from the same source gets through, in whatever case the source is spelled.
TEST_F(LogWriterTest, SourceFieldAndTheTracerFilter) {
  App_SetLogMode(63 - NrvLogCalls - NrvLogPreps);
  OpenLog(kLog);
  App_LogMsg(32, "dropped", "m", "P", Variant::Missing(), Variant::Missing(), "NrvAPI");
  App_LogMsg(0, "", "m", "P", Variant::Missing(), Variant::Missing(), "nrvapi");
  // This source is written without an arrow field. The next one differs from the application's
  // name only in case and does get the arrow, so that comparison is case-sensitive.
  App_LogMsg(32, "", "m", "P", Variant::Missing(), Variant::Missing(), "NrvSldWorksDLL");
  App_LogMsg(32, "", "m", "P", Variant::Missing(), Variant::Missing(), "nrvswaddin");
  EXPECT_EQ(Log(), Fields({"[000]", kTime, "[NrvSWAddIn] -> [nrvapi]", "m.P[Error -X-]", ""}) +
                       "\r\n" + Fields({"[032]", kTime, "[NrvSWAddIn]", "m.P", ""}) + "\r\n" +
                       Fields({"[032]", kTime, "[NrvSWAddIn] -> [nrvswaddin]", "m.P", ""}) +
                       "\r\n");
}

TEST_F(LogWriterTest, PairRule) {
  // The outer array runs from 1 to 10, and each row is an array of its own that should hold a name
  // and a value.
  SafeArray list(platform::automation::VarType::Variant, {{1, 10}});
  list.Set(1, Variant(SafeArray::Of({"arr", Variant(SafeArray::Of({1}))})));
  list.Set(2, Variant(SafeArray::Of({"empty", Variant()})));
  list.Set(3, Variant(SafeArray::Of({"null", Variant::Null()})));
  list.Set(4, Variant(SafeArray::Of({"text", "say \"hi\""})));
  list.Set(5, Variant(SafeArray::Of({"blank", ""})));
  list.Set(6, Variant(SafeArray::Of({"flag", true})));
  list.Set(7, Variant(SafeArray::Of({"half", 0.5})));
  // Rows 8 to 10 break the pair rule by a numeric name, a missing value and an array as name. They
  // are skipped without an error and leave no blank line in the result.
  list.Set(8, Variant(SafeArray::Of({Variant(7), "name not text"})));
  list.Set(9, Variant(SafeArray::Of({"single element"})));
  list.Set(10, Variant(SafeArray::Of({Variant(SafeArray::Of({"x"})), "array name"})));
  // Quotes inside a text are not doubled, arrays and empty values appear as their type in
  // brackets, and 0.5 takes the decimal comma of the current locale.
  EXPECT_EQ(RenderNameValueList(Variant(list)),
            "arr=[Variant/Array]\r\nempty=[Variant/Empty]\r\nnull=[Variant/Null]\r\n"
            "text=\"say \"hi\"\"\r\nblank=\"\"\r\nflag=True\r\nhalf=0,5\r\n");
  EXPECT_EQ(RenderNameValueList(Variant::Missing()), "");
}

// No file is open at first, so the four lines go to the buffer under mode 127.
TEST_F(LogWriterTest, KeptLinesWaitAndOnlyThoseTheNewModeAdmitsAreWritten) {
  App_SetLogMode(127);
  App_LogMsg(NrvLogProcEntry, "kept entry", "m", "P");
  runtime_.Clock().AdvanceMillis(1000);
  App_LogMsg(NrvLogHiddenMsg, "kept hidden", "m", "P");
  App_LogMsg(NrvLogCalls, "kept call", "m", "P", Variant::Missing(), Variant::Missing(), "NrvAPI");
  App_LogMsg(NrvLogErrMsg, "kept error", "m", "P");
  EXPECT_EQ(App_LogBufferCount(), 4);

  // The filter is applied again when the buffer is written out. Mode 32 admits the hidden message,
  // and the error passes as condition 0; the entry and the call are discarded, which is why the
  // count still falls to 0.
  App_SetLogMode(NrvLogHiddenMsg);
  OpenLog(kLog);
  EXPECT_TRUE(App_PrintMsgFromBuffer());
  EXPECT_EQ(App_LogBufferCount(), 0);
  // Each line keeps the time it was made.
  EXPECT_EQ(Log(),
            Fields({"[032]", "05.01.2026 09:00:01,045", "[NrvSWAddIn]", "m.P", "kept hidden"}) +
                "\r\n" +
                Fields({"[000]", "05.01.2026 09:00:01,045", "[NrvSWAddIn]", "m.P[Error -X-]",
                        "kept error"}) +
                "\r\n");
}

TEST_F(LogWriterTest, KeptLinesGoFirstWhenAFileIsOpenAgain) {
  App_SetLogMode(127);
  App_LogMsg(NrvLogHiddenMsg, "kept", "m", "P");
  OpenLog(kLog);  // opened without writing the kept lines out
  // This message triggers the writing of the kept one, which has to come first so that the file
  // stays in the order of events.
  App_LogMsg(NrvLogHiddenMsg, "new", "m", "P");
  EXPECT_EQ(Log(), Fields({"[032]", kTime, "[NrvSWAddIn]", "m.P", "kept"}) + "\r\n" +
                       Fields({"[032]", kTime, "[NrvSWAddIn]", "m.P", "new"}) + "\r\n");
}

// Cancel in the box removes the tracer bit from the mode, leaving only the entry bit. The second
// entry line is then neither shown nor written, and a single queued answer is enough.
TEST_F(LogWriterTest, TracerBoxShowsLinesAndCancelEndsIt) {
  App_SetLogMode(NrvLogShowInMsgBox + NrvLogProcEntry);
  OpenLog(kLog);
  user_.Answer(vbCancel);
  App_LogMsg(NrvLogProcEntry, "first", "mdlTest", "Proc");
  App_LogMsg(NrvLogProcEntry, "second", "mdlTest", "Proc");
  App_LogMsg(NrvLogErrMsg, "error", "mdlTest", "Proc");
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, std::string(kDescription) + " - Tracer:\r\n\r\nfirst");
  // Text 92 supplies the caption; no text was set for it in this test.
  EXPECT_EQ(user_.Shown()[0].caption, "Text_92");
  EXPECT_EQ(user_.Shown()[0].style, vbOKCancel + vbMsgBoxSetForeground);
  EXPECT_EQ(App_GetLogMode(), NrvLogProcEntry);
  // Entry lines are shown, not written (no file bit); the error line is written.
  EXPECT_EQ(Log(),
            Fields({"[000]", kTime, "[NrvSWAddIn]", "mdlTest.Proc[Error -X-]", "error"}) + "\r\n");
}

TEST_F(LogWriterTest, PrintFailureBoxOnceLoggingIsDisabled) {
  // The table starts at number 81, so the heading and the explanation in the box are texts 81 and
  // 82.
  SetLogText(TextTable(81, {"Protokoll -Mitteilung:",
                            "Das Schreiben in die Protokoll-Datei ist zur Zeit nicht möglich",
                            "Benutzer -Entscheidung:", "OK", "Ja", "Nein", "Abbrechen",
                            "Wiederholen", "Ignorieren"}),
             81);
  SetLogPrintDisabled(true);
  user_.Answer(vbCancel);
  App_LogMsg(NrvLogErrMsg, "boom", "M", "P");
  // After Cancel on the first box, this message brings up no second one. Neither message is kept
  // for later, as the buffer count shows.
  App_LogMsg(NrvLogErrMsg, "again", "M", "P");
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text,
            "Protokoll -Mitteilung:(Das Schreiben in die Protokoll-Datei ist zur Zeit nicht "
            "möglich):\r\n\r\nboom\r\n\r\n[M.P[Error -X-]; LogCondition=0]");
  EXPECT_EQ(App_LogBufferCount(), 0);
}

TEST_F(LogWriterTest, ReopenAfterEachLineAndAFailedReopen) {
  App_SetLogMode(127);
  OpenLog(kLog);
  App_LogMsg(NrvLogHiddenMsg, "one", "m", "P");
  EXPECT_TRUE(ErrLogOpen());
  EXPECT_FALSE(LogPrintDisabled());
  // The log turns read-only: the line still goes into the open file, the reopen fails.
  platform::win::TheDisk().SetAttributes(kLog, platform::win::attr::kReadOnly);
  // The file is closed and opened again after each line. The handle opened earlier still takes
  // "two", and only the reopening afterwards meets the read-only attribute, which leaves the log
  // closed and printing disabled.
  App_LogMsg(NrvLogHiddenMsg, "two", "m", "P");
  EXPECT_FALSE(ErrLogOpen());
  EXPECT_TRUE(LogPrintDisabled());
  user_.Answer(vbCancel);
  // With printing disabled the line is neither written nor put in the buffer, so it is gone once
  // the box is answered.
  App_LogMsg(NrvLogHiddenMsg, "dropped", "m", "P");
  EXPECT_EQ(App_LogBufferCount(), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("two"), std::string::npos);
  EXPECT_EQ(log.find("dropped"), std::string::npos);
}

TEST_F(LogWriterTest, AFailingWriteIsReportedWithoutRecursion) {
  App_SetLogMode(127);
  OpenLog(kLog);
  platform::win::Close(ErrLogFileNo());  // closed from outside: every write fails
  // The failure comes back as the return value. Err must be clear afterwards, so that a failed log
  // line leaves no error behind for the caller.
  EXPECT_FALSE(App_PrintLogMsg(NrvLogHiddenMsg, "lost", "m", "P", ""));
  EXPECT_EQ(Err().Number(), 0);
}

}  // namespace

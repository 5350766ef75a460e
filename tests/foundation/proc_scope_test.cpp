// The procedure scope: entry and exit lines, the error branch's report, errors passing through.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/ProcScope.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
using nrvtest::Fields;
using platform::automation::Variant;

constexpr const char* kTime = "05.01.2026 09:00:00,000";

class ProcScopeTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  ProcScopeTest() {
    App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
    workspace_.MakeFolders("C:\\Logs");
    OpenLog("C:\\Logs\\log.txt");
  }
  std::string Log() const { return FileText("C:\\Logs\\log.txt"); }
};

bool Succeeds(const std::string& doc) {
  ProcScope scope("mdlTest", "Succeeds", {{"Doc", doc}, {"Count", 2}});
  try {
    scope.Var("Success", true);
    return true;
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

bool FailsAndReports(const std::string& doc) {
  ProcScope scope("mdlTest", "FailsAndReports", {{"Doc", doc}});
  try {
    scope.Var("Step", 1);
    platform::automation::Raise(53);
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

void PassesTheErrorOn() {
  ProcScope scope("mdlTest", "PassesTheErrorOn");
  platform::automation::Raise(5);
}

TEST_F(ProcScopeTest, EntryShowsTheArgumentsAndExitTheVariables) {
  EXPECT_TRUE(Succeeds("a.sldprt"));
  EXPECT_EQ(Log(), Fields({"[008]", kTime, "[NrvSWAddIn]", "mdlTest.Succeeds[begin ->]",
                           "Doc=\"a.sldprt\"", "Count=2"}) +
                       "\r\n" +
                       Fields({"[016]", kTime, "[NrvSWAddIn]", "mdlTest.Succeeds[done <--]",
                               "Success=True"}) +
                       "\r\n");
}

TEST_F(ProcScopeTest, ErrorBranchReportsWithBothListsAndStillWritesTheExitLine) {
  EXPECT_FALSE(FailsAndReports("x"));
  EXPECT_EQ(Err().Number(), 0);
  const std::string log = Log();
  // No texts loaded: the file-error line and the label before the number are empty.
  EXPECT_NE(
      log.find(Fields({"mdlTest.FailsAndReports[Error -X-]", "", " 53:", "'File not found'",
                       "(mdlAppErrorHandler.CentralErrorHandler)", "Doc=\"x\"", "", "Step=1", ""}) +
               "\r\n"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("mdlTest.FailsAndReports[done <--]" + nrvtest::kSep + "Step=1\r\n"),
            std::string::npos);
}

TEST_F(ProcScopeTest, AnErrorPassingThroughSkipsTheExitLine) {
  EXPECT_THROW(PassesTheErrorOn(), platform::automation::RuntimeError);
  EXPECT_NE(Log().find("PassesTheErrorOn[begin ->]"), std::string::npos);
  EXPECT_EQ(Log().find("PassesTheErrorOn[done <--]"), std::string::npos);
}

// An object without a default member has no text form (error 438 when converted).
bool TakesAnObject() {
  ProcScope scope("mdlTest", "TakesAnObject",
                  {{"Doc", Variant(std::make_shared<platform::automation::Dispatch>())}});
  scope.Var("Done", true);
  return true;
}

TEST_F(ProcScopeTest, AValueWithoutTextFormNeverFailsTheProcedure) {
  App_SetLogMode(0);
  EXPECT_TRUE(TakesAnObject());
  EXPECT_EQ(Log(), "");  // nothing rendered for lines the mode rejects

  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  EXPECT_TRUE(TakesAnObject());
  EXPECT_EQ(Err().Number(), 0);
  const std::string log = Log();
  // The entry line is lost and reported as a failure of the log writer; the exit line stands.
  EXPECT_EQ(log.find("TakesAnObject[begin ->]"), std::string::npos) << log;
  EXPECT_NE(log.find("mdlAppLogHandler.App_LogMsg[Error -X-]" + nrvtest::kSep + " 438:"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("mdlTest.TakesAnObject[done <--]" + nrvtest::kSep + "Done=True\r\n"),
            std::string::npos);
}

// The application's log, as any channel, takes the exit line by its mode at exit: a procedure
// that turns exit lines on or off has it take effect at its own exit.
TEST_F(ProcScopeTest, TheApplicationsModeAtExitDecidesTheExitLine) {
  App_SetLogMode(0);
  {
    ProcScope scope("mdlTest", "TurnsOn", {{"Doc", "a"}});
    App_SetLogMode(NrvLogProcExit);
  }
  {
    ProcScope scope("mdlTest", "TurnsOff", {{"Doc", "b"}});
    App_SetLogMode(0);
  }
  const std::string log = Log();
  EXPECT_EQ(log.find("TurnsOn[begin ->]"), std::string::npos) << log;
  EXPECT_NE(log.find("mdlTest.TurnsOn[done <--]"), std::string::npos) << log;
  EXPECT_EQ(log.find("TurnsOff"), std::string::npos) << log;
}

bool NamesAPath(const std::string& path) {
  ProcScope scope("mdlTest", "NamesAPath", {{"Path", path}}, ScopeLines::EntryAndExit,
                  AppLogChannel(), ValueQuotes::Bare);
  return true;
}

TEST_F(ProcScopeTest, BareValuesStandWithoutQuotes) {
  NamesAPath("C:\\a b");
  EXPECT_NE(Log().find("NamesAPath[begin ->]" + nrvtest::kSep + "Path=C:\\a b\r\n"),
            std::string::npos)
      << Log();
}

// A channel that keeps what reaches it, with a mode of its own that admits entry and exit lines.
struct Captured {
  std::int32_t mode = NrvLogProcEntry + NrvLogProcExit;
  std::vector<std::string> lines;
  std::vector<std::string> reports;
};
Captured& Capture() {
  static Captured captured;
  return captured;
}
void CaptureLine(std::int32_t condition, const LogText& msg, const std::string& module,
                 const std::string& proc) {
  Capture().lines.push_back(std::to_string(condition) + " " + module + "." + proc + " " +
                            msg.Make());
}
void CaptureReport(const std::string& module, const std::string& proc, const Variant& args,
                   const Variant& vars) {
  Capture().reports.push_back(module + "." + proc + " " + RenderNameValueList(args) + "|" +
                              RenderNameValueList(vars));
}
const LogChannel& CaptureChannel() {
  static const LogChannel channel{&CaptureLine, &CaptureReport, &Capture().mode};
  return channel;
}

class ScopeValuesTest : public ProcScopeTest {
 protected:
  ScopeValuesTest() { Capture() = Captured(); }
};

// The scope copies each value as it stands; its lines and its report show every kind of value as
// the log renders the value itself, texts of any length and bytes included.
TEST_F(ScopeValuesTest, EveryKindOfValueReachesTheLinesAndTheReportUnchanged) {
  using platform::automation::SafeArray;
  const std::string longText = std::string(300, 'x') + "ÄÖÜäöüß";
  const Variant values[] = {Variant(),
                            Variant::Null(),
                            Variant(true),
                            Variant::Integer(-7),
                            Variant::Long(42),
                            Variant::Single(1.5f),
                            Variant(2.25),
                            Variant::CurrencyFromScaled(123456),
                            Variant::Date(46027.375),
                            Variant(platform::automation::ErrorValue{5}),
                            Variant::Byte(200),
                            Variant("Größe \"DN 50\""),
                            Variant(longText),
                            Variant("a\xFF"
                                    "b\xC3"),
                            Variant(""),
                            Variant(SafeArray::Of({Variant(1), Variant("x")})),
                            Variant::Missing(),
                            Variant(platform::automation::CDec(Variant("12345678901234567890")))};
  for (const Variant& value : values) {
    Capture() = Captured();
    {
      ProcScope scope("mdlTest", "Kinds", {{"V", value}}, ScopeLines::EntryAndExit,
                      CaptureChannel());
      scope.Var("W", value);
      try {
        platform::automation::Raise(5);
      } catch (...) {
        scope.ReportError();
      }
    }
    const std::string rendered = RenderNameValue("V", value);
    ASSERT_EQ(Capture().lines.size(), 2u);
    EXPECT_EQ(Capture().lines[0], "8 mdlTest.Kinds " + rendered);
    EXPECT_EQ(Capture().lines[1], "16 mdlTest.Kinds " + RenderNameValue("W", value));
    ASSERT_EQ(Capture().reports.size(), 1u);
    EXPECT_EQ(Capture().reports[0],
              "mdlTest.Kinds " + rendered + "\r\n|" + RenderNameValue("W", value) + "\r\n");
  }
}

// Typed values as the braced list gives them, against the Variants they stood for before.
TEST_F(ScopeValuesTest, TypedValuesBecomeTheVariantsTheyConvertTo) {
  const std::string path = "C:\\Büro\\Welle-0815.sldprt";
  const char* text = "Maß=42";
  const std::int16_t small = -3;
  enum Plain { kFirst, kSecond };
  {
    ProcScope scope("mdlTest", "Typed",
                    {{"Path", path},
                     {"Text", text},
                     {"Small", small},
                     {"Flag", false},
                     {"Ratio", 0.5f},
                     {"Enum", kSecond},
                     {"View", std::string_view("äö")},
                     {"Temp", path + "\\x"}},
                    ScopeLines::EntryAndExit, CaptureChannel());
  }
  EXPECT_EQ(Capture().lines.at(0),
            "8 mdlTest.Typed " + NameValueLines({{"Path", Variant(path)},
                                                 {"Text", Variant(text)},
                                                 {"Small", Variant(int{small})},
                                                 {"Flag", Variant(false)},
                                                 {"Ratio", Variant(0.5)},
                                                 {"Enum", Variant(1)},
                                                 {"View", Variant("äö")},
                                                 {"Temp", Variant(path + "\\x")}}));
}

// The report shows the arguments as they were when the procedure started, unless the procedure
// says they changed; variables keep their first place when set again; many long values overflow
// the scope's own buffer without losing one.
TEST_F(ScopeValuesTest, ReportShowsTheValuesAtTheStartAndWhatTheProcedureSet) {
  std::string doc = "Welle.sldprt";
  NameValues many;
  for (int i = 0; i < 12; ++i)
    many.emplace_back("N" + std::to_string(i), Variant(std::string(40 + i, 'a' + i)));
  {
    ProcScope scope("mdlTest", "Changes", many, ScopeLines::None, CaptureChannel());
    ProcScope inner("mdlTest", "Inner", {{"Doc", doc}}, ScopeLines::None, CaptureChannel());
    doc = "Träger.sldprt";
    inner.Var("A", 1);
    inner.Var("B", "zwei");
    inner.Var("A", "eins");
    try {
      platform::automation::Raise(5);
    } catch (...) {
      inner.ReportError();
      inner.Arg("Doc", doc);
      inner.ReportError(ReportLists::Without);
      inner.ReportErrorAs("Other");
      scope.ReportError();
    }
  }
  ASSERT_EQ(Capture().reports.size(), 4u);
  EXPECT_EQ(Capture().reports[0],
            "mdlTest.Inner Doc=\"Welle.sldprt\"\r\n|A=\"eins\"\r\nB=\"zwei\"\r\n");
  EXPECT_EQ(Capture().reports[1], "mdlTest.Inner |");
  EXPECT_EQ(Capture().reports[2],
            "mdlTest.Other Doc=\"Träger.sldprt\"\r\n|A=\"eins\"\r\nB=\"zwei\"\r\n");
  std::string expected = "mdlTest.Changes ";
  for (const auto& [name, value] : many) expected += RenderNameValue(name, value) + "\r\n";
  EXPECT_EQ(Capture().reports[3], expected + "|");
  EXPECT_TRUE(Capture().lines.empty());
}

// A mode that rejects the lines leaves the channel's log untouched; a mode set during the
// procedure counts at its return.
TEST_F(ScopeValuesTest, TheChannelsModeDecidesEachLineWhenItIsDue) {
  Capture().mode = 0;
  {
    ProcScope scope("mdlTest", "Quiet", {{"Doc", "a"}}, ScopeLines::EntryAndExit, CaptureChannel());
    scope.Var("Done", true);
    Capture().mode = NrvLogProcExit;
  }
  ASSERT_EQ(Capture().lines.size(), 1u);
  EXPECT_EQ(Capture().lines[0], "16 mdlTest.Quiet Done=True");
}

// Names and texts reach the lines and the report as they stood at entry, wherever the caller kept
// them: temporaries, a buffer written again, values beyond the scope's own buffer and slots, and
// texts beside Variants that the scope copies as well.
TEST_F(ScopeValuesTest, NamesAndValuesAreTheScopesOwnCopies) {
  const std::string longText = std::string(250, 'y') + "Maß";
  char procName[16] = "Buffered";
  std::string doc = "Welle.sldprt";
  {
    ProcScope scope(std::string("mdl") + "Temp", procName,
                    {{std::string("Na") + "me", doc},
                     {"Long", longText},
                     {"V", Variant("Träger")},
                     {"After", std::string("nach dem Variant")},
                     {"N", 7},
                     {"Obj", Variant(platform::automation::SafeArray::Of({Variant(1)}))},
                     {"Eight", 8},
                     {"Nine", std::string("neun")},
                     {"Last", "ü"}},
                    ScopeLines::EntryAndExit, CaptureChannel());
    std::strcpy(procName, "Changed");
    doc = "Geändert.sldprt";
    try {
      platform::automation::Raise(5);
    } catch (...) {
      scope.ReportError();
    }
  }
  const NameValues entry = {{"Name", Variant("Welle.sldprt")},
                            {"Long", Variant(longText)},
                            {"V", Variant("Träger")},
                            {"After", Variant("nach dem Variant")},
                            {"N", Variant(7)},
                            {"Obj", Variant(platform::automation::SafeArray::Of({Variant(1)}))},
                            {"Eight", Variant(8)},
                            {"Nine", Variant("neun")},
                            {"Last", Variant("ü")}};
  ASSERT_EQ(Capture().lines.size(), 2u);
  EXPECT_EQ(Capture().lines[0], "8 mdlTemp.Buffered " + NameValueLines(entry));
  EXPECT_EQ(Capture().lines[1], "16 mdlTemp.Buffered ");
  ASSERT_EQ(Capture().reports.size(), 1u);
  EXPECT_EQ(Capture().reports[0], "mdlTemp.Buffered " + NameValueLines(entry) + "\r\n|");
}

// A variable set again keeps a copy of its new text (here a temporary of the caller's) whether
// the old one or the new one lies beyond the scope's own buffer.
TEST_F(ScopeValuesTest, AVariableSetAgainShowsItsLastText) {
  const std::string longText = std::string(200, 'z') + "Ende";
  const std::vector<std::vector<std::string>> sequences = {
      {longText, "kurz"}, {"kurz", longText}, {longText, "kurz", longText + "ß"}};
  for (const auto& texts : sequences) {
    Capture() = Captured();
    {
      ProcScope scope("mdlTest", "Again", {}, ScopeLines::ExitOnly, CaptureChannel());
      for (const std::string& text : texts) scope.Var("T", std::string(text));
      scope.Var("After", "danach");
    }
    ASSERT_EQ(Capture().lines.size(), 1u);
    EXPECT_EQ(Capture().lines[0],
              "16 mdlTest.Again " +
                  NameValueLines({{"T", Variant(texts.back())}, {"After", Variant("danach")}}));
  }
}

// Module and procedure names that are the caller's temporaries, and texts beside them, stay whole
// wherever the scope's own buffer ends: lengths around its end, for the arguments and variables.
TEST_F(ScopeValuesTest, TemporaryNamesAndTextsAroundTheBuffersEnd) {
  for (std::size_t moduleLength = 176; moduleLength <= 194; ++moduleLength) {
    for (std::size_t textLength = 0; textLength <= 12; ++textLength) {
      Capture() = Captured();
      const std::string module = std::string(moduleLength, 'm') + "ä";
      const std::string text = std::string(textLength, 't');
      const std::string var = "ö" + std::string(textLength, 'v');
      {
        ProcScope scope(std::string(module), std::string("P"), {{"T", std::string(text)}, {"N", 5}},
                        ScopeLines::EntryAndExit, CaptureChannel());
        scope.Var("V", std::string(var));
      }
      const std::string where = module + "." + "P ";
      ASSERT_EQ(Capture().lines.size(), 2u);
      EXPECT_EQ(Capture().lines[0],
                "8 " + where + NameValueLines({{"T", Variant(text)}, {"N", Variant(5)}}))
          << moduleLength << " " << textLength;
      EXPECT_EQ(Capture().lines[1], "16 " + where + NameValueLines({{"V", Variant(var)}}))
          << moduleLength << " " << textLength;
    }
  }
}

// Names of any length reach the lines and the report whole, and a variable set again under such
// a name keeps its place: lengths around the scope's short form of a name's length.
TEST_F(ScopeValuesTest, NamesOfAnyLengthStayWhole) {
  for (const std::size_t length : {std::size_t{65534}, std::size_t{65535}, std::size_t{70000}}) {
    Capture() = Captured();
    const std::string argName(length, 'a');
    const std::string varName = std::string(length - 1, 'v') + "ß";
    {
      ProcScope scope("mdlTest", "Names", {{argName, 1}, {"Short", 2}}, ScopeLines::EntryAndExit,
                      CaptureChannel());
      scope.Var(varName, "erst");
      scope.Var("Next", 3);
      scope.Var(varName, "dann");
      try {
        platform::automation::Raise(5);
      } catch (...) {
        scope.ReportError();
      }
    }
    const NameValues args = {{argName, Variant(1)}, {"Short", Variant(2)}};
    const NameValues vars = {{varName, Variant("dann")}, {"Next", Variant(3)}};
    ASSERT_EQ(Capture().lines.size(), 2u) << length;
    EXPECT_EQ(Capture().lines[0], "8 mdlTest.Names " + NameValueLines(args)) << length;
    EXPECT_EQ(Capture().lines[1], "16 mdlTest.Names " + NameValueLines(vars)) << length;
    ASSERT_EQ(Capture().reports.size(), 1u);
    EXPECT_EQ(Capture().reports[0],
              "mdlTest.Names " + NameValueLines(args) + "\r\n|" + NameValueLines(vars) + "\r\n")
        << length;
  }
}

// A procedure that a clean-up runs while an error passes through its caller returns as any other
// and writes its exit line; one that passes on an error of its own, meanwhile, writes none.
void Quiet(const char* proc) {
  ProcScope scope("mdlTest", proc, {}, ScopeLines::EntryAndExit, CaptureChannel());
}
void PassesOn() {
  ProcScope scope("mdlTest", "PassesOn", {}, ScopeLines::EntryAndExit, CaptureChannel());
  platform::automation::Raise(5);
}
struct CleanUp {
  ~CleanUp() {
    Quiet("InCleanUp");
    try {
      PassesOn();
    } catch (...) {
    }
  }
};

TEST_F(ScopeValuesTest, ExitLinesWhileAnErrorPassesThrough) {
  try {
    CleanUp cleanUp;
    platform::automation::Raise(9);
  } catch (...) {
  }
  EXPECT_EQ(Capture().lines,
            (std::vector<std::string>{"8 mdlTest.InCleanUp ", "16 mdlTest.InCleanUp ",
                                      "8 mdlTest.PassesOn "}));
}

TEST_F(ProcScopeTest, ResumeNextSetsErrAndGoesOn) {
  EXPECT_FALSE(ResumeNext([] { platform::automation::Raise(9); }));
  EXPECT_EQ(Err().Number(), 9);
  EXPECT_TRUE(ResumeNext([] {}));
}

}  // namespace

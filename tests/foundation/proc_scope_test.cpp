// The procedure scope: entry and exit lines, the error branch's report, errors passing through.
#include <gtest/gtest.h>

#include "foundation/ProcScope.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Dispatch.h"

namespace {

using namespace nrvsw;
using platform::automation::Variant;
using nrvtest::Fields;

constexpr const char* kTime = "05.01.2026 09:00:00,000";

class ProcScopeTest : public nrvtest::LibraryTest {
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
  EXPECT_NE(log.find(Fields({"mdlTest.FailsAndReports[Error -X-]", "", " 53:", "'File not found'",
                             "(mdlAppErrorHandler.CentralErrorHandler)", "Doc=\"x\"", "",
                             "Step=1", ""}) +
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

TEST_F(ProcScopeTest, ResumeNextSetsErrAndGoesOn) {
  EXPECT_FALSE(ResumeNext([] { platform::automation::Raise(9); }));
  EXPECT_EQ(Err().Number(), 9);
  EXPECT_TRUE(ResumeNext([] {}));
}

}  // namespace

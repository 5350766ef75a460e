// The log writer when its file is closed under the open log: each lost line is reported once, the
// report of a write failure does not recurse, and the writer goes on once a file is open again.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"

namespace {

using namespace nrvsw;

constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";

class LogWriteFailureTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  LogWriteFailureTest() {
    workspace_.MakeFolders("C:\\Logs");
    ThisApp = std::make_shared<clsApp>();
  }
};

TEST_F(LogWriteFailureTest, AFileClosedUnderTheLogCostsTheLineAndOneReportEach) {
  App_SetLogMode(0);
  OpenLog(kLog);
  platform::win::CloseAll();
  App_LogMsg(NrvLogErrMsg, "lost", "mdlTest", "Proc");
  // The file error (52) shows its critical box once; its own line cannot be written either.
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].style & vbCritical, vbCritical);
  App_LogMsg(NrvLogErrMsg, "lost too", "mdlTest", "Proc");
  EXPECT_EQ(user_.Shown().size(), 2u);

  OpenLog(kLog);
  App_LogMsg(NrvLogErrMsg, "written", "mdlTest", "Proc");
  const std::string log = FileText(kLog);
  EXPECT_EQ(log.find("lost"), std::string::npos);
  EXPECT_NE(log.find("written"), std::string::npos);
}

}  // namespace

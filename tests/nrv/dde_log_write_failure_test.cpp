// A line of the DDE log on its way through the tracer into the application's log while the log's
// file number is closed under it: the lost line is reported once and the DDE log goes on.
#include <gtest/gtest.h>

#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "dde/clsDdeEventListener.h"
#include "dde/mdlDDE_state.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/mdlAppErrorHandler.h"
#include "nrv/nrv_fixture.h"
#include "platform/automation/Unicode.h"
#include "platform/win/NumberedFiles.h"
#include "support/temp_workspace.h"

namespace nrvtest {
namespace {

using namespace nrvsw;

constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";

class DdeLogWriteFailureTest : public NrvLayerTest {
 protected:
  void OpenLog() {
    detail::ErrorHandler().ErrLogFileName = kLog;
    ASSERT_TRUE(EnableErrLogging(kLog));
    SetErrLogOpen(true);
  }
  std::string Log() const {
    return platform::automation::FromWindows1252(workspace.ReadFile(kLog));
  }

  TempWorkspace workspace;
};

TEST_F(DdeLogWriteFailureTest, ALineLostToAClosedFileIsReportedOnceAndTheDdeLogGoesOn) {
  workspace.MakeFolders("C:\\Logs");
  ThisApp->SetUnattendedApp(false);  // a user who sees the file error's box
  Connection();
  Listen();
  App_SetLogMode(NrvLogCalls | LogModeWriteFile);  // the tracer's lines need bit 2 or 4
  std::int32_t mode = NrvLogCalls | NrvLogRaiseEvent;
  connection->SetLogMode(mode);
  const auto dde = clsDDE::New();
  const auto ddeListener = std::make_shared<clsDdeEventListener>();
  ddeListener->SetEventSink(dde);
  DDE_SetLogMode(DdeLogExecutes);
  OpenLog();
  DDE_LogMsg(DdeLogExecutes, "first", "mdlDDE", "DDE_Execute");
  ASSERT_NE(Log().find("first"), std::string::npos);

  platform::win::CloseAll();
  DDE_LogMsg(DdeLogExecutes, "lost", "mdlDDE", "DDE_Execute");
  // The file error (52) shows its critical box once; its own line cannot be written either.
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].style & vbCritical, vbCritical);
  DDE_LogMsg(DdeLogExecutes, "lost too", "mdlDDE", "DDE_Execute");
  EXPECT_EQ(user.Shown().size(), 2u);

  OpenLog();
  DDE_LogMsg(DdeLogExecutes, "written", "mdlDDE", "DDE_Execute");
  EXPECT_EQ(Log().find("lost"), std::string::npos);
  EXPECT_NE(Log().find("written"), std::string::npos);
  ddeListener->SetEventSink(nullptr);
  dde->SetDDE(nullptr);
  detail::ResetDdeState();
  platform::win::CloseAll();
}

}  // namespace
}  // namespace nrvtest

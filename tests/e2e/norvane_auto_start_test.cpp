// Norvane drives the call class with SolidWorks' creation by ProgID switched off and its automatic
// start on: the hidden process viewer starts the configured program, NrvSldWorks waits on the
// virtual clock until the add-in inside SolidWorks reports itself connected, then the start-up
// add-ins are handled once (the add-in SolidWorks loaded itself gets Norvane's callback and is
// woken up) and the functions run inside SolidWorks.
#include <gtest/gtest.h>

#include <string>

#include "e2e/norvane_configured_run_fixture.h"

namespace {

class NorvaneAutoStartRun : public nrvtest::NorvaneConfiguredRunTest {
 protected:
  NorvaneAutoStartRun() { LogEntriesAndExits(); }
};

TEST_F(NorvaneAutoStartRun, TheViewerStartsSolidWorksAndTheAddInsNotificationEndsTheWait) {
  const std::string call = kCallClass;
  int code = 0;
  const std::string text =
      Run(call + "LOADOXAADDIN\n" + call + "ORXDOPEN C:\\Work\\Example\\Plate.sldprt 0\n" + call +
              "ORXDOPEN C:\\Work\\Example\\Frame.sldasm 0\n" + call + "ORXDESTROY\n",
          code);
  ASSERT_EQ(code, 0) << text;

  // The first function that needs SolidWorks starts it from its program, once; it runs inside it.
  const std::string open = Section(text, call + "ORXDOPEN C:\\Work\\Example\\Plate.sldprt 0");
  EXPECT_NE(open.find("SolidWorks started (process 1008)\n"), std::string::npos) << open;
  EXPECT_EQ(Count(text, "SolidWorks started"), 1u) << text;
  EXPECT_NE(open.find("file new: C:\\Work\\Example\\~$Plate.sldprt\n"), std::string::npos) << open;
  EXPECT_NE(open.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << open;
  const std::string next = Section(text, call + "ORXDOPEN C:\\Work\\Example\\Frame.sldasm 0");
  EXPECT_NE(next.find("file new: C:\\Work\\Example\\~$Frame.sldasm\n"), std::string::npos) << next;
  EXPECT_NE(next.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << next;
  EXPECT_EQ(text.substr(0, text.find("== " + call + "ORXDESTROY")).find("message "),
            std::string::npos)
      << text;

  const std::string log = DiskText("C:\\Work\\Logs\\NrvSW-ErrLog.txt");
  // The started SolidWorks is found by the hidden viewer's search.
  EXPECT_NE(log.find(LogLine(
                "016", "09:00:00,000",
                "mdlswSession.SW_Open[done <--]\nSuccess=True\nWaitBeforeGetObjectSuccess=0 ms\n"
                "MaxWaitTime=600000 ms\nLoopUntilValidObject=True\nSessionStartedByApp=True")),
            std::string::npos);
  // SolidWorks loads the add-in when it has finished starting (5 s); the add-in reports itself
  // 100 ms after its connection, and the next 500 ms step of the wait ends it.
  EXPECT_NE(log.find(LogLine("008", "09:00:05,100",
                             "clsSldWorks4EDM.AddInCallbacks_AddInConnectedNotify[begin ->]\n")),
            std::string::npos);
  EXPECT_NE(
      log.find(LogLine("016", "09:00:05,500",
                       "mdlswSession.SW_OpenSession[done <--]\nSuccess=True\nWaitElapsed=5500 ms\n"
                       "WaitInterval=500 ms\nMaxWaitTime=600000 ms\nAddInConnected=True\n"
                       "SessionStartedByApp=True")),
      std::string::npos);
  // The start-up add-ins are handled once: the add-in that SolidWorks loaded gets Norvane's
  // callback and is woken up; no add-in is loaded a second time.
  EXPECT_EQ(Count(log, "mdlAppGlobals.AppCAD_LoadStartUpAddIns[begin ->]"), 1u);
  EXPECT_NE(log.find(LogLine("048", "09:00:05,100",
                             "mdlswSession.SW_WakeUpAddIn[done <--]\nAddInDLL=\"NrvSWAddIn\"\n"
                             "CallbackFnName=\"MenuItem99\"\nCallbackFnReturn=\"0\"")),
            std::string::npos);
  const std::string addInLog = DiskText("C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_EQ(Count(addInLog, std::string("clsSW4NRV.SwAddin_ConnectToSW") + '\0' +
                                "Application will take over"),
            1u);
  EXPECT_TRUE(Complete(log));
}

}  // namespace

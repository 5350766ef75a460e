// Norvane's call meets a SolidWorks that stops answering in the middle of it: NrvSldWorks tells
// the user twice, ends the hung process, makes a new session object, and the next call starts
// SolidWorks again and succeeds.
#include <gtest/gtest.h>

#include <string>

#include "e2e/norvane_run_fixture.h"

namespace {

using NorvaneLostServerRun = nrvtest::NorvaneRunTest;

TEST_F(NorvaneLostServerRun, TheHungProcessIsEndedAndTheNextCallStartsSolidWorksAgain) {
  const std::string call = kCallClass;
  int code = 0;
  const std::string text =
      RunFromNorvane(call + "LOADOXAADDIN\n" + call +
                         "ORXDOPEN C:\\Work\\Example\\Plate.sldprt 0\n"
                         "sw hang LoadFile4\n" +
                         call + "LOADFILE C:\\Work\\Example\\Plate.sldprt\n" + call +
                         "ORXDOPEN C:\\Work\\Example\\Frame.sldasm 0\n" + call + "ORXDESTROY\n",
                     code);
  ASSERT_EQ(code, 1) << text;  // the call that lost its server answers -1 (below)
  const std::string open = Section(text, call + "ORXDOPEN C:\\Work\\Example\\Plate.sldprt 0");
  ASSERT_NE(open.find("SolidWorks started (process 1008)\n"), std::string::npos) << open;

  // SolidWorks hangs inside the call's LoadFile4 (NrvSldWorks loads the file itself): first the
  // two messages, then the process ends.
  const std::string lost = Section(text, call + "LOADFILE C:\\Work\\Example\\Plate.sldprt");
  const auto firstBox = lost.find(
      "message \"NORVANE-Anbindung\" -> OK\n"
      "SolidWorks antwortet nicht mehr.\r\n\r\n"
      "Der SolidWorks-Prozess wird jetzt beendet: PID=1008\n");
  const auto secondBox = lost.find(
      "message \"NORVANE-Anbindung\" -> OK\nDer SolidWorks-Prozess wurde beendet. PID=1008\n");
  const auto ended = lost.find("SolidWorks ended (process 1008)\n");
  ASSERT_NE(firstBox, std::string::npos) << lost;
  ASSERT_NE(secondBox, std::string::npos) << lost;
  EXPECT_LT(firstBox, secondBox);
  EXPECT_LT(secondBox, ended);
  EXPECT_NE(lost.find("Run answered -1, OxaCallReturn=-1\n"), std::string::npos) << lost;

  // The new session object finds no SolidWorks: the next call creates one and opens the assembly.
  const std::string again = Section(text, call + "ORXDOPEN C:\\Work\\Example\\Frame.sldasm 0");
  EXPECT_NE(again.find("SolidWorks started (process 1016)\n"), std::string::npos) << again;
  EXPECT_NE(again.find("file new: C:\\Work\\Example\\~$Frame.sldasm\n"), std::string::npos)
      << again;
  EXPECT_NE(again.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << again;
  EXPECT_EQ(again.find("message "), std::string::npos) << again;
  EXPECT_TRUE(Complete(DiskText("C:\\Work\\Logs\\NrvSW-ErrLog.txt")));
}

}  // namespace

// Norvane as a job server drives the call class with SolidWorks' automatic start: no box is shown;
// after each outermost call the Norvane-side library is unloaded (with SolidWorks, which a job
// server does not keep), so that the call class Norvane keeps answers -1 from then on, unless
// "NoUnloadOxaAddIn" keeps it loaded; two SolidWorks processes are both ended and that call opens
// nothing, and the next call starts SolidWorks.
#include <gtest/gtest.h>

#include <string>

#include "e2e/norvane_configured_run_fixture.h"

namespace {

class NorvaneJobServerRun : public nrvtest::NorvaneConfiguredRunTest {
 protected:
  NorvaneJobServerRun() { SetNorvaneValue("Jobserver=0", "Jobserver=1"); }

  static constexpr const char* kOpenPlate = "ORXDOPEN C:\\Work\\Example\\Plate.sldprt 0";
  static constexpr const char* kOpenFrame = "ORXDOPEN C:\\Work\\Example\\Frame.sldasm 0";
};

TEST_F(NorvaneJobServerRun, EachOutermostCallUnloadsTheLibraryWithSolidWorks) {
  const std::string call = kCallClass;
  int code = 0;
  const std::string text = Run(call + kOpenPlate + "\n" + call + kOpenFrame + "\n", code);
  ASSERT_EQ(code, 1) << text;  // the second call answers -1 (below)

  // The call starts SolidWorks, opens the part inside it, and at its end the library stops and
  // SolidWorks ends with it.
  const std::string open = Section(text, call + kOpenPlate);
  EXPECT_NE(open.find("SolidWorks started (process 1008)\nSolidWorks ended (process 1008)\n"),
            std::string::npos)
      << open;
  EXPECT_NE(open.find("record 1005 CHANGE_USER:  -> mueller\n"), std::string::npos) << open;
  EXPECT_NE(open.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << open;
  const std::string log = DiskText("C:\\Work\\Logs\\NrvSW-ErrLog.txt");
  EXPECT_TRUE(Complete(log)) << log.substr(log.size() - 300);

  // The call class that Norvane kept belongs to the unloaded library: it answers -1 and starts
  // nothing.
  const std::string next = Section(text, call + kOpenFrame);
  EXPECT_NE(next.find("Run answered -1, OxaCallReturn=-1\n"), std::string::npos) << next;
  EXPECT_EQ(Count(text, "SolidWorks started"), 1u) << text;
  EXPECT_EQ(text.find("message "), std::string::npos) << text;
}

TEST_F(NorvaneJobServerRun, TwoRunningSolidWorksAreEndedAndTheNextCallStartsOne) {
  SetNorvaneValue("NoUnloadOxaAddIn=0", "NoUnloadOxaAddIn=1");
  const std::string call = kCallClass;
  int code = 0;
  const std::string text = Run("sw start\nsw start\n" + call + kOpenPlate + "\n" + call +
                                   kOpenPlate + "\n" + call + kOpenFrame + "\n",
                               code);
  ASSERT_EQ(code, 0) << text;
  EXPECT_NE(Section(text, "sw start").find("SolidWorks started (process 1008) from "),
            std::string::npos);
  EXPECT_NE(Section(text, "sw start", 2).find("SolidWorks started (process 1016) from "),
            std::string::npos);

  // Unattended, the hidden viewer ends both processes; then no SolidWorks is left to open in.
  const std::string ended = Section(text, call + kOpenPlate);
  EXPECT_NE(ended.find("SolidWorks ended (process 1008)\nSolidWorks ended (process 1016)\n"),
            std::string::npos)
      << ended;
  EXPECT_EQ(ended.find("~$Plate.sldprt"), std::string::npos) << ended;
  EXPECT_EQ(ended.find("SolidWorks started"), std::string::npos) << ended;

  // The kept library's next call finds no process and starts SolidWorks, which opens the part.
  const std::string again = Section(text, call + kOpenPlate, 2);
  EXPECT_NE(again.find("SolidWorks started (process 1024)\n"), std::string::npos) << again;
  EXPECT_NE(again.find("file new: C:\\Work\\Example\\~$Plate.sldprt\n"), std::string::npos)
      << again;
  EXPECT_NE(again.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << again;
  // Kept loaded, the library reaches the add-in in the same SolidWorks for the next call.
  const std::string frame = Section(text, call + kOpenFrame);
  EXPECT_NE(frame.find("file new: C:\\Work\\Example\\~$Frame.sldasm\n"), std::string::npos)
      << frame;
  EXPECT_NE(frame.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << frame;
  EXPECT_EQ(frame.find("SolidWorks started"), std::string::npos) << frame;
  EXPECT_EQ(text.find("message "), std::string::npos) << text;
}

}  // namespace

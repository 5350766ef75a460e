/*
 * Checks that AppActivate finds a window by its title without regard to case, prefers an exact
 * title to one that merely begins with the text, brings the window to the foreground, and raises
 * error 5 when nothing matches.
 */
#include <gtest/gtest.h>

#include "platform/win/AppActivate.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "support/error_of.h"

namespace {

using namespace platform::win;

class AppActivateTest : public ::testing::Test {
 protected:
  AppActivateTest() { ResetWindows(); }
  ~AppActivateTest() override { ResetWindows(); }
};

TEST_F(AppActivateTest, AnExactTitleWinsOverOneThatBeginsWithIt) {
  const Hwnd longer = CreateSimulatedWindow({"A", "SolidWorks 2009 - [Part1]"});
  const Hwnd exact = CreateSimulatedWindow({"B", "solidworks 2009"});
  CreateSimulatedWindow({"C", "Notepad"});
  EXPECT_EQ(AppActivate("SolidWorks 2009"), exact);
  EXPECT_EQ(GetForegroundWindow(), exact);
  // The trailing " -" rules out the exact title, so the longer one now matches by its beginning.
  EXPECT_EQ(AppActivate("SolidWorks 2009 -"), longer);
  EXPECT_EQ(GetForegroundWindow(), longer);
}

TEST_F(AppActivateTest, NoSuchTitleIsError5) {
  CreateSimulatedWindow({"C", "Notepad"});
  EXPECT_EQ(nrvtest::ErrorOf([] { AppActivate("SolidWorks"); }), 5);
  // An empty text begins every title, "Notepad" included, yet it matches none.
  EXPECT_EQ(nrvtest::ErrorOf([] { AppActivate(""); }), 5);
}

}  // namespace

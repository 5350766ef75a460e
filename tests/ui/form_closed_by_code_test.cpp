// A window that code closes: its modal showing runs the message loop while its user is idle.
#include <gtest/gtest.h>

#include <sstream>

#include "form_fixture.h"
#include "platform/ui/TerminalUser.h"
#include "platform/ui/Timer.h"
#include "platform/win/MessageLoop.h"

namespace nrvtest {
namespace {

using platform::ui::FormScript;
using platform::ui::Timer;

TEST_F(FormTest, AnIdleUserLetsTheMessageLoopCloseAWindowThatCodeCloses) {
  platform::ui::ClearShownForms();
  form_.closedByCode = true;
  form_.layout = [](TestForm& f) {
    auto& timer = f.Add<Timer>("TmrDone");
    timer.SetInterval(250);
    timer.onTimer = [&f] {
      f.Note("Timer");
      f.Unload();
    };
  };
  const std::int64_t start = runtime_.Clock().TickMillis();
  std::istringstream in("close 0\n");
  std::ostringstream out;
  {
    platform::ui::TerminalUser person(in, out);
    form_.Show(true);
  }
  // The person at the terminal reads the window once and is not asked.
  EXPECT_EQ(out.str(), "form frmTest \"\" 4800x3600\n");
  std::string unread;
  EXPECT_TRUE(std::getline(in, unread));
  EXPECT_EQ(runtime_.Clock().TickMillis() - start, 250);
  EXPECT_EQ(journal_, (std::vector<std::string>{"Initialize", "Load", "Activate", "Timer",
                                                "QueryUnload 1", "Unload"}));
  ASSERT_EQ(platform::ui::ShownForms().size(), 1u);
  EXPECT_EQ(platform::ui::ShownForms()[0].closedBy, 1);
}

TEST_F(FormTest, AWindowThatCodeClosesTriesItsCloseBoxOnceNothingIsDue) {
  platform::ui::ClearShownForms();
  form_.closedByCode = true;
  form_.Show(true);
  EXPECT_EQ(journal_.back(), "Unload");
  EXPECT_EQ(platform::ui::ShownForms()[0].closedBy, 0);
}

}  // namespace
}  // namespace nrvtest

// Timers and timer groups on the virtual clock: ticks come only from message processing.
#include <gtest/gtest.h>

#include "foundation/clsWinApiTimer.h"
#include "foundation/clsWinApiTimers.h"
#include "foundation/winservices_fixture.h"

namespace {

using namespace nrvsw;
namespace pw = platform::win;
using platform::automation::Args;
using platform::automation::EventBinding;
using platform::automation::RuntimeError;
using platform::automation::Variant;

// Checks single timers and timer groups by attaching a handler that records what arrives, setting
// a period, switching the timer on and pumping messages by hand. In these tests one pump moves the
// clock on to the next due tick and delivers it, so the expected times and counts follow from the
// number of pumps. The base fixture resets the timers and the message loop around each test, so
// the active timer counts start at zero. Where no event shows the outcome, the tests read the log.
class WinTimersTest : public nrvtest::WinServicesTest {
 protected:
  std::int64_t Tick() { return runtime_.Clock().TickMillis(); }
};

TEST_F(WinTimersTest, TimerTicksAtItsPeriodUntilSwitchedOff) {
  auto timer = clsWinApiTimer::Create();
  std::vector<std::int64_t> ticks;
  EventBinding events;
  events.Bind(timer, clsWinApiTimer::kEventsIid, [&](std::int32_t, Args&) {
    ticks.push_back(Tick());
    return Variant();
  });
  EXPECT_EQ(timer->Interval(), 2000);
  timer->SetInterval(0);
  timer->SetEnabled(true);
  EXPECT_FALSE(timer->Enabled()) << "no period, no timer";

  timer->SetInterval(500);
  timer->SetEnabled(true);
  ASSERT_TRUE(timer->Enabled());
  timer->SetInterval(100);  // takes effect at the next start only
  pw::ProcessPendingMessages();
  pw::ProcessPendingMessages();
  // Both ticks keep the period of 500 the timer was started with. Had the 100 set while running
  // counted at once, the list would not be 500 and 1000.
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{500, 1000}));
  auto id = timer->TimerId();
  // Switching off twice checks that the second call is harmless: the id survives it and the pump
  // finds nothing left to run.
  timer->SetEnabled(false);
  timer->SetEnabled(false);
  EXPECT_FALSE(pw::ProcessPendingMessages());
  EXPECT_EQ(timer->TimerId(), id) << "kept after stopping";

  // A later timer that gets the same id is not touched when the old object goes.
  auto other = clsWinApiTimer::Create();
  other->SetInterval(300);
  other->SetEnabled(true);
  // The freed id is handed out again, so the stopped object and the new one now hold the same
  // number.
  EXPECT_EQ(other->TimerId(), id);
  events.Unbind();
  timer.reset();
  EXPECT_TRUE(other->Enabled());
  EXPECT_EQ(pw::ActiveTimerCount(), 1);
}

TEST_F(WinTimersTest, TimerFailuresAndOrphans) {
  auto timer = clsWinApiTimer::Create();
  pw::SetTimerCreationFails(true);
  timer->SetInterval(100);
  // A failed creation does not throw; it shows only in Enabled staying false and the id staying 0.
  timer->SetEnabled(true);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->TimerId(), 0);
  // Creation has to work again before the plain SetTimer call below.
  pw::SetTimerCreationFails(false);

  // A Windows timer that no object owns is stopped at its first tick.
  pw::SetTimer(0, 0, 50, &TimerProc);
  pw::ProcessPendingMessages();
  EXPECT_EQ(pw::ActiveTimerCount(), 0);

  // A running timer whose owner let go keeps ticking: the registry holds it.
  int ticks = 0;
  {
    // The counter is declared outside this block because the handler holds a reference to it and
    // is still called after the local pointer is gone.
    auto dropped = clsWinApiTimer::Create();
    dropped->SetInterval(100);
    platform::automation::Query<platform::automation::ConnectionPoints>(dropped)->Connect(
        clsWinApiTimer::kEventsIid, [&](std::int32_t, Args&) {
          ++ticks;
          return Variant();
        });
    dropped->SetEnabled(true);
  }
  pw::ProcessPendingMessages();
  pw::ProcessPendingMessages();
  EXPECT_EQ(ticks, 2);
}

TEST_F(WinTimersTest, GroupReportsWhichTimerFired) {
  auto group = clsWinApiTimers::Create();
  group->BulkLoad(1);
  // BulkLoad(1) leaves two timers in the group, so 2 is the last valid index and 3 the first that
  // fails.
  EXPECT_EQ(group->Count(), 2);
  for (std::int16_t n : {0, 200, -1}) {
    try {
      group->BulkLoad(n);
      // Reached only if the load did not throw. 200 itself is refused, just as 0 and -1 are.
      ADD_FAILURE() << n;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), static_cast<std::int32_t>(0x80040000u));
      EXPECT_EQ(e.Source(), "clsWinApiTimers.BulkLoad");
      EXPECT_EQ(e.Description(), "No more than 200 times allowed per class");
    }
  }
  // The three refused loads must leave the group as it was.
  EXPECT_EQ(group->Count(), 2);
  EXPECT_EQ(group->Item(2)->GroupIndex(), 2);
  try {
    group->Item(3);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), static_cast<std::int32_t>(0x80040005u));
    EXPECT_EQ(e.Source(), "clsWinApiTimers.Item");
    EXPECT_EQ(e.Description(), "Index does not Exist");
  }

  std::vector<std::int16_t> fired;
  int ownEvents = 0;
  EventBinding groupEvents, timerEvents;
  groupEvents.Bind(group, clsWinApiTimers::kEventsIid, [&](std::int32_t, Args& args) {
    fired.push_back(args[0].AsInteger());
    return Variant();
  });
  // A second listener sits on the timer itself, to show that its own event stays silent while the
  // group's event carries the index 2.
  timerEvents.Bind(group->Item(2), clsWinApiTimer::kEventsIid, [&](std::int32_t, Args&) {
    ++ownEvents;
    return Variant();
  });
  group->Item(2)->SetInterval(100);
  group->Item(2)->SetEnabled(true);
  pw::ProcessPendingMessages();
  EXPECT_EQ(fired, std::vector<std::int16_t>{2});
  EXPECT_EQ(ownEvents, 0) << "a grouped timer raises the group's event only";

  // A group that went while its timer runs: the tick stops the Windows timer and says so.
  ThisApp = std::make_shared<clsApp>();
  App_SetLogMode(NrvLogHiddenMsg);
  // This pointer keeps the timer alive once the group is gone, and must be taken while the group
  // can still be asked for it.
  auto orphan = group->Item(2);
  groupEvents.Unbind();
  timerEvents.Unbind();
  group.reset();
  pw::ProcessPendingMessages();
  EXPECT_EQ(pw::ActiveTimerCount(), 0);
  // The active count of 0 alone does not tell who stopped the timer; this message shows that the
  // tick ran and found no group.
  EXPECT_NE(KeptLog().find("THIS SHOULDNT HAPPEN: parent collection died?"), std::string::npos);
}

TEST_F(WinTimersTest, LogLinesWhileTheApplicationObjectExists) {
  ThisApp = std::make_shared<clsApp>();
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  workspace_.MakeFolders("C:\\Logs");
  OpenLog("C:\\Logs\\log.txt");
  auto timer = clsWinApiTimer::Create();
  timer->SetInterval(500);
  timer->SetEnabled(true);
  const std::string id = std::to_string(timer->TimerId());
  timer->SetEnabled(false);
  const std::string log = FileText("C:\\Logs\\log.txt");
  // Builds a log line as it stands in the file. Each part gets a separator in front, so the single
  // empty part of the begin lines still yields one separator before the line end.
  const auto line = [](const char* marker, std::initializer_list<std::string> parts) {
    std::string text = std::string("clsWinApiTimer.") + marker;
    for (const auto& part : parts) text += nrvtest::kSep + part;
    return text + "\r\n";
  };
  EXPECT_NE(log.find(line("Class_Initialize[begin ->]", {""})), std::string::npos) << log;
  EXPECT_NE(log.find(line("TimerCreate[begin ->]", {""})), std::string::npos);
  EXPECT_NE(log.find(line("TimerCreate[done <--]",
                          {"TimerId=" + id, "TimerCreate=True", "IsActive=True"})),
            std::string::npos);
  EXPECT_NE(log.find(line("TimerDestroy[begin ->]", {"TimerId=" + id, "IsActive=True"})),
            std::string::npos);
  // The result is logged as the number -1 here, while TimerCreate logs True. The id is still in
  // the line although the timer is already inactive.
  EXPECT_NE(log.find(line("TimerDestroy[done <--]",
                          {"TimerDestroy=-1", "TimerId=" + id, "IsActive=False"})),
            std::string::npos);
  timer = nullptr;
  ThisApp = nullptr;
}

}  // namespace

// The message loop on the virtual clock: timers run only when messages are processed, an idle pass
// moves the clock to the next due timer, a blocking sleep moves it by its duration.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "platform/win/Workspace.h"
#include "support/pinned_runtime.h"

namespace pw = platform::win;

namespace {

class MessageLoop : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() { pw::ResetMachine(); }
  nrvtest::PinnedRuntime runtime_;
  // In the tests this name hides the struct Tick below. The clock reads 0 when a test starts, so
  // the values are milliseconds since then.
  std::int64_t Tick() { return runtime_.Clock().TickMillis(); }
};

struct Tick {
  std::uintptr_t id;
  std::uint32_t time;
  std::int32_t thread;
};
// Timer procedures are plain functions and cannot capture a test's locals, so they record here.
// The list outlives a test, so each test that reads it clears it first.
std::vector<Tick> ticks;
void Record(pw::Hwnd, std::uint32_t, std::uintptr_t id, std::uint32_t time) {
  ticks.push_back({id, time, pw::GetCurrentThreadId()});
}
void OneShot(pw::Hwnd w, std::uint32_t m, std::uintptr_t id, std::uint32_t time) {
  // A timer is periodic until killed. Killing it inside its own tick makes it run once and frees
  // its id for the next SetTimer.
  pw::KillTimer(0, id);
  Record(w, m, id, time);
}

TEST_F(MessageLoop, TimersRunOnlyWhenMessagesAreProcessedAndIdlePassesJumpTheClock) {
  ticks.clear();
  auto id = pw::SetTimer(0, 0, 500, &Record);
  ASSERT_NE(id, 0u);
  // The sleep passes the due times 500, 1000 and 1500. They fold into one tick at 1700, and the
  // next is due 500 ms after that tick, at 2200 rather than 2000.
  pw::SleepMillis(1700);
  EXPECT_EQ(Tick(), 1700);
  EXPECT_TRUE(ticks.empty()) << "a blocking sleep runs nothing";
  EXPECT_TRUE(pw::ProcessPendingMessages());
  ASSERT_EQ(ticks.size(), 1u) << "overdue periods fold into one tick";
  EXPECT_EQ(ticks[0].time, 1700u);
  EXPECT_TRUE(pw::ProcessPendingMessages()) << "idle: the clock jumps to the next due tick";
  EXPECT_EQ(Tick(), 2200);
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_TRUE(pw::KillTimer(0, id));
  EXPECT_FALSE(pw::ProcessPendingMessages());
  EXPECT_EQ(Tick(), 2200) << "with nothing pending the clock stands";
}

TEST_F(MessageLoop, ThreadTimersReuseFreedIdsAndFailuresGiveZero) {
  ticks.clear();
  auto a = pw::SetTimer(0, 0, 100, &OneShot);
  auto b = pw::SetTimer(0, 0, 300, &OneShot);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  // Nothing is due at 0, so this pass jumps to 100 and runs the first timer, which frees id 1.
  pw::ProcessPendingMessages();
  EXPECT_EQ(Tick(), 100);
  // The freed id 1 is given out again, not 3. Set at 100 with a period of 50, this timer is due at
  // 150, ahead of the second at 300.
  EXPECT_EQ(pw::SetTimer(0, 0, 50, &OneShot), 1u);
  pw::SetTimerCreationFails(true);
  EXPECT_EQ(pw::SetTimer(0, 0, 50, &OneShot), 0u);
  pw::SetTimerCreationFails(false);
  // This ends only because every timer left kills itself; a periodic one would keep each pass
  // returning true.
  while (pw::ProcessPendingMessages()) {
  }
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[1].id, 1u);
  EXPECT_EQ(ticks[1].time, 150u);
  EXPECT_EQ(ticks[2].id, 2u);
  EXPECT_EQ(ticks[2].time, 300u);
  EXPECT_EQ(pw::ActiveTimerCount(), 0);
}

TEST_F(MessageLoop, WorkOfOtherProcessesRunsInTheirContextAndDiesWithThem) {
  ticks.clear();
  pw::ProcessSpec details;
  details.exeFileName = "C:\\P\\cad.exe";
  auto cad = pw::StartSimulatedProcess(details);
  auto cadThread = pw::FindSimulatedProcess(cad)->threadIds[0];
  std::int32_t ranIn = -1;
  pw::PostThreadWork(cadThread, 2000, [&] { ranIn = pw::GetCurrentProcessId(); });
  {
    // The timer belongs to the thread that is current when it is set, so setting it in this scope
    // makes it tick in cad's thread.
    pw::ProcessContextScope in(cad);
    pw::SetTimer(0, 0, 100, &Record);
  }
  pw::ProcessPendingMessages();
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].thread, cadThread);
  EXPECT_EQ(pw::GetCurrentProcessId(), 0);
  while (ranIn < 0) pw::ProcessPendingMessages();
  EXPECT_EQ(ranIn, cad);
  // The 100 ms timer goes on ticking, so the idle passes advance in steps of 100 until the work
  // falls due at 2000.
  EXPECT_EQ(Tick(), 2000);
  pw::ExitSimulatedProcess(cad, 0);
  // cad's periodic timer was never killed; it went with its process.
  EXPECT_EQ(pw::ActiveTimerCount(), 0);
}

TEST_F(MessageLoop, DueWorkRunsByDueTimeThenPostingOrderAndWhatItPostsWaitsForTheNextPass) {
  std::vector<std::string> ran;
  pw::PostThreadWork(0, 300, [&] { ran.push_back("late"); });
  pw::PostThreadWork(0, 100, [&] {
    ran.push_back("first");
    pw::PostThreadWork(0, 0, [&] { ran.push_back("posted meanwhile"); });
  });
  pw::PostThreadWork(0, 100, [&] { ran.push_back("second"); });
  // All three items are due at 300 and run in one pass. "posted meanwhile" has no delay and is due
  // at once, yet it waits for the next pass, so work that keeps posting itself cannot hold a pass
  // forever.
  runtime_.Clock().AdvanceMillis(300);
  EXPECT_TRUE(pw::ProcessPendingMessages());
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "late"}));
  EXPECT_TRUE(pw::ProcessPendingMessages());
  EXPECT_EQ(ran.back(), "posted meanwhile");

  // One item due before another: it alone runs and the clock stands; the next idle pass jumps.
  pw::PostThreadWork(0, 50, [&] { ran.push_back("later"); });
  pw::PostThreadWork(0, 0, [&] { ran.push_back("now"); });
  EXPECT_TRUE(pw::ProcessPendingMessages());
  EXPECT_EQ(ran.back(), "now");
  EXPECT_EQ(Tick(), 300);
  EXPECT_TRUE(pw::ProcessPendingMessages());
  EXPECT_EQ(ran.back(), "later");
  // "later" was posted at 300 with a delay of 50.
  EXPECT_EQ(Tick(), 350);
  EXPECT_EQ(ran.size(), 6u);
  EXPECT_FALSE(pw::ProcessPendingMessages());
}

// Posted work of any size runs once and is released after it ran; work dropped unrun (its thread
// ended, the loop emptied) releases what it holds; an empty function is no work and no error.
TEST_F(MessageLoop, WorkOfAnySizeRunsOnceAndWorkDroppedUnrunReleasesWhatItHolds) {
  auto held = std::make_shared<int>(0);
  const std::string big(200, 'x');
  pw::PostThreadWork(0, 0, [held] { ++*held; });
  pw::PostThreadWork(0, 0, [held, big, copy = big] { *held += static_cast<int>(copy.size()); });
  pw::PostThreadWork(0, 0, std::function<void()>());
  pw::PostThreadWork(7, 0, [held] { *held = -1; });
  pw::PostThreadWork(7, 0, [held, big] { *held = -1; });
  // One reference is the test's own, and each of the four functions waiting in the queue holds
  // another.
  EXPECT_EQ(held.use_count(), 5);
  pw::DiscardThreadWork(7);
  EXPECT_EQ(held.use_count(), 3);
  EXPECT_TRUE(pw::ProcessPendingMessages());
  // The small function adds 1 and the big one the 200 characters of its copy; a second run of
  // either would change the sum.
  EXPECT_EQ(*held, 201);
  EXPECT_EQ(held.use_count(), 1);
  // The empty function was passed over without counting as an error.
  EXPECT_EQ(pw::EscapedCallbackErrors(), 0);

  pw::PostThreadWork(0, 1000, [held, big] { *held = -1; });
  // The work is not due for another 1000 ms. Emptying the loop must release its reference without
  // running it, so the value stays 201 and does not become -1.
  pw::ResetMessageLoop();
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(*held, 201);
}

TEST_F(MessageLoop, AnErrorInACallbackStopsAtTheLoop) {
  pw::PostThreadWork(0, 0, [] { throw std::runtime_error("tick failed"); });
  bool after = false;
  pw::PostThreadWork(0, 0, [&] { after = true; });
  // The error is caught around the single item and counted, so the item posted after it still runs
  // in the same pass.
  EXPECT_NO_THROW(pw::ProcessPendingMessages());
  EXPECT_TRUE(after);
  EXPECT_EQ(pw::EscapedCallbackErrors(), 1);
}

}  // namespace

namespace {

// A timer procedure that processes messages itself, as a modal loop inside a tick does.
int nestedRuns = 0;
int otherRuns = 0;
void OtherTick(pw::Hwnd, std::uint32_t, std::uintptr_t, std::uint32_t) { ++otherRuns; }
void NestingTick(pw::Hwnd, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  // Killed before the nested pass, so that pass cannot start this procedure again.
  pw::KillTimer(0, id);
  ++nestedRuns;
  pw::ProcessPendingMessages();
}

TEST_F(MessageLoop, APassInsideATickRunsTheOtherDueTimersAndTheOuterPassDoesNotRunThemAgain) {
  nestedRuns = otherRuns = 0;
  pw::SetTimer(0, 0, 100, &NestingTick);
  // Due at the same moment, and periodic: the outer pass must not run it a second time.
  auto other = pw::SetTimer(0, 0, 100, &OtherTick);
  // Both timers are now due at 100. The pass inside NestingTick runs OtherTick and moves its next
  // due time to 200, so the outer pass must not go by what was due when it began, or otherRuns
  // would be 2.
  runtime_.Clock().AdvanceMillis(100);
  pw::ProcessPendingMessages();
  EXPECT_EQ(nestedRuns, 1);
  EXPECT_EQ(otherRuns, 1);
  pw::KillTimer(0, other);
}

}  // namespace

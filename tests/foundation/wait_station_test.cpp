// Waiting and delayed calls on the virtual clock.
#include <gtest/gtest.h>

#include "foundation/clsWaitStation.h"
#include "foundation/winservices_fixture.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
namespace pw = platform::win;
using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;

// An object that records the calls made on it by name.
class Recorder : public platform::automation::Dispatch {
 public:
  // The kind and argument count show how a call arrived, and the tick shows when it was made on
  // the virtual clock.
  struct Call {
    std::string name;
    InvokeKind kind;
    std::size_t argCount;
    std::int64_t tick;
  };
  std::vector<Call> calls;
  Variant Invoke(std::string_view name, InvokeKind kind, Args& args) override {
    // Names other than Refresh go to the base class, which is how a call to an unknown member
    // comes to fail in the tests.
    if (name != "Refresh") return Dispatch::Invoke(name, kind, args);
    calls.push_back(
        {std::string(name), kind, args.size(), platform::automation::CurrentClock().TickMillis()});
    return Variant();
  }
};

class WaitStationTest : public nrvtest::WinServicesTest {
 protected:
  // The virtual clock stands at 0 when a test starts, so expected ticks are simply the sums of the
  // times waited.
  std::int64_t Tick() { return runtime_.Clock().TickMillis(); }
  std::shared_ptr<Recorder> object_ = std::make_shared<Recorder>();
};

TEST_F(WaitStationTest, DelayedCallRunsOnceFromTheNextMessageProcessing) {
  clsWaitStation station;
  station.CallAsync(100, object_, "Refresh", 1);
  // The sleep moves the clock past the due time of 100 without processing messages. The call is
  // therefore made late, at 250, by the message processing that follows.
  pw::SleepMillis(250);
  EXPECT_TRUE(object_->calls.empty()) << "a blocked thread makes no call";
  pw::ProcessPendingMessages();
  ASSERT_EQ(object_->calls.size(), 1u);
  EXPECT_EQ(object_->calls[0].tick, 250);
  EXPECT_EQ(object_->calls[0].argCount, 0u);
  // The delay is not periodic: once the call is made, the timer is off and nothing is pending.
  EXPECT_FALSE(station.WaitTimer()->Enabled());
  EXPECT_FALSE(station.HasPendingCall());
  EXPECT_FALSE(pw::ProcessPendingMessages()) << "nothing more is due";
}

TEST_F(WaitStationTest, WaitReturnsAfterItsDurationWithOrWithoutMessageProcessing) {
  clsWaitStation station;
  int otherTicks = 0;
  // Due at 200, inside the first wait of 500, so it can run only if that wait processes messages.
  pw::PostThreadWork(0, 200, [&] { ++otherTicks; });
  station.Wait(500, true);
  EXPECT_EQ(Tick(), 500);
  EXPECT_EQ(otherTicks, 1) << "other work ran meanwhile";
  station.Wait(500, false);
  EXPECT_EQ(Tick(), 1000);
  // A zero or negative duration returns at once, leaving the clock at 1000.
  station.Wait(0, true);
  station.Wait(-5, true);
  EXPECT_EQ(Tick(), 1000);
  EXPECT_EQ(pw::ActiveTimerCount(), 0);
}

TEST_F(WaitStationTest, AWaitEndsWithThePendingCall) {
  clsWaitStation station;
  station.CallAsync(1000, object_, "Refresh", 1, Variant("x"));
  // The wait does not sit out the delay of 1000: when it ends at 300, the pending call is made
  // early, with its argument.
  station.Wait(300, true);
  EXPECT_EQ(Tick(), 300);
  ASSERT_EQ(object_->calls.size(), 1u);
  EXPECT_EQ(object_->calls[0].argCount, 1u);
}

TEST_F(WaitStationTest, CallsNowAndCallsNeverMade) {
  clsWaitStation station;
  // With no delay the call is made inside CallAsync itself, before any message processing. Call
  // type 2 arrives as a property read.
  station.CallAsync(0, object_, "Refresh", 2, Variant(SafeArray::Of({Variant(1), Variant(2)})));
  ASSERT_EQ(object_->calls.size(), 1u);
  EXPECT_EQ(object_->calls[0].kind, InvokeKind::PropertyGet);
  EXPECT_EQ(object_->calls[0].argCount, 1u) << "an array travels as one argument";
  station.CallAsync(0, object_, "Refresh", 1, Variant(""));
  EXPECT_EQ(object_->calls[1].argCount, 0u) << "an empty argument is no argument";

  station.CallAsync(0, object_, "Nonsense", 1);
  EXPECT_NE(KeptLog().find("clsWaitStation"), std::string::npos) << "the error is reported";

  station.CallAsync(50, object_, "Refresh", 3);
  pw::ProcessPendingMessages();
  EXPECT_EQ(object_->calls.size(), 2u) << "call type 3 is never made";
  // The call stays pending although its type keeps it from being made.
  EXPECT_TRUE(station.HasPendingCall());

  station.Sleep(0, true, true);
  station.Sleep(400, false, false);
  // The 50 of the delayed call plus the 400 slept; the sleep of 0 adds nothing.
  EXPECT_EQ(Tick(), 450);
}

TEST_F(WaitStationTest, LogLinesShowTheSameValuesOnEntryAndExit) {
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  workspace_.MakeFolders("C:\\Logs");
  OpenLog("C:\\Logs\\log.txt");
  clsWaitStation station;
  station.CallAsync(100, object_, "Refresh", 1);
  station.Sleep(0, true, false);
  const std::string log = FileText("C:\\Logs\\log.txt");
  for (const char* marker : {"[begin ->]", "[done <--]"}) {
    // The leading empty field puts a separator between the marker and the first value, and the
    // line end right behind the last field shows that no further value follows. Both markers are
    // checked against the same fields, so a value changed during the call would show on exit.
    EXPECT_NE(
        log.find(std::string("clsWaitStation.CallAsync") + marker +
                 nrvtest::Fields({"", "Delay=100", "ProcName=Refresh", "CallType=1"}) + "\r\n"),
        std::string::npos)
        << log;
    EXPECT_NE(
        log.find(std::string("clsWaitStation.Sleep") + marker +
                 nrvtest::Fields({"", "Duration=0", "DoEventsBefore=True", "DoEventsAfter=False"}) +
                 "\r\n"),
        std::string::npos);
  }
}

}  // namespace

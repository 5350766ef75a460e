// The DDE client object: its parameter store with defaults, unit conversions and index checks,
// the current object whose events fire, and the object's failure values.
#include "dde/clsDDEconst.h"
#include "dde/frmDDETimer.h"
#include "dde_fixture.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
using nrvtest::Shown;
using platform::automation::RuntimeError;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Adds nothing to the shared fixture but the suite's name. The tests write through
// SetDDE_Parameter and read through Param, which is the caller's view, and look into detail::Dde()
// where the stored form differs from it.
class DdeObject : public nrvtest::DdeTest {};

TEST_F(DdeObject, ANewObjectWritesTheDefaultsOfTheStore) {
  struct Case {
    std::int32_t parameter;
    std::int32_t index;
    Variant expected;
  };
  // The three transaction time-outs read as Double seconds, the loop's own time-out as Long
  // milliseconds. Error indexes are the DMLERR code less 16383, so 2 is busy (16385) and 3 the
  // data time-out (16386). These two do not end the request loop by default, while 10, not
  // processed, does.
  const Case cases[] = {
      {DDE_Execute_TimeOut, 0, Variant(300.0)},
      {DDE_Poke_TimeOut, 0, Variant(300.0)},
      {DDE_Request_TimeOut, 0, Variant(5.0)},
      {DDE_RequestLoop_TimeOut, 0, Variant(300000)},
      {DDE_RequestLoop_MaxRepetitions, 0, Variant(5)},
      {DDE_RequestLoop_WaitAfterFailed, 0, Variant(200)},
      {DDE_RequestLoop_TimerIntervalsPerSecond, 0, Variant(18)},
      {DDE_RequestLoop_OnNoReturn, 0, Variant(false)},
      {DDE_RequestLoop_OnEmptyStringReturn, 0, Variant(false)},
      {DDE_RequestLoop_ExitOnDDEerror, 0, Variant(true)},
      {DDE_RequestLoop_ExitOnDDEerror, 2, Variant(false)},
      {DDE_RequestLoop_ExitOnDDEerror, 3, Variant(false)},
      {DDE_RequestLoop_ExitOnDDEerror, 10, Variant(true)},
      {DDE_MsgStrings, 0, Variant("Keine Antwort auf Abfrage des Rückgabewertes")},
      {DDE_MsgStrings, 4, Variant("einen Rückgabewert von NORVANE zu erhalten:")},
      {DDE_ErrMsgStrings, 4, Variant("DMLERR_NOT_INITIALIZED")},
      {DDE_ErrMsgStrings, 5, Variant("DMLERR_USAGE")},
      {DDE_ErrMsgStrings, 11, Variant("DMLERR_NO_CONV_ESTABLISHED")},
      {DDE_ErrMsgStrings, 18, Variant("DMLERR_UNFOUND_QUEUE_ID")},
      {DDE_ErrorsCount, 0, Variant(19)},
      {DDE_IgnoreError_Nr, 0, Variant(true)},
      {DDE_IgnoreError_Nr, 11, Variant(false)},
      {DDE_ErrRaise_OnDdeError, 0, Variant(false)},
      {DDE_Logmode, 0, Variant(0)},
      {DDE_DebugMode, 0, Variant(false)},
      {DDE_TransactionPending, 0, Variant(false)},
      {DDE_LastDdeError, 0, Variant(0)},
      {0, 0, Variant()},
      {23, 0, Variant()},
  };
  for (const auto& c : cases) {
    const Variant got = Param(c.parameter, c.index);
    // Shown gives the type along with the value, as in "Double 300", so a Long 300 in place of a
    // Double fails here. Comparing the numbers alone would let a changed type through.
    EXPECT_EQ(Shown(got), Shown(c.expected)) << c.parameter << "/" << c.index;
  }
  // The numbers 0 and 23 at the end of the table are no parameters. They read as Empty and report
  // no error, unlike an index out of range.
  EXPECT_TRUE(errors.empty());
}

TEST_F(DdeObject, TimeOutsAreSecondsOutsideAndMillisecondsInside) {
  dde->SetDDE_Parameter(DDE_Request_TimeOut, 0, Variant(900));
  // 900 seconds times 1000. Code that reads the stored field directly gets milliseconds, and only
  // the property converts back.
  EXPECT_EQ(detail::Dde().requestTimeOut, 900000);
  EXPECT_EQ(Shown(Param(DDE_Request_TimeOut)), "Double 900");
  dde->SetDDE_Parameter(DDE_Execute_TimeOut, 0, Variant(2.5));
  EXPECT_EQ(detail::Dde().executeTimeOut, 2500);
  // The decimal comma comes from the pinned locale of the text form, not from the stored value,
  // which is 2500.
  EXPECT_EQ(Shown(Param(DDE_Execute_TimeOut)), "Double 2,5");
  // A half millisecond goes to the even neighbour.
  dde->SetDDE_Parameter(DDE_Poke_TimeOut, 0, Variant(0.0025));
  // 0.0025 s is 2.5 ms, where rounding half up would give 3. The 3.5 ms below becomes 4, where
  // cutting off would give 3. It takes both cases to pin the rule down.
  EXPECT_EQ(detail::Dde().pokeTimeOut, 2);
  dde->SetDDE_Parameter(DDE_Poke_TimeOut, 0, Variant(0.0035));
  EXPECT_EQ(detail::Dde().pokeTimeOut, 4);
  // The loop's own limits are stored as given.
  dde->SetDDE_Parameter(DDE_RequestLoop_TimeOut, 0, Variant(2500));
  EXPECT_EQ(Shown(Param(DDE_RequestLoop_TimeOut)), "Long 2500");
  // Parameter 10 is stored negated: whether the loop goes on after the error.
  dde->SetDDE_Parameter(DDE_RequestLoop_ExitOnDDEerror, 10, Variant(false));
  EXPECT_TRUE(detail::Dde().loopGoesOnAfterError[10]);
  // The negation is undone on reading, so the caller gets back the False it wrote although the
  // field holds true.
  EXPECT_EQ(Shown(Param(DDE_RequestLoop_ExitOnDDEerror, 10)), "Boolean False");
}

TEST_F(DdeObject, ReadOnlyAndOneWayParameters) {
  dde->SetDDE_Parameter(DDE_ErrorsCount, 0, Variant(3));
  dde->SetDDE_Parameter(DDE_TransactionPending, 0, Variant(true));
  dde->SetDDE_Parameter(DDE_LastDdeError, 0, Variant(5));
  dde->SetDDE_Parameter(0, 0, Variant(1));
  dde->SetDDE_Parameter(23, 0, Variant(1));
  // The writes above to the count, the pending flag, the last error and the unknown numbers 0 and
  // 23 are ignored without an error, so a caller cannot tell from the call that nothing was
  // stored.
  EXPECT_EQ(Shown(Param(DDE_ErrorsCount)), "Long 19");
  EXPECT_EQ(Shown(Param(DDE_TransactionPending)), "Boolean False");
  EXPECT_EQ(Shown(Param(DDE_LastDdeError)), "Long 0");
  dde->SetDDE_Parameter(DDE_DebugMode, 0, Variant(true));
  dde->SetDDE_Parameter(DDE_DebugMode, 0, Variant(false));
  // The debug mode goes one way: once True, the later False no longer changes it.
  EXPECT_EQ(Shown(Param(DDE_DebugMode)), "Boolean True");
  dde->SetDDE_Parameter(DDE_Logmode, 0, Variant(2));
  // A mode written through the property gets the same addition as one given to DDE_SetLogMode: 2 +
  // 256 = 258.
  EXPECT_EQ(Shown(Param(DDE_Logmode)), "Long 258");
  EXPECT_TRUE(errors.empty()) << "nothing of this is an error";
}

TEST_F(DdeObject, LostConversationsAreACopyOfPairs) {
  EXPECT_TRUE(Param(DDE_LostConversations).IsArray());
  // With no conversation lost the value is an array without dimensions. IsArray alone does not say
  // that there are elements, so check IsDimensioned before using the bounds.
  EXPECT_FALSE(Param(DDE_LostConversations).AsArray().IsDimensioned());
  // The list is nested: an outer array counted from 0 whose elements are themselves arrays of
  // service and topic.
  dde->SetDDE_Parameter(
      DDE_LostConversations, 0,
      Variant(SafeArray::Of({Variant(SafeArray::Of({Variant("NORVANE"), Variant("System")}))})));
  const Variant list = Param(DDE_LostConversations);
  ASSERT_EQ(list.AsArray().ElementCount(), 1u);
  EXPECT_EQ(list.AsArray().LBound(), 0);
  EXPECT_EQ(Shown(list.AsArray().At(0).AsArray().At(1)), "String System");
}

TEST_F(DdeObject, IndexOutOfRangeIsError9NamingTheParameter) {
  // With the listener bound the error is reported and the member returns its failure value.
  dde->SetDDE_Parameter(DDE_MsgStrings, 5, Variant("x"));
  EXPECT_TRUE(Param(DDE_MsgStrings, 5).IsEmpty());
  EXPECT_TRUE(Param(DDE_IgnoreError_Nr, -1).IsEmpty());
  // One write and two reads were refused, in this order. The message strings run from 0 to 4, so 5
  // is the first index too high, and -1 is caught at the lower end.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].module, "clsDDE");
  EXPECT_EQ(errors[0].proc, "DDE_Parameter(Property Let)");
  EXPECT_EQ(errors[0].number, 9);
  EXPECT_EQ(errors[0].source, "clsDDE.DDE_Parameter(DDE_MsgStrings)");
  EXPECT_EQ(errors[0].description, "Subscript out of range");
  EXPECT_EQ(errors[1].proc, "DDE_Parameter(Property Get)");
  EXPECT_EQ(errors[2].source, "clsDDE.DDE_Parameter(DDE_IgnoreError_Nr)");
  EXPECT_EQ(Err().Number(), 0) << "no error pending afterwards";

  // Without a listener the error reaches the caller of the member.
  listener->SetEventSink(nullptr);
  try {
    // 19 is the first index past the error lists, which run from 0 to 18. The same fault that was
    // merely reported above is now thrown, because no listener takes it.
    dde->SetDDE_Parameter(DDE_RequestLoop_ExitOnDDEerror, 19, Variant(true));
    FAIL() << "no error arrived";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
    EXPECT_EQ(e.Source(), "clsDDE.DDE_Parameter(DDE_RequestLoop_ExitOnDDEerror)");
  }
  for (std::int32_t i = 0; i <= 4; ++i) EXPECT_FALSE(Param(DDE_MsgStrings, i).AsString().empty());
}

TEST_F(DdeObject, ATickRateBelowOneIsRefused) {
  // The request loop divides by it and counts its ticks: 0 could never measure a pause.
  dde->SetDDE_Parameter(DDE_RequestLoop_TimerIntervalsPerSecond, 0, Variant(0));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, 5);
  EXPECT_EQ(errors[0].source, "clsDDE.DDE_Parameter(DDE_RequestLoop_TimerIntervalsPerSecond)");
  // The refused write leaves the previous rate in place, so a loop started afterwards still has a
  // usable divisor.
  EXPECT_EQ(Shown(Param(DDE_RequestLoop_TimerIntervalsPerSecond)), "Long 18");
}

TEST_F(DdeObject, TheNewestObjectIsCurrentAndResetsTheDefaults) {
  dde->SetDDE_Parameter(DDE_RequestLoop_OnNoReturn, 0, Variant(true));
  dde->SetDDE_Parameter(DDE_RequestLoop_OnEmptyStringReturn, 0, Variant(true));
  dde->SetDDE_Parameter(DDE_Request_TimeOut, 0, Variant(60));
  dde->SetDDE_Parameter(DDE_Logmode, 0, Variant(DdeLogAnyMsg));
  // Constructing an object writes the defaults into the store that all objects share, so settings
  // made through the first object are lost. OnNoReturn and the log mode are not among them: the
  // mode still reads 288, which is 32 + 256.
  auto second = clsDDE::New();
  EXPECT_EQ(Shown(Param(DDE_Request_TimeOut)), "Double 5") << "the store is shared and reset";
  EXPECT_EQ(Shown(Param(DDE_RequestLoop_OnEmptyStringReturn)), "Boolean False");
  EXPECT_EQ(Shown(Param(DDE_RequestLoop_OnNoReturn)), "Boolean True")
      << "untouched by construction";
  EXPECT_EQ(Shown(Param(DDE_Logmode)), "Long 288");

  // The second object's events fire now; the first one's listener hears nothing.
  std::int32_t channel = second->DDEInitiate("NORVANE", "System");
  EXPECT_NE(channel, 0);
  EXPECT_TRUE(lines.empty());
  auto secondListener = std::make_shared<clsDdeEventListener>();
  // Both listeners write to the same `lines`, so an entry from here on shows that the second
  // object raised the event. The first listener is still bound to `dde`, which is no longer
  // current.
  secondListener->SetEventSink(second);
  second->DDETerminate(channel);
  EXPECT_FALSE(lines.empty());

  // Setting DDE to another object changes nothing; Nothing ends the current object.
  lines.clear();
  second->SetDDE(dde);
  second->DDEInitiate("NORVANE", "System");
  EXPECT_FALSE(lines.empty());
  lines.clear();
  platform::automation::SetPropertyRef(second, "DDE", Variant::Nothing());
  second->DDEInitiate("NORVANE", "Ölkatalog");
  EXPECT_TRUE(lines.empty()) << "without a current object the DDE log raises nothing";
  // The property answers with the object itself even when it is not the current one, so it cannot
  // be used to find out which object raises the events.
  EXPECT_EQ(second->DDE(), second);
}

TEST_F(DdeObject, AnEndingObjectUnloadsTheTimerFormAndTheLastLeavesNoCurrentObject) {
  // Gives the timer form a state that differs from its unloaded one, so that the checks below can
  // tell whether the form was really unloaded.
  frmDDETimer::SetTimer1Interval(56);
  frmDDETimer::SetTimer1Enabled(true);
  frmDDETimer::SetTimerIntervals(7);
  listener.reset();
  dde.reset();  // the library still holds it as the current object
  EXPECT_TRUE(frmDDETimer::Timer1Enabled());
  // A weak reference, since a shared one would keep the newer object alive and hide whether the
  // library lets go of it.
  std::weak_ptr<clsDDE> other;
  {
    auto newer = clsDDE::New();  // the first object loses its place and ends
    other = newer;
    // The new object has taken the current place before the old one ends. The old one's
    // termination must therefore not clear `current`, or the newcomer would be left without
    // events.
    EXPECT_EQ(detail::Dde().liveObjects, 1);
    EXPECT_EQ(detail::Dde().current, newer) << "the ending object leaves the new one in place";
  }
  EXPECT_FALSE(frmDDETimer::Timer1Enabled());
  EXPECT_EQ(frmDDETimer::TimerIntervals(), 0);
  // `newer` is out of scope, so the library's reference is the last one stored. The temporary from
  // lock() keeps the object alive while its own member drops that reference, and the object ends
  // with this statement.
  other.lock()->SetDDE(nullptr);
  EXPECT_TRUE(other.expired());
  EXPECT_EQ(detail::Dde().liveObjects, 0);
  EXPECT_EQ(detail::Dde().current, nullptr);
}

TEST_F(DdeObject, ConstantsClassWritesItsLinesAndTheMembersAnswerByName) {
  // Only the entry bit is asked for, yet both lines below carry the begin and the done marker: the
  // markers follow the type of the line and not the mode.
  dde->SetDDE_Parameter(DDE_Logmode, 0, Variant(DdeLogProcEntry));
  { auto constants = clsDDEconst::New(); }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].module, "clsDDEconst");
  EXPECT_EQ(lines[0].proc, "Class_Initialize[begin ->][done <--]");
  EXPECT_EQ(lines[1].proc, "Class_Terminate[begin ->][done <--]");
  EXPECT_EQ(lines[1].msg, "");

  platform::automation::ObjectRef object = dde;
  platform::automation::SetProperty(object, "DDE_Parameter", DDE_MsgStrings, 1, "Text");
  // The name is written in lower case on purpose: members are found by name in any case. Index and
  // value travel as further arguments after the parameter number.
  EXPECT_EQ(Shown(platform::automation::GetProperty(object, "dde_parameter", DDE_MsgStrings, 1)),
            "String Text");
  // Channel 0 is no conversation. The method answers False, its failure value, and does not throw.
  platform::automation::Args args{Variant(0), Variant("[Cmd]")};
  EXPECT_EQ(Shown(platform::automation::CallByName(object, "DDEExecute",
                                                   platform::automation::InvokeKind::Method, args)),
            "Boolean False");
}

}  // namespace

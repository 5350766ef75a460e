// The DDE log (mode, markers, tracer box, message box), the DDE error handler with its three
// outcomes, the event raising and the listener.
#include "dde/clsDDEconst.h"
#include "dde/mdlDDE.h"
#include "dde/mdlDdeErrorHandler.h"
#include "dde/mdlDdeLogHandler.h"
#include "dde_fixture.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
using platform::automation::Args;
using platform::automation::RuntimeError;
using platform::automation::Variant;
namespace ui = platform::ui;

// Fixture for the log tests. The mode set through Mode decides which lines of DDE_LogMsg go out.
// They arrive in `lines` by way of the bound listener, while message boxes are recorded in `boxes`
// and take the answers queued there beforehand.
class DdeLog : public nrvtest::DdeTest {
 protected:
  // Goes through the setter instead of writing detail::Dde().logMode, so the tests run with the
  // mode as the library adjusts it, the bit 256 for raising events included.
  void Mode(std::int32_t mode) { DDE_SetLogMode(mode); }
};

TEST_F(DdeLog, SetLogModeAddsRaiseEventUnlessShownOrRaisedAlready) {
  // Each pair is the mode given and the mode stored. 2 gains 256 and becomes 258. 130 is 128 + 2
  // and stays, since 128 counts as shown already, and 256 has its bit. 0 has to stay 0, or
  // switching the log off would switch the events on.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{2, 258}, {130, 130}, {256, 256}, {0, 0}};
  for (auto [given, stored] : cases) {
    Mode(given);
    EXPECT_EQ(detail::Dde().logMode, stored) << given;
  }
}

TEST_F(DdeLog, LinesCarryTheirProcedureMarkerAndGoNowhereWithModeZero) {
  Mode(0);
  // Type 0 counts as needed even under mode 0, so a true answer here does not mean that the log is
  // on. The two calls below show that neither an error nor a note gets out.
  EXPECT_TRUE(DDE_NeedLog(0).AsBool());
  EXPECT_FALSE(DDE_NeedLog(8).AsBool());
  DDE_LogMsg(DdeLogErrMsg, "error", "mdlX", "Proc");
  DDE_LogMsg(DdeLogAnyMsg, "note", "mdlX", "Proc");
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(boxes.Shown().empty());

  // Five calls make four lines. 24 is 8 + 16, entry and exit in one, and gives one line with both
  // markers. The error line goes out although the mode does not name DdeLogErrMsg, a plain note
  // gets no marker, and the request line is dropped because its type is not in the mode.
  Mode(DdeLogAnyMsg | DdeLogProcEntry | DdeLogProcExit);
  DDE_LogMsg(24, "", "clsDDEconst", "Class_Initialize");
  DDE_LogMsg(DdeLogErrMsg, "bad", "mdlX", "Proc");
  DDE_LogMsg(DdeLogProcExit, "x=1", "mdlX", "Proc");
  DDE_LogMsg(DdeLogAnyMsg, "note", "mdlX", "Proc");
  DDE_LogMsg(DdeLogRequests, "dropped", "mdlX", "Proc");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].proc, "Class_Initialize[begin ->][done <--]");
  EXPECT_EQ(lines[1].proc, "Proc[Error -X-]");
  EXPECT_EQ(lines[2].proc, "Proc[done <--]");
  EXPECT_EQ(lines[3].proc, "Proc");
  EXPECT_EQ(lines[3].module, "mdlX");
}

TEST_F(DdeLog, TracerBoxComesFirstAndItsAnswerLineBeforeTheLine) {
  Mode(DdeLogMsgToUser | DdeLogExecutes | DdeLogShowInMsgBox | DdeLogRaiseEvent);
  // The answer has to be queued before the call, because the box is shown and answered inside
  // DDE_LogMsg.
  boxes.Answer(ui::answer::kOk);
  DDE_LogMsg(DdeLogExecutes, "DDE Execute Success.", "mdlDDE", "DDE_Execute");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].caption, "NORVANE-API Tracer");
  EXPECT_EQ(boxes.Shown()[0].text, "DDE Execute Success.\r\n[mdlDDE.DDE_Execute] ");
  // 65537 is 65536, the foreground flag, plus 1 for the buttons OK and Cancel. Cancel is what lets
  // the user switch the boxes off below.
  EXPECT_EQ(boxes.Shown()[0].style, 65537);
  // One call, two lines: the box writes its own line with the caption in front, then the message
  // follows as it was given. Swapping the two steps in the library would swap these indexes.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].msg, "[NORVANE-API Tracer:] DDE Execute Success.");
  EXPECT_EQ(lines[0].proc, "DDE_Execute");
  EXPECT_EQ(lines[1].msg, "DDE Execute Success.");

  // Cancel takes the box bit out of the mode: no further boxes.
  boxes.Answer(ui::answer::kCancel);
  DDE_LogMsg(DdeLogExecutes, "second", "mdlDDE", "DDE_Execute");
  DDE_LogMsg(DdeLogExecutes, "third", "mdlDDE", "DDE_Execute");
  // Two boxes for three calls: the second call still shows the one that is cancelled, and the
  // third adds its line without a box.
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(detail::Dde().logMode, DdeLogMsgToUser | DdeLogExecutes | DdeLogRaiseEvent);
  EXPECT_EQ(lines.back().msg, "third");
}

// A line no listener receives still shows its tracer box, and a listener that binds again
// receives the lines from then on, entry and exit lines of a procedure included.
TEST_F(DdeLog, LinesWithoutListenerStillShowTheirBoxAndReachAListenerBoundLater) {
  Mode(DdeLogExecutes | DdeLogShowInMsgBox | DdeLogRaiseEvent);
  listener->SetEventSink(nullptr);
  boxes.Answer(ui::answer::kOk);
  DDE_LogMsg(DdeLogExecutes, "boxed", "mdlDDE", "DDE_Execute");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "boxed\r\n[mdlDDE.DDE_Execute] ");
  // Without the box bit the next calls need no queued answer, and the box count can still be
  // checked against 1 at the end.
  Mode(DdeLogExecutes | DdeLogProcEntry | DdeLogProcExit | DdeLogRaiseEvent);
  DDE_LogMsg(DdeLogExecutes, "unheard", "mdlDDE", "DDE_Execute");
  EXPECT_TRUE(lines.empty());

  listener->SetEventSink(dde);
  DdeConvValid(0);
  DDE_LogMsg(DdeLogExecutes, "heard", "mdlDDE", "DDE_Execute");
  // Two lines from DdeConvValid and one from DDE_LogMsg. "boxed" and "unheard" are not delivered
  // afterwards: a line raised while nobody listens is lost. The exit line repeats the arguments
  // and appends the result, here False for conversation 0.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].proc, "DdeConvValid[begin ->]");
  EXPECT_EQ(lines[0].msg, "hDDEConv=0");
  EXPECT_EQ(lines[1].proc, "DdeConvValid[done <--]");
  EXPECT_EQ(lines[1].msg, "hDDEConv=0\r\nFuncReturn=False");
  EXPECT_EQ(lines[2].msg, "heard");
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

// The layer's listener passes lines on only while its tracer raises them; a line is made for no
// one else then, yet every other listener of the object still receives every line.
TEST_F(DdeLog, LinesTheTracerDeclinesStillReachEveryOtherListener) {
  // The tracer's first function reads this flag by reference at each question, so the test can
  // switch the tracer on and off without installing it again.
  bool tracerTakes = false;
  std::vector<std::string> tracerLines;
  SetDdeListenerTracer({
      [&](std::int32_t) { return tracerTakes; },
      [&](std::int32_t, const std::string& msg, const std::string&, const std::string&,
          const Variant&, const Variant&) { tracerLines.push_back(msg); },
      {},
  });
  std::vector<std::string> heard;
  // Connects a second sink beside the layer's listener and returns its connection. The sink
  // records procedure (argument 2) and message (argument 0) and passes over events other than the
  // log line.
  auto listen = [&] {
    return dde->Events().Connect(kIID_clsDDEEvents, [&](std::int32_t dispId, Args& a) {
      if (dispId == kDispId_DdeLogMsg) heard.push_back(a[2].AsString() + ": " + a[0].AsString());
      return Variant();
    });
  };
  Mode(DdeLogExecutes | DdeLogProcEntry | DdeLogProcExit | DdeLogRaiseEvent);
  DDE_LogMsg(DdeLogExecutes, "declined", "mdlDDE", "DDE_Execute");
  DdeConvValid(0);
  EXPECT_TRUE(tracerLines.empty());

  const auto other = listen();
  DDE_LogMsg(DdeLogExecutes, "to the other", "mdlDDE", "DDE_Execute");
  DdeConvValid(0);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "DDE_Execute: to the other", "DdeConvValid[begin ->]: hDDEConv=0",
                       "DdeConvValid[done <--]: hDDEConv=0\r\nFuncReturn=False"}));
  EXPECT_TRUE(tracerLines.empty());

  // The sink writes to the local `heard` by reference, while `dde` belongs to the fixture and
  // outlives this body. Each connection is therefore taken off here before the test ends.
  dde->Events().Disconnect(other);
  tracerTakes = true;
  DDE_LogMsg(DdeLogExecutes, "to the tracer", "mdlDDE", "DDE_Execute");
  EXPECT_EQ(tracerLines, (std::vector<std::string>{"to the tracer"}));

  // A tracer's listener that is gone declines nothing: a listener connected later hears all.
  tracerTakes = false;
  heard.clear();
  listener.reset();
  const auto later = listen();
  DDE_LogMsg(DdeLogExecutes, "after the tracer", "mdlDDE", "DDE_Execute");
  EXPECT_EQ(heard, (std::vector<std::string>{"DDE_Execute: after the tracer"}));
  dde->Events().Disconnect(later);
}

TEST_F(DdeLog, MsgToUserShowsItsBoxAndReturnsEveryAnswer) {
  Mode(0);
  // 5 stands for Retry and Cancel. The variable is passed by reference and comes back as 5 + 65536
  // = 65541. The second call below hands in that value with the flag already set, and still works.
  std::int32_t buttons = 5;
  boxes.Answer(ui::answer::kRetry);
  EXPECT_EQ(DDE_MsgToUser(Variant("Nochmal?"), "mdlDDE", "DDE_Request", buttons), 4);
  EXPECT_EQ(buttons, 65541) << "the foreground flag in the caller's variable";
  EXPECT_EQ(boxes.Shown()[0].caption, "NORVANE-API");
  EXPECT_EQ(boxes.Shown()[0].text, "Nochmal?") << "mode 0: the message alone";

  Mode(DdeLogMsgToUser);
  boxes.Answer(ui::answer::kCancel);
  EXPECT_EQ(DDE_MsgToUser(Variant("Abbrechen?"), "mdlDDE", "DDE_Request", buttons), 2);
  EXPECT_EQ(boxes.Shown()[1].text, "Abbrechen?\r\n[mdlDDE.DDE_Request] ");
  // One line for two boxes: under mode 0 the first one wrote nothing. With DdeLogMsgToUser the
  // text also gains the module and procedure, and the box leaves a line with its caption in front.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].msg, "[NORVANE-API:] Abbrechen?");
}

TEST_F(DdeLog, RaiseDdeEventComparesTheNameExactlyAndReturnsTheCallbacksValue) {
  std::vector<std::int32_t> heard;
  platform::automation::EventBinding probe;
  probe.Bind(dde, kIID_clsDDEEvents, [&](std::int32_t id, Args& args) {
    heard.push_back(id);
    // Argument 6 is the event's last one and carries the return value back: what a sink stores
    // there becomes the result of RaiseDdeEvent, here 42. The misspelt name above reaches no sink
    // at all and gives 0.
    if (id == kDispId_DdeCallback) args[6] = Variant(42);
    return Variant();
  });
  Variant none;
  EXPECT_EQ(dde->RaiseDdeEvent("ddelogmsg", "m", "mod", "p", Variant(), Variant(), Variant(), none),
            0);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(dde->RaiseDdeEvent("DdeCallback", 8368, 1, 7, "System", "Item", "", none), 42);

  // The listener acknowledges advise data only.
  std::int32_t returnValue = 0;
  listener->EventSink_DdeCallback(XTYP_REQUEST, 1, 7, "", "", "", returnValue);
  EXPECT_EQ(returnValue, 0);
  // 0x8000 is DDE_FACK, the flag by which DDE reports a message as processed. The request before
  // it left the value at 0.
  listener->EventSink_DdeCallback(XTYP_ADVDATA, 1, 7, "", "", "", returnValue);
  EXPECT_EQ(returnValue, 0x8000);
}

TEST_F(DdeLog, ErrorHandlerOutcomesClearedDroppedOrRaisedAgain) {
  auto raiseInProc = [] {
    try {
      throw RuntimeError(16394, "DDE", "DMLERR_NO_CONV_ESTABLISHED");
    } catch (...) {
      // Has to run inside the catch block, where there is a current exception to take over into
      // Err. DdeErrorHandler gets the module and procedure alone and finds the error itself there.
      Err().SetFromCurrentException();
      DdeErrorHandler("mdlDDE", "DDE_Initiate");
    }
  };
  // Cleared by the listener: reported to the tracer's error handler under the failing procedure.
  raiseInProc();
  EXPECT_EQ(Err().Number(), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].module, "mdlDDE");
  EXPECT_EQ(errors[0].proc, "DDE_Initiate");
  EXPECT_EQ(errors[0].number, 16394);
  EXPECT_EQ(errors[0].source, "DDE");

  // A listener that drops the reference ends the error as well.
  listener->SetEventSink(nullptr);
  platform::automation::EventBinding dropper;
  dropper.Bind(dde, kIID_clsDDEEvents, [](std::int32_t id, Args& args) {
    // Argument 0 is the reference to the error. Setting it to Nothing tells the handler that the
    // error is dealt with, so nothing is thrown and Err ends at 0.
    if (id == kDispId_DdeErrRaised) args[0] = Variant::Nothing();
    return Variant();
  });
  EXPECT_NO_THROW(raiseInProc());
  EXPECT_EQ(Err().Number(), 0);

  // Nobody takes it: it reaches the caller with number, source and description.
  dropper.Unbind();
  try {
    raiseInProc();
    FAIL() << "no error arrived";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 16394);
    EXPECT_EQ(e.Source(), "DDE");
    EXPECT_EQ(e.Description(), "DMLERR_NO_CONV_ESTABLISHED");
  }
  // Still the one entry from the first outcome: neither the dropped error nor the one raised again
  // went through the tracer's error handler.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

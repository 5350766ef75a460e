// The request transaction and its repetition loop on the virtual clock: attempts, pauses counted
// in timer ticks, the limits, the report of the attempts, the user's chance to go on with new
// limits, and the tick timer left stopped on every way out.
#include "dde/frmDDETimer.h"
#include "dde/mdlDDE.h"
#include "dde/mdlDdeLogHandler.h"
#include "dde_fixture.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
using platform::automation::RuntimeError;
using platform::automation::Variant;
using Reply = platform::ddeml::DdeServerReply;
namespace ddeml = platform::ddeml;
namespace ui = platform::ui;

// The question after a failed loop, as built for the item "Version". It starts with message string
// 0 and quotes the item, so it fits only requests that use the default argument of Request.
constexpr const char* kPrompt =
    "Keine Antwort auf Abfrage des Rückgabewertes \"Version\"\r\n"
    "Soll die Abfrage wiederholt oder die Ausführung des Vorgangs\r\n"
    "ohne die Antwort von NORVANE fortgesetzt werden?";

// Fixture for requests on an open conversation whose server says busy until a test replaces
// onRequest. Time is the virtual clock, so pauses of minutes pass at once and can be compared
// exactly. The loop is off by default and each test that needs it switches it on with
// DDE_RequestLoop_OnNoReturn.
class DdeRequest : public nrvtest::DdeTest {
 protected:
  DdeRequest() {
    // Busy is chosen as the standing answer because it is one of the errors that do not end the
    // loop by default, so the limits alone decide when it stops.
    channel = dde->DDEInitiate("NORVANE", "System");
    server->onRequest = [](auto&) { return Reply::Busy(); };
  }
  void Set(std::int32_t parameter, Variant value) { dde->SetDDE_Parameter(parameter, 0, value); }
  // The channel goes in by reference, and a request on an ended conversation sets it to 0. Keep a
  // copy when the old number is needed afterwards.
  Variant Request(const std::string& item = "Version") { return dde->DDERequest(channel, item); }
  std::size_t Requests() const { return server->heard.size(); }
  // The report of the loop (condition 1) as the DDE log raised it.
  std::string Report() const {
    // The loop's report begins with a line break, which tells it from the plain success and
    // failure lines of the same procedure. The first match wins, so a test that wants a second
    // report must have had none before.
    for (const auto& line : lines)
      if (line.proc == "DDE_Request" && line.msg.rfind("\r\n", 0) == 0) return line.msg;
    return "(none)";
  }
  void ExpectTimerStopped() {
    // Flag and tick count both live in the timer form, which all loops share. What one request
    // leaves there is what the next one finds.
    EXPECT_FALSE(frmDDETimer::Timer1Enabled());
    EXPECT_EQ(frmDDETimer::TimerIntervals(), 0);
  }

  std::int32_t channel = 0;
};

TEST_F(DdeRequest, WithoutTheLoopOneTransactionAndNoReport) {
  DDE_SetLogMode(DdeLogMsgToUser | DdeLogRequests);
  // Without a function the server double answers from `items`, so "Version" succeeds and "Missing"
  // comes back as not processed.
  server->onRequest = nullptr;
  server->items["Version"] = "10.2";
  EXPECT_EQ(nrvtest::Shown(Request()), "String 10.2");
  EXPECT_TRUE(Logged("DDE_Request", "DDE Request Success. Return = \"10.2\""));
  EXPECT_TRUE(Request("Missing").IsEmpty());
  EXPECT_TRUE(Logged("DDE_Request", "DDE Request Failed. Return = \"\""));
  EXPECT_EQ(Requests(), 2u);
  EXPECT_EQ(Report(), "(none)");
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(platform::win::ActiveTimerCount(), 0) << "no timer activity";
  // Not processed is 16393, and 16393 - 16383 = 10. The success before it left no trace, because
  // the last error belongs to the latest request.
  EXPECT_EQ(detail::Dde().lastDdeError, 10);
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 2) << "the item's handle is freed";
  EXPECT_EQ(ddeml::LiveDataHandleCount(), 0);
}

TEST_F(DdeRequest, ABusyServerOutlastsTheLoopWithItsDefaults) {
  DDE_SetLogMode(DdeLogMsgToUser);
  Set(DDE_RequestLoop_OnNoReturn, true);
  boxes.Answer(ui::answer::kCancel);
  const auto start = Tick();
  EXPECT_TRUE(Request().IsEmpty());
  // 18 ticks of 56 ms are 1008 ms, so a pause of 200 s really takes 201.6 s. The second failure at
  // 201.6 s is still within the 300 s, the third at 403.2 s is not. The repetition limit of 5 does
  // not come into play.
  EXPECT_EQ(Requests(), 3u);
  // Two pauses of 200 s x 18 ticks of 56 ms; the third failure is past the 300 s limit.
  EXPECT_EQ(Tick() - start, 2 * 3600 * 56);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, std::string(kPrompt) + "\r\n[mdlDDE.DDE_Request] ");
  EXPECT_EQ(boxes.Shown()[0].caption, "NORVANE-API");
  // 37 is 32 for the question icon plus 5 for Retry and Cancel, and 65536 is the foreground flag.
  EXPECT_EQ(boxes.Shown()[0].style, 37 + 65536);
  EXPECT_EQ(Report(),
            "\r\nDDE_Request: No Success after 3 Request-Intents and \r\n300 s of total requesting "
            "time.\r\n" +
                std::string(kPrompt) + "\r\n\r\n\r\n");
  ExpectTimerStopped();
  EXPECT_EQ(detail::Dde().lastDdeError, 2);
}

TEST_F(DdeRequest, WithoutPausesTheRepetitionLimitStopsAfterLimitPlusTwo) {
  DDE_SetLogMode(DdeLogMsgToUser);
  Set(DDE_RequestLoop_OnNoReturn, true);
  Set(DDE_RequestLoop_WaitAfterFailed, 0);
  boxes.Answer(ui::answer::kCancel);
  EXPECT_TRUE(Request().IsEmpty());
  // Seven attempts are the first one and six repetitions, and the sixth is the first to exceed the
  // limit of 5. Without pauses the clock stands still, so the time limit cannot end the loop.
  EXPECT_EQ(Requests(), 7u);
  EXPECT_EQ(Report(),
            "\r\nDDE_Request: No Success after 7 Request-Intents and \r\n0 s of total requesting "
            "time.\r\n" +
                std::string(kPrompt) + "\r\n\r\n\r\n");
  ExpectTimerStopped();
}

TEST_F(DdeRequest, AnEmptyTextIsSuccessOrAnotherAttemptBySwitch) {
  DDE_SetLogMode(DdeLogMsgToUser);
  int calls = 0;
  server->onRequest = [&](auto&) { return Reply::Accept(++calls < 3 ? "" : "x"); };
  Set(DDE_RequestLoop_OnNoReturn, true);
  EXPECT_EQ(nrvtest::Shown(Request()), "String ") << "no return only: the empty text will do";
  // Needed for the second half too: Report returns the first report it finds, so one written here
  // would hide the later one.
  EXPECT_EQ(Report(), "(none)") << "success at the first attempt writes no line";

  calls = 0;
  Set(DDE_RequestLoop_OnEmptyStringReturn, true);
  // OnNoReturn stays on from above. Attempts one and two give the empty text and each is followed
  // by a pause of 18 x 56 = 1008 ms, so the third succeeds after 2016 ms, reported as 2 s.
  Set(DDE_RequestLoop_WaitAfterFailed, 1);
  EXPECT_EQ(nrvtest::Shown(Request()), "String x");
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Report(),
            "\r\nDDE_Request: Success with non-empty string\r\nafter 3 Request-Intents and \r\n2 s "
            "of total requesting time.\r\n");
  EXPECT_TRUE(boxes.Shown().empty());
  ExpectTimerStopped();
}

TEST_F(DdeRequest, AnErrorThatEndsTheLoopIsNotRepeated) {
  DDE_SetLogMode(DdeLogMsgToUser);
  // Not processed has index 10, for which ExitOnDDEerror is true by default. The loop ends after
  // one attempt with its own wording, but the user is still asked, hence the queued answer.
  server->onRequest = [](auto&) { return Reply::NotProcessed(); };
  Set(DDE_RequestLoop_OnNoReturn, true);
  boxes.Answer(ui::answer::kCancel);
  EXPECT_TRUE(Request().IsEmpty());
  EXPECT_EQ(Requests(), 1u);
  EXPECT_EQ(Report(), "\r\nDDE_Request abandoned for non-timeout error condition\r\n" +
                          std::string(kPrompt) + "\r\n\r\n\r\n");
}

TEST_F(DdeRequest, RetryLetsTheUserSetNewLimitsForThisCall) {
  DDE_SetLogMode(DdeLogMsgToUser);
  Set(DDE_RequestLoop_OnNoReturn, true);
  Set(DDE_RequestLoop_WaitAfterFailed, 0);
  // Answers are used in the order queued: Retry opens the two input boxes, Cancel ends the call at
  // the next question. For the second input nothing is queued, and its default of 300 stays in
  // force, as the report shows.
  boxes.Answer(ui::answer::kRetry);
  boxes.Answer(ui::answer::kCancel);
  inputs.Answer(std::string("abc"));  // no number: the limit becomes 0
  EXPECT_TRUE(Request().IsEmpty());
  EXPECT_EQ(Requests(), 8u) << "the counter goes on: the next failure is past the limit 0";
  ASSERT_EQ(inputs.Shown().size(), 2u);
  EXPECT_EQ(inputs.Shown()[0].prompt,
            "Bitte geben Sie an, wie oft hintereinander versucht werden soll,\r\n"
            "einen Rückgabewert von NORVANE zu erhalten:\r\n");
  EXPECT_EQ(inputs.Shown()[0].title, "DDE_Request");
  EXPECT_EQ(inputs.Shown()[0].defaultText, "5");
  EXPECT_EQ(inputs.Shown()[1].defaultText, "300");
  const std::string again =
      "\r\nBitte geben Sie an, wie oft hintereinander versucht werden soll,\r\n"
      "einen Rückgabewert von NORVANE zu erhalten:\r\nabc\r\n"
      "Maximal total time to repeat a DDE_Request in seconds:\r\n300 s\r\n";
  // Both rounds stand in one message: the report is collected during the call and written once,
  // after the user has finally cancelled.
  EXPECT_EQ(
      Report(),
      "\r\nDDE_Request: No Success after 7 Request-Intents and \r\n0 s of total requesting "
      "time.\r\n" +
          std::string(kPrompt) + again +
          "\r\nDDE_Request: No Success after 8 Request-Intents and \r\n0 s of total requesting "
          "time.\r\n" +
          std::string(kPrompt) + again);
  // Limits typed in by the user hold for the running call and are not written to the store, so the
  // next request starts with 5 again.
  EXPECT_EQ(Param(DDE_RequestLoop_MaxRepetitions).AsLong(), 5) << "the settings stay";
  ExpectTimerStopped();
}

TEST_F(DdeRequest, ANestedLoopThatStopsTheTimerEndsTheOuterPauseInsteadOfHangingIt) {
  Set(DDE_RequestLoop_OnNoReturn, true);
  server->onRequest = [](const ddeml::DdeServerCall& call) {
    return call.item == "Nested" ? Reply::Accept("n") : Reply::Busy();
  };
  // The timer procedure is a plain function pointer and its lambda can capture nothing, so it
  // reaches its data through statics. They are set anew below because they would keep their values
  // if the test ran twice.
  static nrvsw::clsDDE* client;
  static std::int32_t nestedChannel;
  static std::string nested;
  client = dde.get();
  nestedChannel = channel;
  nested.clear();
  // A call into the library while the outer loop pauses: its own loop ends at once and, as the
  // loops share the tick form, stops the timer for the outer loop as well.
  auto timer = platform::win::SetTimer(
      0, 0, 1000, [](platform::win::Hwnd, std::uint32_t, std::uintptr_t id, std::uint32_t) {
        platform::win::KillTimer(0, id);
        nested = client->DDERequest(nestedChannel, "Nested").AsString();
      });
  ASSERT_NE(timer, 0u);
  const auto start = Tick();
  EXPECT_TRUE(Request().IsEmpty());
  EXPECT_EQ(nested, "n");
  // The timer fires after 1 s, in the first pause of 200 s. The nested request is accepted and
  // stops the shared timer. The outer loop takes the stopped timer as the end of its pause and
  // makes attempts two to seven at once, so less than 2 s pass.
  EXPECT_EQ(Requests(), 8u) << "7 outer attempts without further pauses, 1 nested";
  EXPECT_LT(Tick() - start, 2000);
  ExpectTimerStopped();
}

TEST_F(DdeRequest, AnErrorLeavingTheLoopStopsTheTimerAndFreesTheItem) {
  Set(DDE_RequestLoop_OnNoReturn, true);
  // With this switch and no listener to take it, the first busy answer leaves the loop as an
  // exception. 16385 is DMLERR_BUSY. The checks after the catch cover the state that has to be put
  // back on this way out: timer, pending flag and the item's string handle.
  Set(DDE_ErrRaise_OnDdeError, true);
  listener->SetEventSink(nullptr);
  try {
    Request();
    FAIL() << "no error arrived";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 16385);
    EXPECT_EQ(e.Description(), "DMLERR_BUSY");
  }
  ExpectTimerStopped();
  EXPECT_FALSE(Param(DDE_TransactionPending).AsBool());
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 2);
}

TEST_F(DdeRequest, AZeroSizeDataHandleGivesTheEmptyText) {
  server->onRequest = [](auto&) {
    Reply reply = Reply::Accept();
    // Even an empty text normally arrives as one byte, its NUL. A handle of size 0 is still an
    // answer, so code that takes the size less one must not run below zero here.
    reply.rawBytes = true;  // no bytes at all, not even the NUL
    return reply;
  };
  EXPECT_EQ(nrvtest::Shown(Request()), "String ");
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(detail::Dde().lastDdeError, 0);
}

// Whether the exit line is made is asked as the request returns: a listener that binds while the
// request waits for its answer receives the exit line, with the values the request started with.
TEST_F(DdeRequest, AListenerBoundWhileTheRequestWaitsReceivesItsExitLine) {
  DDE_SetLogMode(DdeLogProcEntry | DdeLogProcExit | DdeLogRaiseEvent);
  listener->SetEventSink(nullptr);
  // Runs while the client waits inside the transaction. It binds the listener, too late for the
  // entry line, and sets the time-out to 9 s. The exit line still shows 5000, the 5 s the request
  // began with.
  server->onRequest = [this](auto&) {
    listener->SetEventSink(dde);
    dde->SetDDE_Parameter(DDE_Request_TimeOut, 0, Variant(9));
    return Reply::Accept("10.2");
  };
  EXPECT_EQ(nrvtest::Shown(Request()), "String 10.2");
  EXPECT_TRUE(LinesOf("DDE_Request[begin ->]").empty());
  EXPECT_EQ(LinesOf("DDE_Request[done <--]"),
            std::vector<std::string>{"hDDEConv=" + std::to_string(channel) +
                                     "\r\nsReqItem=\"Version\"\r\nDDE_RequestTimeOut=5000\r\n"
                                     "FuncReturn=\"10.2\""});
}

TEST_F(DdeRequest, NoTransactionForAnEmptyItemOrAnEndedConversation) {
  DDE_SetLogMode(DdeLogProcEntry | DdeLogProcExit);
  EXPECT_TRUE(Request("").IsEmpty());
  // An empty item is turned away before the exit line is written. The ended conversation further
  // down does get its exit line, with Empty as the result.
  EXPECT_TRUE(LinesOf("DDE_Request[done <--]").empty());
  ddeml::EndDdeConversation(static_cast<ddeml::HCONV>(channel));
  // Saved beforehand because Request sets `channel` to 0 on finding the conversation ended, while
  // the log line still names the old number.
  const std::int32_t ended = channel;
  EXPECT_TRUE(Request().IsEmpty());
  EXPECT_EQ(channel, 0);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(LinesOf("DDE_Request[done <--]"),
            std::vector<std::string>{"hDDEConv=" + std::to_string(ended) +
                                     "\r\nsReqItem=\"Version\"\r\nDDE_RequestTimeOut=5000\r\n"
                                     "FuncReturn=[Variant/Empty]"});
}

}  // namespace

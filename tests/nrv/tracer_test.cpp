// The Norvane API tracer: held lines and their replay, markers, the tracer box, and the three
// outcomes of the layer's error handler.
#include <gtest/gtest.h>

#include "nrv/nrv_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvtest {
namespace {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

// Records the NrvLogMsg events of the connection object.
struct RaisedLines {
  // The source must already be owned by a shared_ptr, since shared_from_this is called on it. The
  // bound function keeps this object's address, so the recorder must stay where it was built.
  // Events other than the log line are ignored.
  explicit RaisedLines(nrvsw::NRV4CAD3D& source) {
    binding.Bind(std::shared_ptr<platform::automation::Dispatch>(source.shared_from_this()),
                 nrvsw::kIID_NRV4CAD3DEvents,
                 [this](std::int32_t dispId, platform::automation::Args& args) {
                   if (dispId == nrvsw::kDispId_NrvLogMsg) {
                     lines.push_back({CStr(args[0]), CStr(args[1]), CStr(args[2])});
                   }
                   return Variant();
                 });
  }
  struct Line {
    std::string message, module, procName;
  };
  std::vector<Line> lines;
  // Declared after lines, so it is destroyed first and no event can reach a vector that is already
  // gone.
  platform::automation::EventBinding binding;
};

class TracerTest : public NrvLayerTest {
 protected:
  void SetUp() override {
    NrvLayerTest::SetUp();
    Connection();
    nrvsw::detail::ResetNrvTracer();  // forget the construction's own lines
    // Done after the reset, so that the tracer raises its events on this test's connection object.
    nrvsw::mdlNrvLogHandler::SetNrvObject(connection);
    nrvsw::NRV_SetLogMode(nrvsw::NrvLogAnyMsg);
  }
};

TEST_F(TracerTest, HeldLinesAreReplayedByTheNewModeOrDiscarded) {
  RaisedLines raised(*connection);
  nrvsw::NRV_LogMsg(nrvsw::NrvLogProcEntry, "entry", "NRV4CAD3D", "Connect");
  nrvsw::NRV_LogMsg(nrvsw::NrvLogPreps, "prep", "mdlNrvConnect", "NrvPrep");
  ASSERT_EQ(nrvsw::NrvLogBufferCount(), 2);
  // A held line is an array: element 0 is the line's type and element 3 the procedure name with
  // its marker already added.
  const Variant held = nrvsw::NrvLogBufferLine(0);
  EXPECT_EQ(CLng(held.AsArray().At(0)), 8);
  EXPECT_EQ(CStr(held.AsArray().At(3)), "Connect[begin ->]");
  EXPECT_TRUE(raised.lines.empty());

  std::int32_t mode = nrvsw::NrvLogProcEntry;
  connection->SetLogMode(mode);
  // The entry bit 8 gets 256 added, 8 + 256 = 264, and the sum is written back into the caller's
  // variable.
  EXPECT_EQ(mode, 264);
  EXPECT_EQ(connection->LogMode(), 264);
  ASSERT_EQ(raised.lines.size(), 1u);  // the prep line shares no bit with 264
  EXPECT_EQ(raised.lines[0].message, "entry");
  EXPECT_EQ(raised.lines[0].procName, "Connect[begin ->]");
  // The replay empties the buffer completely; the prep line that did not match is not kept for a
  // later mode.
  EXPECT_EQ(nrvsw::NrvLogBufferCount(), 0);

  nrvsw::NRV_SetLogMode(nrvsw::NrvLogAnyMsg);
  nrvsw::NRV_LogMsg(nrvsw::NrvLogCalls, "call", "m", "p");
  nrvsw::NRV_SetLogMode(0);  // a mode without 256: the held lines go
  EXPECT_EQ(nrvsw::NrvLogBufferCount(), 0);
  nrvsw::NRV_LogMsg(nrvsw::NrvLogCalls, "dropped", "m", "p");
  nrvsw::NRV_LogMsg(0, "error", "m", "p");  // error lines are always wanted, and held
  ASSERT_EQ(nrvsw::NrvLogBufferCount(), 1);
  EXPECT_EQ(CStr(nrvsw::NrvLogBufferLine(0).AsArray().At(3)), "p[Error -X-]");
}

TEST_F(TracerTest, MarkersAndTheConnectionObjectsLogModeTable) {
  // 24 is 8 + 16, entry and exit in one line, so both markers are added, the begin marker first.
  nrvsw::NRV_LogMsg(24, "", "NRVconst", "Class_Initialize");
  EXPECT_EQ(CStr(nrvsw::NrvLogBufferLine(0).AsArray().At(3)),
            "Class_Initialize[begin ->][done <--]");

  struct Case {
    std::int32_t given, stored;
  };
  // 2 gains 256 and becomes 258. 0 stays 0, 130 (128 + 2) stays as it is, and 258 already contains
  // the 256.
  for (const Case c : {Case{2, 258}, Case{0, 0}, Case{130, 130}, Case{258, 258}}) {
    std::int32_t mode = c.given;
    connection->SetLogMode(mode);
    EXPECT_EQ(mode, c.stored) << c.given;
    // The tracer itself must hold the same value that was written back to the caller.
    EXPECT_EQ(nrvsw::NRV_GetLogMode(), c.stored) << c.given;
  }
}

TEST_F(TracerTest, TheBufferHoldsAtMostTenThousandLines) {
  nrvsw::NRV_SetLogMode(0);
  EXPECT_TRUE(nrvsw::NRV_TakesLine(0));
  // Under mode 0 only error lines, type 0, are still held, so these are used to fill the buffer to
  // its limit.
  for (int i = 0; i < nrvsw::kNrvLogBufferMax; ++i) nrvsw::NRV_LogMsg(0, "x", "m", "p");
  // Called directly because it returns whether the line was kept, which NRV_LogMsg does not show.
  EXPECT_FALSE(
      nrvsw::NrvLogMsgToBuffer(0, "one more", "m", "p", Variant::Missing(), Variant::Missing()));
  EXPECT_EQ(nrvsw::NrvLogBufferCount(), nrvsw::kNrvLogBufferMax);
  EXPECT_FALSE(nrvsw::NRV_TakesLine(0));  // only the full buffer would take it

  // A full buffer drops only what it alone would take: the tracer box still shows the line.
  nrvsw::NRV_SetLogMode(nrvsw::NrvLogShowInMsgBox);
  EXPECT_TRUE(nrvsw::NRV_TakesLine(0));
  // The answer has to be scripted before the line is logged, as the box opens inside NRV_LogMsg.
  user.Answer(platform::ui::answer::kOk);
  nrvsw::NRV_LogMsg(0, "shown", "m", "p");
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text, "shown");
  EXPECT_EQ(nrvsw::NrvLogBufferCount(), nrvsw::kNrvLogBufferMax);
}

TEST_F(TracerTest, TracerBoxLogsTheAnswerFirstAndCancelStopsTheBoxes) {
  RaisedLines raised(*connection);
  auto& texts = nrvsw::detail::NrvState().globals;
  platform::automation::SafeArray table(platform::automation::VarType::Variant,
                                        {platform::automation::ArrayBound{0, 100}});
  // The tracer quotes the user's answer with words from the text table: slot 45 is used for OK and
  // slot 57 for Cancel. Without them the expected lines below would lack their last word.
  table.Set(45, Variant("OK"));
  table.Set(57, Variant("Abbrechen"));
  texts.TxTable = Variant(table);

  // 387 is 256 + 128 + 2 + 1. The 128 is the part that Cancel takes away further down.
  nrvsw::NRV_SetLogMode(387);
  user.Answer(platform::ui::answer::kOk);
  nrvsw::NRV_LogMsg(nrvsw::NrvLogCalls, "Call X", "mdlNrvConnect", "NrvCallFunc");
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text, "Call X");
  EXPECT_EQ(user.Shown()[0].caption, "NORVANE-API Tracer");
  EXPECT_EQ(user.Shown()[0].style, 65537);
  // One logged call raises two lines: the answer given in the box, then the call itself.
  ASSERT_EQ(raised.lines.size(), 2u);
  EXPECT_EQ(raised.lines[0].message, "[NORVANE-API Tracer:] Call X:\r\nOK");
  EXPECT_EQ(raised.lines[1].message, "Call X");

  user.Answer(platform::ui::answer::kCancel);
  nrvsw::NRV_LogMsg(nrvsw::NrvLogCalls, "Call Y", "mdlNrvConnect", "NrvCallFunc");
  EXPECT_EQ(raised.lines[2].message, "[NORVANE-API Tracer:] Call Y:\r\nAbbrechen");
  // Cancel leaves 387 - 128 = 259, so later calls are still traced but open no box. That is why
  // the count stays at 2 after "Call Z".
  EXPECT_EQ(nrvsw::NRV_GetLogMode(), 387 - 128);
  nrvsw::NRV_LogMsg(nrvsw::NrvLogCalls, "Call Z", "mdlNrvConnect", "NrvCallFunc");
  EXPECT_EQ(user.Shown().size(), 2u);
}

TEST_F(TracerTest, ErrorHandlerWithoutPendingErrorShowsTheNumberInHiddenMode) {
  nrvsw::NRV_SetLogMode(nrvsw::NrvLogHiddenMsg);
  nrvsw::NrvErrorHandler("m", "p");
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text, "Err.Number = 0");
  // Only the low byte of the style is compared; flags above it are left open.
  EXPECT_EQ(user.Shown()[0].style & 0xFF, 48);
}

TEST_F(TracerTest, ErrorReachesTheCallerWithoutAConnectionObject) {
  // Undoes the set-up's work: with no connection object nobody can take the error, so the handler
  // throws it to its caller instead of returning.
  nrvsw::mdlNrvErrorHandler::SetNrvObject(nullptr);
  nrvsw::Err().Set(
      platform::automation::RuntimeError(nrvsw::NrvErrNoConnNumb, "NRV", nrvsw::kNrvErrNoConnText));
  try {
    nrvsw::NrvErrorHandler("mdlNrvConnect", "IsValidChannel");
    // Reached only if the handler returns, which would mean that the error was swallowed.
    FAIL() << "no error raised";
  } catch (const platform::automation::RuntimeError& error) {
    EXPECT_EQ(error.Number(), 5001);
    EXPECT_EQ(error.Source(), "NRV");
    EXPECT_EQ(error.Description(), "No Connection to Norvane");
  }
  // Err is cleared although the error is thrown on, so from here the exception alone carries it.
  EXPECT_EQ(nrvsw::Err().Number(), 0);
}

}  // namespace
}  // namespace nrvtest

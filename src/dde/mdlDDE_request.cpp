// The request transaction with its optional repetition loop: attempts counted, the total time
// measured by the tick form, a pause after each failed attempt while messages keep running, a
// report of the attempts and, when the DDE log mode asks for messages to the user, new limits.
#include <cmath>
#include <optional>

#include "dde/frmDDETimer.h"
#include "dde/mdlDDE.h"
#include "dde/mdlDDE_detail.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/ui/InputBox.h"
#include "platform/win/MessageLoop.h"

namespace nrvsw {

using detail::Dde;
using detail::DdeProcScope;
using detail::kDdeModule;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Val;
using platform::automation::Variant;
namespace ddeml = platform::ddeml;

namespace {
constexpr char kProc[] = "DDE_Request";
constexpr std::int32_t kRetryCancelQuestion = vbRetryCancel + vbQuestion;  // 37

std::string Number(double value) { return CStr(Variant(value)); }

void StartTickTimer(std::int32_t ticksPerSecond) {
  // The interval is in whole milliseconds, rounded to the nearest with ties to even in the default
  // rounding mode: 3 ticks per second give 333, and 16 give 62 from 62.5.
  frmDDETimer::SetTimer1Interval(
      static_cast<std::int32_t>(std::nearbyint(1000.0 / ticksPerSecond)));
  frmDDETimer::SetTimer1Enabled(true);
}

void StopTickTimer() {
  frmDDETimer::SetTimer1Enabled(false);
  // Back at 0, the counter measures the next run from its start, and a Pause that noted a higher
  // count sees the drop and ends.
  frmDDETimer::SetTimerIntervals(0);
}

// One request transaction: the item's text, or Empty when no data came.
Variant RequestOnce(std::int32_t hDDEConv, const std::string& sReqItem, std::uint32_t hszItem) {
  auto& s = Dde();
  ddeml::DWORD status = 0;
  ddeml::HDDEDATA data = 0;
  {
    // The inner block ends this scope as soon as the transaction returns, so reading the data,
    // logging and the error handler run outside it.
    detail::TransactionPendingScope pending;
    data = ddeml::DdeClientTransaction(nullptr, 0, static_cast<ddeml::HCONV>(hDDEConv), hszItem,
                                       ddeml::CF_TEXT, ddeml::XTYP_REQUEST,
                                       static_cast<ddeml::DWORD>(s.requestTimeOut), &status);
  }
  Variant result;
  // A reply with empty text still makes a string here, while no reply leaves Empty; the loop in
  // DDE_Request depends on that difference. The text is read before the handle is freed.
  if (data != 0) {
    result = Variant(detail::DdeDataText(data));
    ddeml::DdeFreeDataHandle(data);
  }
  // The line's text is made only when the line reaches someone (its condition is not 0).
  if ((s.logMode & DdeLogRequests) != 0 && DdeLinesHeard()) {
    DDE_LogMsg(DdeLogRequests,
               std::string(data != 0 ? "DDE Request Success." : "DDE Request Failed.") +
                   " Return = \"" + (result.IsString() ? result.AsString() : std::string()) + "\"",
               kDdeModule, kProc);
  }
  // DDE_Request uses this value as an index into loopGoesOnAfterError after a failed attempt, so
  // it must be set before the result goes back.
  s.lastDdeError =
      data != 0 ? 0 : DdeWinApiErrorHandler(kProc, "", "", sReqItem, "", hDDEConv, s.lInstID);
  return result;
}

// Processes messages until the tick counter has grown by `ticks`. A pause ends early when the
// timer stops or its counter is reset (a nested loop ended), since no further tick would come.
void Pause(std::int64_t ticks) {
  // With 20 ticks to wait and 35 noted, the pause ends at 55. A reset to 0 fails the second test
  // at once, which keeps the difference from going negative and the wait from starting over. A
  // wait of 0 ticks returns without processing messages.
  const std::int32_t noted = frmDDETimer::TimerIntervals();
  while (frmDDETimer::Timer1Enabled() && frmDDETimer::TimerIntervals() >= noted &&
         frmDDETimer::TimerIntervals() - noted < ticks) {
    platform::win::ProcessPendingMessages();
  }
}
}  // namespace

// Gives Empty for channel 0, an empty item, an ended conversation or a request without data. The
// channel is the caller's own variable: it becomes 0 when the conversation has ended, so later
// calls with it send nothing.
Variant DDE_Request(std::int32_t& hDDEConv, const std::string& sReqItem) {
  auto& s = Dde();
  DdeProcScope scope(
      kProc,
      {{"hDDEConv", hDDEConv}, {"sReqItem", sReqItem}, {"DDE_RequestTimeOut", s.requestTimeOut}});
  // The exit line repeats the entry's values; they are kept here and set only for a line or an
  // error report that shows them.
  const std::int32_t entryConv = hDDEConv;
  const std::string entryItem = sReqItem;
  const std::int32_t entryTimeOut = s.requestTimeOut;
  Variant result;
  auto exitVars = [&] {
    scope.Var("hDDEConv", entryConv);
    scope.Var("sReqItem", entryItem);
    scope.Var("DDE_RequestTimeOut", entryTimeOut);
    scope.Var("FuncReturn", result);
  };
  try {
    if (hDDEConv != 0 && !DdeConvValid(hDDEConv)) {
      Dde_Disconnect(hDDEConv, true);
      hDDEConv = 0;
    } else if (hDDEConv != 0) {
      if (sReqItem.empty()) {
        scope.SkipExitLine();
        return result;
      }
      detail::ItemHandleScope item(sReqItem);
      // Either flag starts the loop, and inside it a request without data is repeated under both.
      // Only loopOnEmptyStringReturn makes an empty text count as a failure; with loopOnNoReturn
      // alone it is a success.
      const bool loop = s.loopOnNoReturn || s.loopOnEmptyStringReturn;
      // The tick rate and both limits are copied, so a change of the stored parameters while
      // messages run in a pause does not disturb the running loop; the retry dialog changes the
      // copies, not the store.
      const std::int32_t ticksPerSecond = s.loopTicksPerSecond;
      std::int32_t maxRepetitions = s.loopMaxRepetitions;
      std::int32_t totalTimeLimit = s.loopTimeOut;
      std::int64_t pauseTicks = 0;
      // The tick timer stops and its counter resets when the call leaves, errors included: a
      // loop that ends normally has done so already.
      std::optional<CleanUpOnExit> stopTicks;
      if (loop) {
        // Widened before the multiplication, so a long wait at a high tick rate cannot overflow 32
        // bits.
        pauseTicks = static_cast<std::int64_t>(s.loopWaitAfterFailed) * ticksPerSecond;
        StartTickTimer(ticksPerSecond);
        stopTicks.emplace(CleanUpError::IntoErr, StopTickTimer);
      }
      std::int32_t attempts = 0;
      bool success = false;
      bool stop = true;
      std::string report;
      std::string firstInput;
      std::string secondInput;
      do {
        // Each pass is taken as the last unless a failure that may be repeated clears this flag;
        // without the loop nothing clears it, so one request is sent.
        stop = true;
        std::string line;
        result = RequestOnce(hDDEConv, sReqItem, item.Handle());
        // Counts the request just made, since attempts is raised only at the end of a failed pass.
        // Both lambdas must be used before that step and before StopTickTimer resets the counter.
        const auto n = [&] { return std::to_string(attempts + 1); };
        const auto seconds = [&] {
          return Number(static_cast<double>(frmDDETimer::TimerIntervals()) / ticksPerSecond);
        };
        if (loop) {
          if (result.IsEmpty()) {
            if (s.loopGoesOnAfterError[static_cast<std::size_t>(s.lastDdeError)]) {
              stop = false;
            } else {
              line = "DDE_Request abandoned for non-timeout error condition";
            }
          } else if (s.loopOnEmptyStringReturn) {
            if (result.AsString().empty()) {
              stop = false;
            } else {
              success = true;
              // A success at the first attempt leaves the line empty, so it adds nothing to the
              // report.
              if (attempts > 0) {
                line = "DDE_Request: Success with non-empty string" + std::string(kCrLf) +
                       "after " + n() + " Request-Intents and " + kCrLf + seconds() +
                       " s of total requesting time.";
              }
            }
          } else {
            success = true;
            if (attempts > 0) {
              line = "DDE_Request: Success after " + n() + " Request-Intents and " + kCrLf +
                     seconds() + " s of total requesting time.";
            }
          }
        }
        if (!stop) {
          // With a limit of 2, failures at attempts 0, 1 and 2 go on and the one at 3 ends the
          // loop, so the fourth request is the last.
          if (attempts > maxRepetitions) {
            stop = true;
            line = "DDE_Request: No Success after " + n() + " Request-Intents and " + kCrLf +
                   seconds() + " s of total requesting time.";
          } else if (frmDDETimer::TimerIntervals() >
                     static_cast<double>(totalTimeLimit) * ticksPerSecond / 1000.0) {
            stop = true;
            line = "DDE_Request: No Success after " + n() + " Request-Intents and " + kCrLf +
                   Number(totalTimeLimit / 1000.0) + " s of total requesting time.";
          } else {
            Pause(pauseTicks);
          }
          ++attempts;
        }
        if (stop && loop) {
          // Stopped before the box opens, so the time the user takes to answer is not counted.
          StopTickTimer();
          if (!success && (s.logMode & DdeLogMsgToUser) != 0) {
            const std::string prompt = s.msgStrings[0] + " \"" + sReqItem + "\"" + kCrLf +
                                       s.msgStrings[1] + kCrLf + s.msgStrings[2];
            // Set anew for each box, because DDE_MsgToUser adds the foreground flag to the
            // variable it is given.
            std::int32_t buttons = kRetryCancelQuestion;
            if (DDE_MsgToUser(Variant(prompt), kDdeModule, kProc, buttons) == vbRetry) {
              const std::string firstPrompt = s.msgStrings[3] + kCrLf + s.msgStrings[4] + kCrLf;
              const std::string firstAnswer =
                  platform::ui::ShowInputBox(firstPrompt, kProc, std::to_string(maxRepetitions));
              // Val reads the leading number, and text without one gives 0. The attempts already
              // made still count against the new limit, while the measured time starts again from
              // 0.
              maxRepetitions = CLng(Variant(Val(firstAnswer)));
              const std::string secondPrompt =
                  "Maximal total time to repeat a DDE_Request in seconds:" + std::string(kCrLf);
              const std::string secondAnswer =
                  platform::ui::ShowInputBox(secondPrompt, kProc, Number(totalTimeLimit / 1000.0));
              // The user answers in seconds and the limit is kept in milliseconds: 7.5 becomes
              // 7500.
              totalTimeLimit = CLng(Variant(Val(secondAnswer) * 1000.0));
              firstInput = firstPrompt + firstAnswer;
              secondInput = secondPrompt + secondAnswer + " s";
              // Enabling is enough here: StopTickTimer left the interval as StartTickTimer set it,
              // and stopTicks still covers the restarted timer.
              frmDDETimer::SetTimer1Enabled(true);
              stop = false;
            }
            report +=
                kCrLf + line + kCrLf + prompt + kCrLf + firstInput + kCrLf + secondInput + kCrLf;
          } else if (!line.empty()) {
            report += kCrLf + line + kCrLf;
          }
        }
      } while (!stop);
      // The report gathers the lines of all rounds, retries included, and is logged once after the
      // loop.
      if (!report.empty() && (s.logMode & DdeLogMsgToUser) != 0) {
        DDE_LogMsg(DdeLogMsgToUser, report, kDdeModule, kProc);
      }
    }
  } catch (...) {
    exitVars();
    scope.ReportError();
    // Reached only when ReportError returns instead of raising the error again; the caller then
    // gets whatever the last finished request left in result.
    return result;
  }
  if (scope.ExitLineHeard()) exitVars();
  return result;
}

}  // namespace nrvsw

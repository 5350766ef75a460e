// App_PrintLogMsg (the three line layouts, writing or keeping a line) and App_PrintMsgFromBuffer.
#include "foundation/Err.h"
#include "foundation/LibraryModule.h"
#include "foundation/LogLineStamp.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Unicode.h"
#include "foundation/ScopeGuards.h"

namespace nrvsw {

using detail::kLogHandlerModule;
using detail::LogHandler;
using platform::automation::Variant;

namespace {
const std::string kSep(1, '\0');

// Appends the text with every `what` in it replaced by `with`.
void AppendReplacing(std::string& out, std::string_view text, std::string_view what,
                     std::string_view with) {
  std::size_t copied = 0;
  for (std::size_t pos = text.find(what); pos != std::string_view::npos;
       pos = text.find(what, copied)) {
    out.append(text.substr(copied, pos - copied)).append(with);
    copied = pos + what.size();
  }
  out.append(text.substr(copied));
}

bool KeptLineAdmitted(const detail::KeptLogLine& kept) {
  return detail::LineAdmitted(kept.condition, kept.source);
}
}  // namespace

bool App_PrintLogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                     const std::string& ProcName, const std::string& SourceApp) {
  auto& state = LogHandler();
  try {
    const std::string& libraryName = LibraryBaseName();
    // Exact comparisons: the DLL's project name raises its own errors without the arrow.
    const bool otherSource =
        !SourceApp.empty() && SourceApp != libraryName && SourceApp != "NrvSldWorksDLL";

    // Appended into one text: a line is written on nearly every step of a logged run.
    std::string line;
    line.reserve(64 + libraryName.size() + SourceApp.size() + Module.size() + ProcName.size() +
                 Msg.size());
    const auto level = [&] {
      const int value = LogCondition & 63;  // three digits, the first always 0
      line.append("[0")
          .append(1, static_cast<char>('0' + value / 10))
          .append(1, static_cast<char>('0' + value % 10))
          .append("]");
    };
    const auto stamp = [&] { detail::AppendLogStamp(line, detail::appLogMode >= 1); };
    const auto source = [&] {
      line.append("[").append(libraryName).append("]");
      if (otherSource) line.append(" -> [").append(SourceApp).append("]");
    };
    const auto procedure = [&] { line.append(Module).append(".").append(ProcName); };
    // Layouts 0 and 2: level, time, source and procedure on one line, each field closed.
    const auto fieldsOnOneLine = [&] {
      level();
      line.append(kSep);
      stamp();
      line.append(kSep);
      source();
      line.append(kSep);
      procedure();
      line.append(kSep);
    };
    switch (state.LogLineLayout) {
      case 1:
        level();
        line.append(kSep).append("#");
        stamp();
        line.append("#").append(kSep).append(kCrLf);
        source();
        line.append(kSep);
        procedure();
        line.append(kSep).append(kCrLf).append(Msg);
        break;
      case 2: {
        fieldsOnOneLine();
        line.append(kCrLf);
        const std::string indent(platform::automation::CharCount(line), ' ');
        AppendReplacing(line, Msg, kCrLf, kSep + kCrLf + indent);
        break;
      }
      default:
        fieldsOnOneLine();
        AppendReplacing(line, Msg, kCrLf, kSep);
        break;
    }

    if (ErrLogOpen()) {
      // Lines kept while no file was open go first, so that none is lost and the order holds.
      if (!state.LogBuffer.empty() && !state.flushingBuffer) {
        FlagScope flushing(state.flushingBuffer);
        App_PrintMsgFromBuffer();
      }
      detail::WriteLogRecord(line);
      if (detail::appLogMode & LogModeReopenFile) {
        const std::string name = DisableErrLogging();
        const bool reopened = EnableErrLogging(name);
        SetErrLogOpen(reopened);
        SetLogPrintDisabled(!reopened);
      }
      return true;
    }
    if (!LogPrintDisabled()) {
      state.LogBuffer.push_back(
          detail::KeptLogLine{LogCondition, line, otherSource ? SourceApp : libraryName});
    }
    return false;
  } catch (...) {
    // The report of a failed write is itself a line: when writing that one fails as well, it is
    // dropped, so that a failing file cannot make the reports recurse without end.
    if (state.reportingWriteFailure) return false;
    FlagScope reporting(state.reportingWriteFailure);
    ReportCaughtError(kLogHandlerModule, "App_PrintLogMsg");
    return false;
  }
}

bool App_PrintMsgFromBuffer() {
  auto& state = LogHandler();
  try {
    if (!ErrLogOpen()) return true;
    // Each line leaves the list once written, so a failure midway writes no line twice later.
    while (!state.LogBuffer.empty()) {
      const detail::KeptLogLine kept = state.LogBuffer.front();
      state.LogBuffer.pop_front();
      if (KeptLineAdmitted(kept)) detail::WriteLogRecord(kept.line);
    }
    return true;
  } catch (...) {
    ReportCaughtError(kLogHandlerModule, "App_PrintMsgFromBuffer");
    return false;
  }
}

}  // namespace nrvsw

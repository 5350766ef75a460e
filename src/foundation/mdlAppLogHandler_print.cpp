// App_PrintLogMsg (the three line layouts, writing or keeping a line) and App_PrintMsgFromBuffer.
#include "foundation/Err.h"
#include "foundation/LibraryModule.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Locale.h"
#include "platform/automation/OleDate.h"
#include "platform/automation/Unicode.h"
#include "foundation/ScopeGuards.h"

namespace nrvsw {

using platform::automation::Variant;
using detail::kLogHandlerModule;
using detail::LogHandler;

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

// The line's date and time as the patterns "dd.mm.yyyy" and "hh:mm:ss" give them, built from the
// clock's parts: reading a pattern for every line would cost more than the rest of the line.
std::string LogDate(const platform::automation::DateParts& now) {
  using platform::automation::ZeroPadded;
  return ZeroPadded(now.day, 2) + "." + ZeroPadded(now.month, 2) + "." + std::to_string(now.year);
}

std::string LogTime(const platform::automation::DateParts& now) {
  using platform::automation::ZeroPadded;
  const std::string& separator = platform::automation::CurrentLocale().timeSeparator;
  return ZeroPadded(now.hour, 2) + separator + ZeroPadded(now.minute, 2) + separator +
         ZeroPadded(now.second, 2);
}

bool KeptLineAdmitted(const detail::KeptLogLine& kept) {
  return detail::LineAdmitted(kept.condition, kept.source);
}
}  // namespace

bool App_PrintLogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                     const std::string& ProcName, const std::string& SourceApp) {
  auto& state = LogHandler();
  try {
    std::string fileName = LibraryFileName();
    const std::string libraryName = GetFileBaseName(fileName);
    const auto now = platform::automation::DatePartsOf(platform::automation::NowOleDate());
    const std::string date = LogDate(now);
    const std::string time = state.logMode < 1 ? LogTime(now) : GetTime(true, true);

    std::string source = "[" + libraryName + "]";
    std::string bufferSource = libraryName;
    // Exact comparisons: the DLL's project name raises its own errors without the arrow.
    if (!SourceApp.empty() && SourceApp != libraryName && SourceApp != "NrvSldWorksDLL") {
      source += " -> [" + SourceApp + "]";
      bufferSource = SourceApp;
    }
    const std::string level = "[" + platform::automation::ZeroPadded(LogCondition & 63, 3) + "]";

    // Appended into one text: a line is written on nearly every step of a logged run.
    std::string line;
    line.reserve(level.size() + date.size() + time.size() + source.size() + Module.size() +
                 ProcName.size() + Msg.size() + 16);
    switch (state.LogLineLayout) {
      case 1:
        line.append(level).append(kSep).append("#").append(date).append(" ").append(time)
            .append("#").append(kSep).append(kCrLf).append(source).append(kSep).append(Module)
            .append(".").append(ProcName).append(kSep).append(kCrLf).append(Msg);
        break;
      case 2: {
        line.append(level).append(kSep).append(date).append(" ").append(time).append(kSep)
            .append(source).append(kSep).append(Module).append(".").append(ProcName)
            .append(kSep).append(kCrLf);
        const std::string indent(platform::automation::CharCount(line), ' ');
        AppendReplacing(line, Msg, kCrLf, kSep + kCrLf + indent);
        break;
      }
      default:
        line.append(level).append(kSep).append(date).append(" ").append(time).append(kSep)
            .append(source).append(kSep).append(Module).append(".").append(ProcName)
            .append(kSep);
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
      if (state.logMode & LogModeReopenFile) {
        const std::string name = DisableErrLogging();
        const bool reopened = EnableErrLogging(name);
        SetErrLogOpen(reopened);
        SetLogPrintDisabled(!reopened);
      }
      return true;
    }
    if (!LogPrintDisabled()) {
      state.LogBuffer.push_back(detail::KeptLogLine{LogCondition, line, bufferSource});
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

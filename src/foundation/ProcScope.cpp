#include "foundation/ProcScope.h"

#include <exception>

#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {
// clsApp.LogMsg hands its lines unchanged to App_LogMsg, with or without the application object.
void AppLog(std::int32_t condition, const LogText& msg, const std::string& module,
            const std::string& proc) {
  App_LogMsg(condition, msg, module, proc);
}

void Set(NameValues& pairs, const std::string& name, Variant value) {
  for (auto& pair : pairs) {
    if (pair.first == name) {
      pair.second = std::move(value);
      return;
    }
  }
  pairs.emplace_back(name, std::move(value));
}
}  // namespace

const LogChannel& AppLogChannel() {
  static const LogChannel channel{&AppLog, &CentralErrorHandler};
  return channel;
}

Variant NameValueList(const NameValues& pairs) {
  if (pairs.empty()) return Variant::Missing();
  std::vector<Variant> list;
  list.reserve(pairs.size());
  for (const auto& [name, value] : pairs) list.emplace_back(SafeArray::Of({Variant(name), value}));
  return Variant(SafeArray::Of(std::move(list)));
}

ProcScope::ProcScope(std::string module, std::string proc, NameValues args, ScopeLines lines,
                     const LogChannel& channel, ValueQuotes quotes)
    : module_(std::move(module)),
      proc_(std::move(proc)),
      args_(std::move(args)),
      channel_(channel),
      quotes_(quotes),
      exitLine_(lines != ScopeLines::None),
      uncaughtAtEntry_(std::uncaught_exceptions()) {
  if (lines == ScopeLines::EntryAndExit) {
    channel_.logMsg(NrvLogProcEntry, LogText(args_, quotes_), module_, proc_);
  }
}

ProcScope::~ProcScope() {
  // An error passing through to the caller's error branch skips the rest of the procedure.
  if (!exitLine_ || std::uncaught_exceptions() > uncaughtAtEntry_) return;
  try {
    channel_.logMsg(NrvLogProcExit, LogText(vars_, quotes_), module_, proc_);
  } catch (...) {
    // The log reports its own failures; a channel that raises anyway loses this line.
  }
}

void ProcScope::Var(const std::string& name, Variant value) { Set(vars_, name, std::move(value)); }

void ProcScope::Arg(const std::string& name, Variant value) { Set(args_, name, std::move(value)); }

void ProcScope::ReportError(ReportLists lists) { ReportErrorAs(proc_, lists); }

void ProcScope::ReportErrorAs(const std::string& procName, ReportLists lists) {
  Err().SetFromCurrentException();
  if (lists == ReportLists::With) {
    channel_.reportError(module_, procName, NameValueList(args_), NameValueList(vars_));
  } else {
    channel_.reportError(module_, procName, Variant::Missing(), Variant::Missing());
  }
}

bool ResumeNext(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    Err().SetFromCurrentException();
    return false;
  }
}

}  // namespace nrvsw

/*
 * Keeps a procedure's arguments and variables and passes them to its log channel: the arguments
 * for the entry line, the variables for the exit line, and both lists with an error report when
 * asked for. The constructor opens the value store first, then adds the arguments, and only then
 * writes the entry line, which reads them back from the store.
 */
#include "foundation/ProcScope.h"

#include <exception>
#include <vector>

#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace detail {
// clsApp.LogMsg hands its lines unchanged to App_LogMsg, with or without the application object.
void AppLogLine(std::int32_t condition, const LogText& msg, const std::string& module,
                const std::string& proc) {
  App_LogMsg(condition, msg, module, proc);
}

void AppReportError(const std::string& module, const std::string& proc, const Variant& args,
                    const Variant& vars) {
  CentralErrorHandler(module, proc, args, vars);
}
}  // namespace detail

// Pairs a=1 and b=2 become an array of two arrays, (a, 1) and (b, 2). No pairs give Missing
// instead of an empty array.
Variant NameValueList(const NameValues& pairs) {
  if (pairs.empty()) return Variant::Missing();
  std::vector<Variant> list;
  list.reserve(pairs.size());
  for (const auto& [name, value] : pairs) list.emplace_back(SafeArray::Of({Variant(name), value}));
  return Variant(SafeArray::Of(std::move(list)));
}

// --- ProcScope ------------------------------------------------------------------------------

ProcScope::ProcScope(ScopeName module, ScopeName proc, const NameValues& args, ScopeLines lines,
                     const LogChannel& channel, ValueQuotes quotes) {
  values_.Open(module, proc, {}, OpenState(channel, quotes, lines != ScopeLines::None));
  for (const auto& [name, value] : args)
    values_.Add(ScopeValues::List::Args, ScopeArg(name, value));
  // The channel is asked first, so a line it would reject does not cause the arguments to be
  // fetched.
  if (lines == ScopeLines::EntryAndExit && channel.Admits(NrvLogProcEntry)) WriteEntryLine();
}

void ProcScope::WriteEntryLine() {
  // Must be a named local: LogText keeps only a pointer to the pairs, which have to last until
  // logMsg returns.
  const NameValues args = Args();
  Channel().logMsg(NrvLogProcEntry, LogText(args, Quotes()), Module(), Proc());
}

void ProcScope::WriteExitLine() {
  // A count above the one taken at entry means an exception is unwinding this scope; the procedure
  // did not end normally, so no exit line is written.
  if (detail::UncaughtErrors() > UncaughtAtEntry()) return;
  // The log reports its own failures; a channel that raises anyway loses this line.
  DropError([this] {
    const NameValues vars = Vars();
    Channel().logMsg(NrvLogProcExit, LogText(vars, Quotes()), Module(), Proc());
  });
}

void ProcScope::ReportError(ReportLists lists) { ReportErrorAs(Proc(), lists); }

void ProcScope::ReportErrorAs(const std::string& procName, ReportLists lists) {
  // Needs a current exception, so this is called from a catch block; it comes first so that Err is
  // set before the lists are built and the channel reports.
  Err().SetFromCurrentException();
  if (lists == ReportLists::With) {
    Channel().reportError(Module(), procName, NameValueList(Args()), NameValueList(Vars()));
  } else {
    Channel().reportError(Module(), procName, Variant::Missing(), Variant::Missing());
  }
}

}  // namespace nrvsw

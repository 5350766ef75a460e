#pragma once
// The procedure scope: a procedure's entry line when it starts, its exit line when it returns, and
// its error report, written once here instead of in every procedure.
//
//   bool SW_Example(const Variant& doc) {
//     ProcScope scope(kModule, "SW_Example", {{"doc", doc}});
//     try {
//       ...
//       scope.Var("Success", true);
//       return true;
//     } catch (...) {
//       scope.ReportError();
//       return false;
//     }
//   }
//
// The entry line shows the arguments, the exit line the variables, each as "name=value" lines
// joined by CR LF (texts in double quotes, or bare where the procedure's log shows them so). The
// lines are made by the log only when it admits them. An error that leaves the procedure without
// passing its error branch skips the exit line, as it skips the rest of the procedure.
//
// Every procedure opens a scope, so a scope whose lines the log mode rejects must cost about what
// the call itself costs: the scope's own steps are inline here, its names and values are kept as
// ScopeValues keeps them, and they become Variants and texts only for a line or an error report.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/LogText.h"
#include "foundation/ScopeValues.h"
#include "foundation/UncaughtErrors.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Where a scope writes its lines and reports its errors: each subsystem with a log or handler of
// its own (the DDE client, the tracer, the add-in manager) gives its own channel.
struct LogChannel {
  void (*logMsg)(std::int32_t condition, const LogText& msg, const std::string& module,
                 const std::string& proc);
  void (*reportError)(const std::string& module, const std::string& proc,
                      const platform::automation::Variant& args,
                      const platform::automation::Variant& vars);
  // Every bit set: a channel whose log filters its lines itself gets every line.
  static constexpr std::int32_t kEveryLine = -1;
  // The log mode of a channel whose log takes a line only when its condition is 0 or shares a
  // bit with the mode: the scope asks it before making a line.
  const std::int32_t* mode = &kEveryLine;

  bool Admits(std::int32_t condition) const { return LogModeAdmits(*mode, condition); }
};

namespace detail {
// The application log's line (clsApp.LogMsg, App_LogMsg while there is no application object)
// and its error handler (the central one).
void AppLogLine(std::int32_t condition, const LogText& msg, const std::string& module,
                const std::string& proc);
void AppReportError(const std::string& module, const std::string& proc,
                    const platform::automation::Variant& args,
                    const platform::automation::Variant& vars);
inline constexpr LogChannel kAppLogChannel{&AppLogLine, &AppReportError, &appLogMode};
}  // namespace detail

// The application log (clsApp.LogMsg, App_LogMsg while there is no application object) and the
// central error handler.
inline const LogChannel& AppLogChannel() { return detail::kAppLogChannel; }

// The runtime's name/value list (an array of two-element arrays); Missing for no pairs.
platform::automation::Variant NameValueList(const NameValues& pairs);

// Which of the two lines a procedure writes.
enum class ScopeLines { EntryAndExit, ExitOnly, None };
// Whether an error report carries the argument and variable lists.
enum class ReportLists { With, Without };

class ProcScope {
 public:
  ProcScope(ScopeName module, ScopeName proc, std::initializer_list<ScopeArg> args = {},
            ScopeLines lines = ScopeLines::EntryAndExit,
            const LogChannel& channel = AppLogChannel(), ValueQuotes quotes = ValueQuotes::Quoted)
      : channel_(&channel) {
    StoreState(quotes, lines != ScopeLines::None);
    values_.Open(module, proc, args);
    if (lines == ScopeLines::EntryAndExit && channel.Admits(NrvLogProcEntry)) WriteEntryLine();
  }
  // A list built beforehand.
  ProcScope(ScopeName module, ScopeName proc, const NameValues& args,
            ScopeLines lines = ScopeLines::EntryAndExit,
            const LogChannel& channel = AppLogChannel(), ValueQuotes quotes = ValueQuotes::Quoted);
  ~ProcScope() {
    // The mode is read again: the procedure may have changed it. It is asked first: it rejects
    // the line in most scopes.
    if (LogModeAdmits(ChannelMode(), NrvLogProcExit) && exitLine_) WriteExitLine();
  }
  ProcScope(const ProcScope&) = delete;
  ProcScope& operator=(const ProcScope&) = delete;

  // Adds a variable to the exit line, or replaces its value.
  template <class T>
    requires std::is_constructible_v<platform::automation::Variant, T&&>
  void Var(ScopeName name, T&& value) {
    values_.Put(ScopeValues::List::Vars, ScopeArg(name, std::forward<T>(value)));
  }
  void Var(ScopeName name, const platform::automation::Variant& value) {
    values_.Put(ScopeValues::List::Vars, ScopeArg(name, value));
  }
  // Replaces an argument's value (an argument passed by reference that the procedure changed).
  template <class T>
    requires std::is_constructible_v<platform::automation::Variant, T&&>
  void Arg(ScopeName name, T&& value) {
    values_.Put(ScopeValues::List::Args, ScopeArg(name, std::forward<T>(value)));
  }
  void Arg(ScopeName name, const platform::automation::Variant& value) {
    values_.Put(ScopeValues::List::Args, ScopeArg(name, value));
  }
  // This return writes no exit line.
  void SkipExitLine() { exitLine_ = false; }

  // Inside a catch block: sets the library's Err from the error in flight and hands it to the
  // channel's handler under this procedure's name (or `procName`).
  void ReportError(ReportLists lists = ReportLists::With);
  void ReportErrorAs(const std::string& procName, ReportLists lists = ReportLists::With);

  std::string Module() const { return std::string(values_.Module()); }
  std::string Proc() const { return std::string(values_.Proc()); }
  NameValues Args() const { return values_.Pairs(ScopeValues::List::Args); }
  NameValues Vars() const { return values_.Pairs(ScopeValues::List::Vars); }

 private:
  // Cold: most scopes write neither line, so these calls lie out of the way of their other steps.
  [[gnu::cold]] void WriteEntryLine();
  // Unless an error is passing through: that skips the rest of the procedure.
  [[gnu::cold]] void WriteExitLine();

  // The channel's mode now. Most scopes write to the application's log, whose mode is read where
  // it lies: the processor predicts the comparison and reads the mode at once, where it would
  // wait for the channel's record to name the mode first.
  std::int32_t ChannelMode() const {
    if (channel_ == &detail::kAppLogChannel) [[likely]] return detail::appLogMode;
    return *channel_->mode;
  }

  // The count of errors in flight, the quotes and the exit line's flag lie in one word, which
  // the scope stores at once (the compiler stores them field by field otherwise). The count
  // comes first, so that the flags are set in the word the count was read into.
  void StoreState(ValueQuotes quotes, bool exitLine) {
    static_assert(offsetof(ProcScope, quotes_) == offsetof(ProcScope, uncaughtAtEntry_) + 4 &&
                  offsetof(ProcScope, exitLine_) == offsetof(ProcScope, quotes_) + 1 &&
                  std::endian::native == std::endian::little);
    const std::uint32_t uncaught =
        exitLine ? static_cast<std::uint32_t>(detail::UncaughtErrors()) : 0;
    const std::uint64_t word = uncaught | std::uint64_t{static_cast<std::uint8_t>(quotes)} << 32 |
                               std::uint64_t{exitLine} << 40;
    std::memcpy(&uncaughtAtEntry_, &word, sizeof word);
  }

  // What the scope's own steps read come first, beside the values' own record, so that a scope
  // touches few cache lines.
  const LogChannel* channel_;
  int uncaughtAtEntry_;
  ValueQuotes quotes_;
  bool exitLine_;
  ScopeValues values_;
};

// Runs a step as "On Error Resume Next" runs a statement: an error sets the library's Err and the
// caller goes on. Returns true when the step raised nothing.
bool ResumeNext(const std::function<void()>& step);

}  // namespace nrvsw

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
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/ErrorSteps.h"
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
            const LogChannel& channel = AppLogChannel(), ValueQuotes quotes = ValueQuotes::Quoted) {
    values_.Open(module, proc, args, OpenState(channel, quotes, lines != ScopeLines::None));
    if (lines == ScopeLines::EntryAndExit && channel.Admits(NrvLogProcEntry)) WriteEntryLine();
  }
  // A list built beforehand.
  ProcScope(ScopeName module, ScopeName proc, const NameValues& args,
            ScopeLines lines = ScopeLines::EntryAndExit,
            const LogChannel& channel = AppLogChannel(), ValueQuotes quotes = ValueQuotes::Quoted);
  ~ProcScope() {
    // The mode is read again: the procedure may have changed it.
    const std::uint64_t state = values_.State();
    if (LogModeAdmits(ChannelMode(state), NrvLogProcExit) && (state & kExitLine)) WriteExitLine();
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
  void SkipExitLine() { values_.ClearOwnerBits(kExitLine); }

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

  // The scope's share of the values' state word: the count of errors in flight at entry (the
  // low half), the quotes, whether it writes an exit line and whether its channel is another
  // than the application's.
  static constexpr int kQuotesShift = 32;
  static constexpr std::uint64_t kExitLine = std::uint64_t{1} << 40;
  static constexpr std::uint64_t kOtherChannel = std::uint64_t{1} << 41;
  std::uint64_t OpenState(const LogChannel& channel, ValueQuotes quotes, bool exitLine) {
    std::uint64_t state = std::uint64_t{static_cast<std::uint8_t>(quotes)} << kQuotesShift;
    if (exitLine) state |= kExitLine | static_cast<std::uint32_t>(detail::UncaughtErrors());
    if (&channel != &detail::kAppLogChannel) {
      channel_ = &channel;
      state |= kOtherChannel;
    }
    return state;
  }
  const LogChannel& Channel() const {
    return (values_.State() & kOtherChannel) ? *channel_ : detail::kAppLogChannel;
  }
  ValueQuotes Quotes() const {
    return static_cast<ValueQuotes>(static_cast<std::uint8_t>(values_.State() >> kQuotesShift));
  }
  int UncaughtAtEntry() const {
    return static_cast<int>(static_cast<std::uint32_t>(values_.State()));
  }

  // The channel's mode now. Most scopes write to the application's log, whose mode is read where
  // it lies.
  std::int32_t ChannelMode(std::uint64_t state) const {
    if (state & kOtherChannel) [[unlikely]]
      return *channel_->mode;
    return detail::appLogMode;
  }

  // Stored only for a channel other than the application's: most scopes neither store nor read
  // it, which the scope's exit measurably pays for otherwise.
  const LogChannel* channel_;
  ScopeValues values_;
};

}  // namespace nrvsw

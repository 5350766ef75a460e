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
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LogText.h"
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
};

// The application log (clsApp.LogMsg, App_LogMsg while there is no application object) and the
// central error handler.
const LogChannel& AppLogChannel();

// The runtime's name/value list (an array of two-element arrays); Missing for no pairs.
platform::automation::Variant NameValueList(const NameValues& pairs);

// Which of the two lines a procedure writes.
enum class ScopeLines { EntryAndExit, ExitOnly, None };
// Whether an error report carries the argument and variable lists.
enum class ReportLists { With, Without };

class ProcScope {
 public:
  ProcScope(std::string module, std::string proc, NameValues args = {},
            ScopeLines lines = ScopeLines::EntryAndExit,
            const LogChannel& channel = AppLogChannel(), ValueQuotes quotes = ValueQuotes::Quoted);
  ~ProcScope();
  ProcScope(const ProcScope&) = delete;
  ProcScope& operator=(const ProcScope&) = delete;

  // Adds a variable to the exit line, or replaces its value.
  void Var(const std::string& name, platform::automation::Variant value);
  // Replaces an argument's value (an argument passed by reference that the procedure changed).
  void Arg(const std::string& name, platform::automation::Variant value);
  // This return writes no exit line.
  void SkipExitLine() { exitLine_ = false; }

  // Inside a catch block: sets the library's Err from the error in flight and hands it to the
  // channel's handler under this procedure's name (or `procName`).
  void ReportError(ReportLists lists = ReportLists::With);
  void ReportErrorAs(const std::string& procName, ReportLists lists = ReportLists::With);

  const std::string& Module() const { return module_; }
  const std::string& Proc() const { return proc_; }
  const NameValues& Args() const { return args_; }
  const NameValues& Vars() const { return vars_; }

 private:
  std::string module_;
  std::string proc_;
  NameValues args_;
  NameValues vars_;
  const LogChannel& channel_;
  ValueQuotes quotes_;
  bool exitLine_;
  int uncaughtAtEntry_;
};

// Runs a step as "On Error Resume Next" runs a statement: an error sets the library's Err and the
// caller goes on. Returns true when the step raised nothing.
bool ResumeNext(const std::function<void()>& step);

}  // namespace nrvsw

#pragma once
// The heart of the simulated Norvane: its variables, configuration values and text files (from
// its settings), the evaluation of expression texts (NorvaneExpressions.h) and the functions that
// calls and DDE executes run:
//   ___Environment NAME=TEXT               sets the variable to the evaluated TEXT (empty: empties
//                                          it)
//   ___ForTable db=FOLDER FUNC ARGS        FUNC ARGS once, in the context of the folder's records
//   ___ForRela [db=FOLDER] "COND" FUNC ARGS   the same for the records the where clause selects
//   ___ChangeField FIELD=value             writes the value, as given, into the record in context
//                                          (the whole argument may stand in one pair of quotes)
// The field SYSDATE, in any record or none, is the clock's date "dd.mm.yyyy".
// and the functions that the host or the database define. In a record set ___ChangeField writes
// every record; any other command runs once, on the current record when the set holds it, else on
// the first, and not at all for an empty set (answer 0).
//
// The record a text or call without a key works on: the record of the context that runs (a loop's
// command, a call made meanwhile by callback), else in main version 4 Norvane's current record.
//
// A text Norvane cannot read, an unknown function or procedure, or a request the database refuses
// raises a run-time error (kNorvaneSyntaxError, kNorvaneUnknownFunction, kNorvaneRefused): a
// refused call, never a guessed answer.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Error.h"
#include "platform/norvane/NorvaneSettings.h"

namespace platform::norvane {

class NorvaneRecords;
namespace detail {
struct Expr;
}

inline constexpr std::int32_t kNorvaneSyntaxError = automation::err::kObjectErrorBase + 0x1001;
inline constexpr std::int32_t kNorvaneUnknownFunction = automation::err::kObjectErrorBase + 0x1002;
inline constexpr std::int32_t kNorvaneRefused = automation::err::kObjectErrorBase + 0x1003;

class NorvaneInterpreter {
 public:
  // A function: its argument string and the key of the record in context (empty: none); its
  // result is the call's Long, which also becomes the variable Errorlevel.
  using Function =
      std::function<std::int32_t(const std::string& arguments, const std::string& recordKey)>;
  // A database procedure: its argument string (evaluated in the record) and the record key; its
  // result text.
  using Procedure =
      std::function<std::string(const std::string& arguments, const std::string& recordKey)>;
  // An expression function: its argument texts and the record key; its answer text.
  using ExpressionFunction = std::function<std::string(const std::vector<std::string>& arguments,
                                                       const std::string& recordKey)>;

  explicit NorvaneInterpreter(NorvaneSettings settings);
  // Its own functions hold on to it.
  NorvaneInterpreter(const NorvaneInterpreter&) = delete;
  NorvaneInterpreter& operator=(const NorvaneInterpreter&) = delete;

  const NorvaneSettings& Settings() const { return settings_; }
  int MainVersion() const { return settings_.mainVersion; }

  // Variables; an unknown one reads empty. NrvErrorlevelReturn reads Errorlevel.
  std::string Variable(const std::string& name) const;
  void SetVariable(const std::string& name, std::string value);

  // Evaluates an expression text in the context of a record (empty key: none).
  std::string Evaluate(std::string_view text, const std::string& recordKey = {});
  // Runs a function with its argument string.
  std::int32_t Call(std::string_view function, std::string_view arguments,
                    const std::string& recordKey = {});
  // Runs a command: the function name, a blank and the argument string (or the name alone).
  std::int32_t Execute(std::string_view command, const std::string& recordKey = {});

  void DefineFunction(const std::string& name, Function function);
  void DefineProcedure(const std::string& name, Procedure procedure);
  void DefineExpressionFunction(const std::string& name, ExpressionFunction function);
  // Norvane's database; none: no records.
  void SetRecords(std::shared_ptr<NorvaneRecords> records) { records_ = std::move(records); }
  const std::shared_ptr<NorvaneRecords>& Records() const { return records_; }

  // Failure injection: the function's next `calls` calls answer `answer` without running it, or,
  // with no answer, raise kNorvaneRefused.
  void FailNextCalls(const std::string& function, int calls,
                     std::optional<std::int32_t> answer = std::nullopt);

 private:
  struct Loop;
  std::string EvaluateTree(const detail::Expr& e, const std::string& recordKey);
  // A ___ForTable or ___ForRela argument string split into folder, condition and command.
  Loop ParseLoop(std::string_view arguments, bool withCondition) const;
  // Refuses a command that could not run, even when no record makes it run.
  void CheckCommand(std::string_view command) const;
  std::int32_t RunLoop(const Loop& loop);
  // Writes FIELD=value into every record: all of them, or none when one refuses.
  std::int32_t ChangeField(std::string_view arguments, const std::vector<std::string>& recordKeys);
  std::int32_t RunFunction(std::string_view function, std::string_view arguments,
                           const std::string& recordKey);
  // The record a text or call works on when it names none.
  std::string RecordOf(const std::string& recordKey);
  std::vector<std::string> Select(const std::string& folder, const std::string& condition);

  NorvaneSettings settings_;
  NoCaseMap variables_;
  std::map<std::string, Function, NoCaseLess> functions_;
  std::map<std::string, Procedure, NoCaseLess> procedures_;
  std::map<std::string, ExpressionFunction, NoCaseLess> expressionFunctions_;
  struct Injected {
    int calls = 0;
    std::optional<std::int32_t> answer;
  };
  std::map<std::string, Injected, NoCaseLess> injected_;
  std::shared_ptr<NorvaneRecords> records_;
  std::string contextRecord_;
};

}  // namespace platform::norvane

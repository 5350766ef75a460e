#pragma once
// The heart of the simulated Norvane: its variables, configuration values and text files (from
// its settings), the evaluation of expression texts (NorvaneExpressions.h) and the functions that
// calls and DDE executes run:
//   ___Environment NAME=TEXT               sets the variable to the evaluated TEXT (empty: empties
//   it)
//   ___ForTable db=FOLDER FUNC ARGS        FUNC ARGS for each record of the folder
//   ___ForRela [db=FOLDER] "COND" FUNC ARGS   FUNC ARGS for each record the condition selects
// and the functions that the host or the database define. A text Norvane cannot read, or an
// unknown function or procedure, raises a run-time error (kNorvaneSyntaxError,
// kNorvaneUnknownFunction): a refused call, never a guessed answer.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/automation/Error.h"
#include "platform/norvane/NorvaneSettings.h"

namespace platform::norvane {

class NorvaneRecords;
namespace detail {
struct Expr;
}

inline constexpr std::int32_t kNorvaneSyntaxError = automation::err::kObjectErrorBase + 0x1001;
inline constexpr std::int32_t kNorvaneUnknownFunction = automation::err::kObjectErrorBase + 0x1002;

class NorvaneInterpreter {
 public:
  // A function: its argument string and the key of the record in context (empty: none); its
  // result is the call's Long, which also becomes the variable Errorlevel.
  using Function =
      std::function<std::int32_t(const std::string& arguments, const std::string& recordKey)>;
  // A database procedure: its argument string and the record key; its result text.
  using Procedure =
      std::function<std::string(const std::string& arguments, const std::string& recordKey)>;

  explicit NorvaneInterpreter(NorvaneSettings settings);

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
  // Norvane's database; none: no records.
  void SetRecords(std::shared_ptr<NorvaneRecords> records) { records_ = std::move(records); }

 private:
  struct Loop;
  std::string EvaluateTree(const detail::Expr& e, const std::string& recordKey);
  // A ___ForTable or ___ForRela argument string split into folder, condition and command.
  Loop ParseLoop(std::string_view arguments, bool withCondition) const;
  // Refuses a command that could not run, even when no record makes it run.
  void CheckCommand(std::string_view command) const;

  NorvaneSettings settings_;
  NoCaseMap variables_;
  std::map<std::string, Function, NoCaseLess> functions_;
  std::map<std::string, Procedure, NoCaseLess> procedures_;
  std::shared_ptr<NorvaneRecords> records_;
};

}  // namespace platform::norvane

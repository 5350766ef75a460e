/*
 * Runs command strings and evaluates expression texts against variables, settings and an optional
 * record store. Execute splits a command into name and argument string for Call, which handles
 * ___ChangeField, ___Environment and the two loops itself and passes other names to RunFunction
 * for lookup in the function table. Expression texts are parsed into a tree that EvaluateTree
 * walks; it may run procedures and expression functions that come back into the interpreter. These
 * paths share the variables and contextRecord_, the key that stands in when a caller names no
 * record.
 */
#include "platform/norvane/NorvaneInterpreter.h"

#include <algorithm>

#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneExpressions.h"
#include "platform/norvane/NorvaneDocumentNotices.h"
#include "platform/norvane/NorvaneFieldFunctions.h"
#include "platform/norvane/NorvaneRecordBuffer.h"
#include "platform/norvane/NorvaneRecordDialogs.h"
#include "platform/norvane/NorvaneImportFunctions.h"
#include "platform/norvane/NorvaneRecordFunctions.h"
#include "platform/norvane/NorvaneRecordLinks.h"
#include "platform/norvane/NorvaneRecords.h"

namespace platform::norvane {

using automation::EqualsNoCase;
using detail::Expr;
using detail::ExprKind;

namespace {

constexpr auto kSource = "Norvane";

[[noreturn]] void SyntaxError(const std::string& what) {
  automation::Raise(kNorvaneSyntaxError, kSource, "Norvane cannot read the text: " + what);
}

// Turns the parser's ExpressionError into the run-time error, so callers meet one kind of failure
// for unreadable text.
Expr Parse(std::string_view text, int mainVersion) {
  try {
    return detail::ParseExpression(text, mainVersion);
  } catch (const detail::ExpressionError& e) {
    SyntaxError(e.what());
  }
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// The function name and the argument string of a command.
std::pair<std::string_view, std::string_view> SplitCommand(std::string_view command) {
  SkipBlanks(command);
  // Only the first blank separates, so further ones stay with the arguments: "F  a b" gives "F"
  // and " a b".
  std::size_t blank = command.find(' ');
  if (blank == std::string_view::npos) return {command, {}};
  return {command.substr(0, blank), command.substr(blank + 1)};
}

// Counts quotes without looking at where they stand. ___ChangeField is dispatched before this
// check, so its value may hold a lone quote.
void CheckQuotes(std::string_view arguments) {
  if (std::count(arguments.begin(), arguments.end(), '"') % 2 != 0) {
    SyntaxError("unbalanced quote: " + std::string(arguments));
  }
}

// Gives null when either the section or the key is missing. The pointer leads into the map itself
// and holds only while that entry exists.
const std::string* Find(const std::map<std::string, NoCaseMap, NoCaseLess>& sections,
                        const std::string& section, const std::string& key) {
  auto s = sections.find(section);
  if (s == sections.end()) return nullptr;
  auto k = s->second.find(key);
  return k == s->second.end() ? nullptr : &k->second;
}

std::string ValueOr(const std::string* value) { return value ? *value : std::string(); }

constexpr std::string_view kChangeField = "___ChangeField";

// The record in context is current while a function or procedure runs, also for the calls it
// makes back into Norvane.
class ContextRecordScope {
 public:
  // An empty key leaves the outer record in place instead of clearing it. The destructor puts the
  // saved key back also when the function raises, so nested calls unwind in order.
  ContextRecordScope(std::string& contextRecord, const std::string& recordKey)
      : contextRecord_(contextRecord), outer_(contextRecord) {
    if (!recordKey.empty()) contextRecord_ = recordKey;
  }
  ~ContextRecordScope() { contextRecord_ = outer_; }
  ContextRecordScope(const ContextRecordScope&) = delete;
  ContextRecordScope& operator=(const ContextRecordScope&) = delete;

 private:
  std::string& contextRecord_;
  std::string outer_;
};

// FIELD=value of ___ChangeField, optionally in one pair of double quotes; the value as given.
std::pair<std::string, std::string> FieldAssignment(std::string_view arguments) {
  SkipBlanks(arguments);
  if (arguments.size() >= 2 && arguments.front() == '"' && arguments.back() == '"') {
    arguments = arguments.substr(1, arguments.size() - 2);
  }
  // The first equals sign separates, so a value may contain more of them: "TITLE=a=b" gives TITLE
  // and "a=b".
  const std::size_t equals = arguments.find('=');
  if (equals == std::string_view::npos || !detail::IsName(arguments.substr(0, equals))) {
    SyntaxError("___ChangeField needs FIELD=value: " + std::string(arguments));
  }
  return {std::string(arguments.substr(0, equals)), std::string(arguments.substr(equals + 1))};
}

}  // namespace

// The parts of a loop's argument string. The command is a view into the caller's text, so a Loop
// must not outlive that text; folder and condition are copies.
struct NorvaneInterpreter::Loop {
  std::string folder;
  std::string condition;
  std::string_view command;
};

// The starting variables come from the member, because the parameter has been moved from by then.
// This relies on settings_ being declared before variables_.
NorvaneInterpreter::NorvaneInterpreter(NorvaneSettings settings)
    : settings_(std::move(settings)), variables_(settings_.InitialVariables()) {
  DefineExpressionFunction("ORXKEYfromPATH",
                           [this](const std::vector<std::string>& args, const std::string&) {
                             if (args.size() != 1) SyntaxError("ORXKEYfromPATH takes one path");
                             // Looks at records_ when called, not when defined, because SetRecords
                             // can only follow construction.
                             return records_ ? records_->KeyFromPath(args.front()) : std::string();
                           });
  DefineRecordFunctions(*this);
  DefineFieldFunctions(*this);
  DefineRecordBufferFunctions(*this);
  DefineRecordLinkFunctions(*this);
  DefineImportFunctions(*this);
  DefineRecordDialogFunctions(*this);
  DefineDocumentNoticeFunctions(*this);
}

std::string NorvaneInterpreter::Variable(const std::string& name) const {
  if (EqualsNoCase(name, "NrvErrorlevelReturn")) return Variable("Errorlevel");
  auto it = variables_.find(name);
  return it == variables_.end() ? std::string() : it->second;
}

void NorvaneInterpreter::SetVariable(const std::string& name, std::string value) {
  variables_[name] = std::move(value);
}

std::string NorvaneInterpreter::Evaluate(std::string_view text, const std::string& recordKey) {
  // The whole text is parsed before any part is evaluated, so a syntax error cannot leave some
  // procedures already run.
  Expr tree = Parse(text, MainVersion());
  return EvaluateTree(tree, RecordOf(recordKey));
}

// An empty result means that no record applies: fields then read empty, while ChangeField raises.
std::string NorvaneInterpreter::RecordOf(const std::string& recordKey) {
  if (!recordKey.empty()) return recordKey;
  if (!contextRecord_.empty()) return contextRecord_;
  return MainVersion() == 4 && records_ ? records_->CurrentRecord() : std::string();
}

std::vector<std::string> NorvaneInterpreter::Select(const std::string& folder,
                                                    const std::string& condition) {
  // Without a database nothing is selected and no error arises. A condition the database refuses
  // counts as a syntax error, unlike a refused write in ChangeField.
  if (!records_) return {};
  try {
    return records_->Select(folder, condition);
  } catch (const RecordsRefused& e) {
    SyntaxError(e.what());
  }
}

// Walks the tree in the context of recordKey. Only Variable and Field break out of the switch to
// reach the modifiers at the end; the other kinds return directly. Missing texts, types and ini
// values read empty, but unknown procedures and functions raise.
std::string NorvaneInterpreter::EvaluateTree(const Expr& e, const std::string& recordKey) {
  std::string value;
  switch (e.kind) {
    case ExprKind::Literal: return e.text;
    case ExprKind::Concat:
      for (const Expr& child : e.children) value += EvaluateTree(child, recordKey);
      return value;
    case ExprKind::Variable: value = Variable(e.text); break;
    case ExprKind::Field:
      if (EqualsNoCase(e.text, "SYSDATE")) {
        value = automation::Format(automation::Now(), "dd.mm.yyyy");
      } else if (records_ && !recordKey.empty()) {
        value = records_->Field(recordKey, e.text);
      }
      break;
    case ExprKind::Text: {
      auto file = settings_.texts.find(e.text);
      if (file != settings_.texts.end()) {
        auto text = file->second.find(e.index);
        if (text != file->second.end()) value = text->second;
      }
      return value;
    }
    case ExprKind::TypeValue: return ValueOr(Find(settings_.types, e.text, e.key));
    case ExprKind::RecordTypeValue:
      if (!records_ || recordKey.empty()) return {};
      return ValueOr(Find(settings_.types, records_->DocumentType(recordKey), e.key));
    case ExprKind::IniValue: return ValueOr(Find(settings_.iniSections, e.text, e.key));
    case ExprKind::Where: {
      // The child is evaluated in the first selected record, not in the outer one. With an empty
      // selection it is not evaluated at all.
      auto keys = Select(e.text, e.key);
      return keys.empty() ? std::string() : EvaluateTree(e.children.front(), keys.front());
    }
    case ExprKind::Procedure: {
      auto it = procedures_.find(e.text);
      if (it == procedures_.end()) {
        automation::Raise(kNorvaneUnknownFunction, kSource, "Norvane knows no procedure " + e.text);
      }
      // A copy, because the procedure may redefine its own name while it runs, which would replace
      // the object being executed.
      Procedure procedure = it->second;
      const std::string arguments = EvaluateTree(e.children.front(), recordKey);
      ContextRecordScope context(contextRecord_, recordKey);
      value = procedure(arguments, recordKey);
      // Stored after the procedure returns, so this overrides what it wrote to the same variable
      // itself. If it raises, this assignment does not happen.
      if (!e.result.empty()) SetVariable(e.result, value);
      return value;
    }
    case ExprKind::Function: {
      auto it = expressionFunctions_.find(e.text);
      if (it == expressionFunctions_.end()) {
        automation::Raise(kNorvaneUnknownFunction, kSource, "Norvane knows no function " + e.text);
      }
      std::vector<std::string> args;
      // Arguments are handed over as parsed texts, not evaluated. No ContextRecordScope is opened
      // here, so the function learns the record from recordKey.
      for (const Expr& arg : e.children) args.push_back(arg.text);
      ExpressionFunction function = it->second;
      return function(args, recordKey);
    }
  }
  switch (e.modifier) {
    case detail::Modifier::None: break;
    case detail::Modifier::TrailingBackslash:
      // "C:\Docs" becomes "C:\Docs\", while an empty value stays empty and does not turn into a
      // lone backslash.
      if (!value.empty() && value.back() != '\\') value += '\\';
      break;
    case detail::Modifier::Default:
      // The fallback is evaluated only when needed, so a procedure inside it does not run when the
      // value is present.
      if (value.empty()) value = EvaluateTree(e.children.front(), recordKey);
      break;
  }
  return value;
}

// Consumes the argument string from the front: folder, then condition, then whatever remains as
// the command. The remainder is not checked here; CheckCommand does that.
NorvaneInterpreter::Loop NorvaneInterpreter::ParseLoop(std::string_view arguments,
                                                       bool withCondition) const {
  Loop loop;
  // Expects a quote at the front, takes the text up to the next one and moves past it. There is no
  // escape for a quote inside.
  auto quoted = [&]() -> std::string {
    std::size_t close = arguments.find('"', 1);
    if (close == std::string_view::npos) SyntaxError("unbalanced quote");
    std::string inside(arguments.substr(1, close - 1));
    arguments.remove_prefix(close + 1);
    return inside;
  };
  SkipBlanks(arguments);
  bool hasFolder = true;
  if (StartsWithNoCase(arguments, "db=")) {
    std::size_t blank = arguments.find(' ');
    if (blank == std::string_view::npos) SyntaxError("no command after the folder");
    // In "db=Docs FUNC a" the blank is at 7, so four characters from position 3 give "Docs".
    loop.folder = std::string(arguments.substr(3, blank - 3));
    arguments.remove_prefix(blank);
  } else if (StartsWithNoCase(arguments, "\"db=")) {
    // The quoted form allows blanks in the folder name: "db=My Docs" in quotes gives My Docs.
    loop.folder = quoted().substr(3);
  } else {
    hasFolder = false;
  }
  // A given folder must not be empty, and only the form with a condition may leave it out.
  if (hasFolder ? loop.folder.empty() : !withCondition) SyntaxError("no folder");
  SkipBlanks(arguments);
  if (withCondition) {
    if (arguments.empty() || arguments.front() != '"') SyntaxError("no quoted condition");
    loop.condition = quoted();
    SkipBlanks(arguments);
  }
  if (arguments.empty()) SyntaxError("no command");
  loop.command = arguments;
  return loop;
}

// Follows the same order of cases as Call but runs nothing, so a change to the accepted forms
// belongs in both. Nested loops are checked recursively down to the innermost command.
void NorvaneInterpreter::CheckCommand(std::string_view command) const {
  auto [function, arguments] = SplitCommand(command);
  if (EqualsNoCase(function, kChangeField)) {
    // Called only for the error it raises; the parsed pair is not needed.
    FieldAssignment(arguments);
    return;
  }
  CheckQuotes(arguments);
  if (EqualsNoCase(function, "___Environment")) {
    std::size_t equals = arguments.find('=');
    if (equals == std::string_view::npos || !detail::IsName(arguments.substr(0, equals))) {
      SyntaxError("___Environment needs NAME=value: " + std::string(arguments));
    }
    // Parsed but not evaluated, so checking neither runs a procedure nor sets a variable.
    Parse(arguments.substr(equals + 1), MainVersion());
  } else if (EqualsNoCase(function, "___ForTable") || EqualsNoCase(function, "___ForRela")) {
    CheckCommand(ParseLoop(arguments, EqualsNoCase(function, "___ForRela")).command);
  } else if (functions_.find(std::string(function)) == functions_.end()) {
    automation::Raise(kNorvaneUnknownFunction, kSource,
                      "Norvane knows no function " + std::string(function));
  }
}

std::int32_t NorvaneInterpreter::Call(std::string_view function, std::string_view arguments,
                                      const std::string& recordKey) {
  if (EqualsNoCase(function, kChangeField)) return ChangeField(arguments, {RecordOf(recordKey)});
  CheckQuotes(arguments);
  if (EqualsNoCase(function, "___Environment")) {
    std::size_t equals = arguments.find('=');
    if (equals == std::string_view::npos || !detail::IsName(arguments.substr(0, equals))) {
      SyntaxError("___Environment needs NAME=value: " + std::string(arguments));
    }
    Expr value = Parse(arguments.substr(equals + 1), MainVersion());
    // The text is evaluated before the variable is written, so it can still read that variable's
    // old value. This path does not go through RunFunction and leaves Errorlevel alone unless NAME
    // is Errorlevel.
    SetVariable(std::string(arguments.substr(0, equals)), EvaluateTree(value, RecordOf(recordKey)));
    return 0;
  }
  if (EqualsNoCase(function, "___ForTable") || EqualsNoCase(function, "___ForRela")) {
    Loop loop = ParseLoop(arguments, EqualsNoCase(function, "___ForRela"));
    // Checked before the selection, so a bad command raises even when the set turns out empty.
    CheckCommand(loop.command);
    return RunLoop(loop);
  }
  // The key goes on as given, possibly empty; RecordOf is not applied, and the function itself
  // sees an empty key.
  return RunFunction(function, arguments, recordKey);
}

std::int32_t NorvaneInterpreter::RunLoop(const Loop& loop) {
  const std::vector<std::string> keys = Select(loop.folder, loop.condition);
  if (keys.empty()) return 0;
  auto [function, arguments] = SplitCommand(loop.command);
  // Must come before the choice of a single record, since this command takes the whole set.
  if (EqualsNoCase(function, kChangeField)) return ChangeField(arguments, keys);
  // A non-empty selection means that Select found records_ set. Unlike RecordOf, this asks for the
  // current record in every main version.
  const std::string current = !contextRecord_.empty() ? contextRecord_ : records_->CurrentRecord();
  const bool currentInSet = std::find(keys.begin(), keys.end(), current) != keys.end();
  // With keys K1, K2, K3 and K2 current, the command runs once in K2; with K9 current it runs once
  // in K1.
  return Execute(loop.command, currentInSet ? current : keys.front());
}

std::int32_t NorvaneInterpreter::ChangeField(std::string_view arguments,
                                             const std::vector<std::string>& recordKeys) {
  auto [name, value] = FieldAssignment(arguments);
  // An empty first key is what Call passes on when RecordOf finds no record.
  if (recordKeys.empty() || recordKeys.front().empty() || !records_) {
    automation::Raise(kNorvaneRefused, kSource, "___ChangeField needs a record");
  }
  try {
    // All keys go into one call, so writing all or none is up to the database.
    records_->SetField(recordKeys, name, value);
  } catch (const RecordsRefused& e) {
    automation::Raise(kNorvaneRefused, kSource, e.what());
  }
  return 0;
}

std::int32_t NorvaneInterpreter::RunFunction(std::string_view function, std::string_view arguments,
                                             const std::string& recordKey) {
  // The name must be defined even when an answer is injected for it.
  auto it = functions_.find(std::string(function));
  if (it == functions_.end()) {
    automation::Raise(kNorvaneUnknownFunction, kSource,
                      "Norvane knows no function " + std::string(function));
  }
  std::int32_t result = 0;
  auto injected = injected_.find(std::string(function));
  if (injected != injected_.end() && injected->second.calls > 0) {
    // Counted down before the possible raise, so a failing call uses up one too. With two calls
    // and answer 5, the first two give 5 and the third runs the function.
    --injected->second.calls;
    if (!injected->second.answer) {
      automation::Raise(kNorvaneRefused, kSource, "Norvane failed in " + std::string(function));
    }
    result = *injected->second.answer;
  } else {
    Function f = it->second;  // a function may define others while it runs
    ContextRecordScope context(contextRecord_, recordKey);
    result = f(std::string(arguments), recordKey);
  }
  // Injected answers arrive here as well. When the function raises, this is not reached and
  // Errorlevel is not updated.
  SetVariable("Errorlevel", std::to_string(result));
  return result;
}

std::int32_t NorvaneInterpreter::Execute(std::string_view command, const std::string& recordKey) {
  auto [function, arguments] = SplitCommand(command);
  if (function.empty()) SyntaxError("empty command");
  return Call(function, arguments, recordKey);
}

// Replaces an earlier function of the same name, case ignored. The ___ commands are dispatched in
// Call before this table is searched, so defining one here does not change them.
void NorvaneInterpreter::DefineFunction(const std::string& name, Function function) {
  functions_[name] = std::move(function);
}

void NorvaneInterpreter::DefineProcedure(const std::string& name, Procedure procedure) {
  procedures_[name] = std::move(procedure);
}

void NorvaneInterpreter::DefineExpressionFunction(const std::string& name,
                                                  ExpressionFunction function) {
  expressionFunctions_[name] = std::move(function);
}

// Replaces what is still pending for the function; a count of 0 ends the injection.
void NorvaneInterpreter::FailNextCalls(const std::string& function, int calls,
                                       std::optional<std::int32_t> answer) {
  injected_[function] = {calls, answer};
}

}  // namespace platform::norvane

#pragma once
// Norvane's context syntax as pure text building: request characters, expression texts, the
// derived context of an expression, record conditions and the rewriting of function calls,
// prepared functions and expressions for a context. Nothing here reads connection state, sends
// anything or reports errors: the call layer (mdlNrvConnect) gives the inputs and acts on the
// outcome.
#include <cstdint>
#include <string>
#include <string_view>

#include "nrv/NrvEnums.h"

namespace nrvsw::nrvsyntax {

enum class TextKind { FunctionCall, PreparedFunction, Expression };
enum class Way { Callback, Dde };

// "$", "#" or "@".
inline bool IsRequestChar(std::string_view c) {
  return c.size() == 1 && (c[0] == '$' || c[0] == '#' || c[0] == '@');
}

// The request character to use for an expression ("$", "#", "@" or empty); a character taken
// from the expression is removed from it.
std::string RequestCharFor(const std::string& requestChar, std::string& expression,
                           std::int32_t context);

// The text that an expression is sent as, after RequestCharFor. A literal (no request character
// and none of "$", "#", "@" in it) sets isLiteral: it is its own result and is not sent.
std::string ExpressionText(const std::string& requestChar, const std::string& expression,
                           bool& isLiteral);

// The context derived for an expression whose caller gave none.
std::int32_t ContextFor(const std::string& requestChar, const std::string& expression,
                        const std::string& contextFileName, const std::string& contextORXKEY,
                        std::int32_t mainVersion, bool knowsDBName);

// The condition of a record context from its key and where clause ("" when neither is given).
std::string RecordCondition(const std::string& contextORXKEY, const std::string& recordWhereClause);
// "db=" + folder + blank for the record folder, or "".
std::string RecordFolderPart(std::int32_t recordFolderContext, const std::string& contextFolder);
// The folder name of a folder context ("" for the other contexts).
std::string ContextFolderName(std::int32_t context, const std::string& contextFolder);

// The call text of a prepared function: @(=calldbpproc("FUNC", "ARGS", "$(RET)")).
std::string PreparedCallText(const std::string& functionName, const std::string& argumentString,
                             const std::string& returnVarName);

// The two commands that carry an expression over DDE in a folder context, and what is then
// requested.
std::string DdeEmptyReturnCommand();
std::string DdeFolderExpressionCommand(const std::string& folder, const std::string& expression);
inline constexpr const char* kDdeReturnExpression = "$DDEreturn";

struct ContextParams {
  std::int32_t context = 0;   // may change (DDE record call with key "*")
  bool isInContext = false;   // may change (main version 5, callback, all or engineering docs)
  std::string contextORXKEY;  // already looked up for a file name
  std::int32_t recordFolderContext = 1;
  std::string recordWhereClause;
  std::string contextFolder;
};

struct CallTexts {
  std::string functionName;
  std::string argumentString;
  std::string text;  // the expression, or the result-variable name of a prepared function
};

enum class Outcome {
  Done,                   // the texts are rewritten (or stay as they are)
  LessParams,             // error 5003: no record condition, or a folder context without folder
  QuoteInValue,           // a value holds the double quote that encloses it in the text
  DdeExpressionSequence,  // an expression over DDE in a folder context: see ddeFolder
};

struct RewriteResult {
  Outcome outcome = Outcome::Done;
  std::string ddeFolder;     // for DdeExpressionSequence
  std::string refusedValue;  // for QuoteInValue
};

// Whether the context's syntax leaves texts of the kind as they are (nothing to look up, write or
// refuse): so it does for every main version but 5, and there for a function call or an
// expression in a context without folder or record.
// Asked for every text sent: inline.
inline bool SyntaxLeavesAsIs(TextKind kind, std::int32_t mainVersion, std::int32_t context) {
  if (mainVersion != 5) return true;
  if (kind == TextKind::PreparedFunction) return false;
  switch (context) {
    case NrvFolder:
    case NrvRecord:
    case NrvAllDoc:
    case NrvEngDoc:
    case NrvStdPart:
    case NrvPart: return false;
    default: return true;
  }
}

// Rewrites the texts for the context. The texts change only when the outcome is Done; for
// DdeExpressionSequence the caller runs the two DDE commands and sends kDdeReturnExpression.
RewriteResult RewriteForContext(TextKind kind, Way way, std::int32_t mainVersion,
                                ContextParams& params, CallTexts& texts);

}  // namespace nrvsw::nrvsyntax

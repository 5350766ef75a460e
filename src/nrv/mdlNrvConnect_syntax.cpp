// The context syntax procedures of the connection module: the pure text building of
// NrvContextSyntax with the connection's state, the record-key lookup, the DDE expression
// sequence and the layer's error handling.
#include <utility>

#include "dde/clsDDE.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using detail::kNrvConnectModule;
using platform::automation::Raise;

namespace {

// Empties DDEreturn on the System conversation and has Norvane evaluate the expression over the
// folder into it; the expression becomes $DDEreturn (empty when the first command failed).
void RunDdeExpressionSequence(std::int32_t context, const std::string& folder,
                              std::string& expression) {
  auto& locals = detail::NrvState().locals;
  const auto dde = detail::NrvDdeObjectOrRaise();
  // SysChannel is shared state: PrepareDDE keeps its System conversation in the same variable. It
  // is overwritten before the check, so a refused channel number stays in it.
  locals.SysChannel = dde->DDEInitiate(locals.DDEServerName, detail::kSystemTopic);
  // The error raised here is caught in WriteSyntaxForContext, which reports it and returns false.
  if (!IsValidChannel(locals.SysChannel, detail::kSystemTopic)) {
    Raise(NrvErrNoDdeChannelNumb, {}, kNrvErrNoDdeChannelText);
  }
  // The variable is emptied first, because a value left from an earlier request could otherwise be
  // read as the answer to this one.
  const bool emptied = dde->DDEExecute(locals.SysChannel, nrvsyntax::DdeEmptyReturnCommand());
  // For NrvEngDoc the evaluation is sent even if the emptying was refused; for other contexts a
  // refusal ends the sequence.
  if (emptied || context == NrvEngDoc) {
    dde->DDEExecute(locals.SysChannel, nrvsyntax::DdeFolderExpressionCommand(folder, expression));
    // The replacement must come after the command above, which is built from the original
    // expression. The caller then asks for the variable that holds the result.
    expression = nrvsyntax::kDdeReturnExpression;
  } else {
    expression.clear();
  }
}

}  // namespace

std::string GetRequestChar(const std::string& RequestChar, std::string& Expression,
                           std::int32_t Context) {
  // A request character of its own is the answer, and the expression stays as it is.
  if (nrvsyntax::IsRequestChar(RequestChar)) return RequestChar;
  ProcScope scope(kNrvConnectModule, "GetRequestChar", {}, ScopeLines::None, NrvLogChannel());
  try {
    // The rewriting works on a copy, so an error leaves the caller's Expression unchanged and the
    // answer is an empty string.
    std::string expression = Expression;
    const std::string result = nrvsyntax::RequestCharFor(RequestChar, expression, Context);
    Expression = expression;
    return result;
  } catch (...) {
    scope.ReportError();
    return {};
  }
}

// Works out which context a request belongs to from its arguments, the main version and whether a
// database name is known. It changes no state; an error is reported and gives NrvUnknown.
std::int32_t GetContext(const std::string& RequestChar, const std::string& Expression,
                        const std::string& ContextFileName, const std::string& ContextORXKEY) {
  ProcScope scope(kNrvConnectModule, "GetContext", {}, ScopeLines::None, NrvLogChannel());
  try {
    const auto& s = detail::NrvState();
    return nrvsyntax::ContextFor(RequestChar, Expression, ContextFileName, ContextORXKEY,
                                 s.globals.NrvMainVersion, !s.locals.DBName.empty());
  } catch (...) {
    scope.ReportError();
    return NrvUnknown;
  }
}

namespace detail {

std::int32_t NrvMainVersion() { return NrvState().globals.NrvMainVersion; }

// Completes a missing record key, lets RewriteForContext build the texts, carries out the DDE
// sequence if that is the outcome, and hands the results back through the reference parameters.
// False means the error has already been reported and the results must not be used; ContextORXKEY
// may even then hold a key that was looked up.
bool WriteSyntaxForContext(nrvsyntax::TextKind Kind, std::int32_t& Context, std::string& Text,
                           std::string& FunctionName, std::string& ArgumentString,
                           const std::string& ContextFileName, std::string& ContextORXKEY,
                           std::int32_t RecordFolderContext, const std::string& RecordWhereClause,
                           const std::string& ContextFolder, bool& IsInContext) {
  const auto& s = NrvState();
  const std::int32_t mainVersion = s.globals.NrvMainVersion;
  // The log lists this procedure as GetSyntaxForContext, so that is the name to search for.
  ProcScope scope(kNrvConnectModule, "GetSyntaxForContext", {}, ScopeLines::None, NrvLogChannel());
  try {
    // Any type other than NrvDdeConnection is written in callback syntax, including the 0 left by
    // NrvResetGlobals.
    const auto way =
        s.locals.ConnectType == NrvDdeConnection ? nrvsyntax::Way::Dde : nrvsyntax::Way::Callback;
    // Only version 5 looks up the key of a record from its file name, and a key given by the
    // caller wins over the file name.
    if (mainVersion == 5 && Context == NrvRecord && ContextORXKEY.empty() &&
        !ContextFileName.empty()) {
      std::string fileName = ContextFileName;
      ContextORXKEY = Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(fileName, false);
    }
    // "*" and "?" ask for any record and are not numbers, so they must pass by the number check
    // below. An empty key passes it by as well and is left to RewriteForContext.
    const bool anyRecord = ContextORXKEY == "*" || ContextORXKEY == "?";
    if (mainVersion == 5 && Context == NrvRecord && !ContextORXKEY.empty() && !anyRecord) {
      detail::RequireRecordNumber(ContextORXKEY);
    }
    nrvsyntax::ContextParams params{
        Context, IsInContext, ContextORXKEY, RecordFolderContext, RecordWhereClause, ContextFolder};
    nrvsyntax::CallTexts texts{FunctionName, ArgumentString, Text};
    const auto result = nrvsyntax::RewriteForContext(Kind, way, mainVersion, params, texts);
    switch (result.outcome) {
      // This case and the next have no break because each ends in a raised error, which the
      // handler below turns into false.
      case nrvsyntax::Outcome::LessParams: Raise(NrvErrLessParamNumb, {}, kNrvErrLessParamText);
      case nrvsyntax::Outcome::QuoteInValue: detail::RaiseQuoteInValue(result.refusedValue, "\"");
      case nrvsyntax::Outcome::DdeExpressionSequence:
        // Has to run before the text is handed back, since it replaces texts.text with the
        // expression that reads the result.
        RunDdeExpressionSequence(params.context, result.ddeFolder, texts.text);
        break;
      case nrvsyntax::Outcome::Done: break;
    }
    // The results are handed back only after every step that can raise; an error above skips these
    // lines.
    Context = params.context;
    IsInContext = params.isInContext;
    FunctionName = std::move(texts.functionName);
    ArgumentString = std::move(texts.argumentString);
    Text = std::move(texts.text);
    return true;
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

}  // namespace detail

}  // namespace nrvsw

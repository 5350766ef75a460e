// The call procedures of the connection module: function calls, expressions, prepared functions
// and OXA add-in functions over the callback object or DDE, with their results by return mode.
#include "nrv/mdlNrvConnect_calls.h"

#include <exception>
#include <string>

#include "dde/clsDDE.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvCallTexts.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

namespace detail {
// Both have external linkage only because the header declares them extern; a namespace-scope const
// would otherwise be private to this file.
const std::string kNoText;
const std::string kGlobalRequestChar = "$";
}  // namespace detail

namespace {
// Shared by all requests of the library. `failed` and `testsAnsweredLater` only grow, so a watch
// can work from the difference between two snapshots; `testsOpen` falls back to 0 when a test is
// answered.
detail::NorvaneRequestCounts theRequestCounts;
std::exception_ptr theLastFailedRequest;
}  // namespace

// This number can fall: with 3 failures, one of them an open test, it goes from 3 to 2 once a
// later test is answered.
std::uint32_t NorvaneRequestsFailed() {
  return theRequestCounts.failed - theRequestCounts.testsAnsweredLater;
}
// Call it only from inside a catch block: elsewhere current_exception is null, and rethrowing a
// null pointer in RaiseLastFailedRequest is undefined behaviour.
void detail::CountFailedRequest() {
  ++theRequestCounts.failed;
  theLastFailedRequest = std::current_exception();
}
void detail::CountFailedCallbackTest() {
  CountFailedRequest();
  ++theRequestCounts.testsOpen;
}
// One answered test settles all the open ones at once, so they stop counting as failures.
void detail::CountAnsweredCallbackTest() {
  theRequestCounts.testsAnsweredLater += theRequestCounts.testsOpen;
  theRequestCounts.testsOpen = 0;
}
void detail::RaiseLastFailedRequest() { std::rethrow_exception(theLastFailedRequest); }
detail::NorvaneRequestCounts detail::RequestCounts() { return theRequestCounts; }

// Example: the watch starts at failed 4 with 2 tests open. One more test fails (failed 5, open 3),
// then a test is answered: answered is 3, ownAnswered is 1, and 5 - 4 > 1 is false. Had an
// expression failed as well, 6 - 4 > 1 would be true.
bool FailedNorvaneRequests::Any() const {
  const detail::NorvaneRequestCounts now = detail::RequestCounts();
  // Tests that failed before the watch and were answered since are none of its failures.
  const std::uint32_t answered = now.testsAnsweredLater - before_.testsAnsweredLater;
  // The comparison keeps the unsigned subtraction from wrapping: with 2 tests open before and none
  // answered since, 0 - 2 would become a huge count.
  const std::uint32_t ownAnswered = answered > before_.testsOpen ? answered - before_.testsOpen : 0;
  return now.failed - before_.failed > ownAnswered;
}

using detail::kNrvConnectModule;
using detail::NrvTrace;
using nrvsyntax::TextKind;
using platform::automation::Variant;

namespace {

constexpr const char* kQ = "\"";

std::string Quoted(const std::string& text) { return kQ + text + kQ; }

// The argument string, or the refusal of a value that cannot be placed.
std::string ArgumentStringOrRaise(const Variant& funcArgs, bool encloseSingle,
                                  const std::string& quote) {
  std::string refused;
  std::string args = nrvsyntax::CallArgumentString(funcArgs, encloseSingle, quote, refused);
  if (!refused.empty()) detail::RaiseQuoteInValue(refused, quote);
  return args;
}

std::string RequestText(std::int32_t& channel, const std::string& item) {
  const Variant answer = detail::NrvDdeObjectOrRaise()->DDERequest(channel, item);
  // Null and Empty both become an empty text here and never reach CStr.
  return answer.IsNull() || answer.IsEmpty() ? std::string() : platform::automation::CStr(answer);
}

bool Execute(std::int32_t& channel, const std::string& command) {
  return detail::NrvDdeObjectOrRaise()->DDEExecute(channel, command);
}

std::int32_t ShowMessage(const std::string& message, const std::string& procName,
                         std::int32_t buttons) {
  return NRV_MsgToUser(Variant(message), kNrvConnectModule, procName, buttons);
}

// The Long of the callback's answer in return modes 2 and 4: an empty or non-numeric text is a
// conversion error.
std::int32_t LongOf(const std::string& text) { return platform::automation::CLng(Variant(text)); }

}  // namespace

// Builds the argument string, writes the context into the texts, then sends them by the current
// connection type; with neither callback nor DDE nothing is sent and the result is 0. NrvFunc,
// Context and IsInContext are taken by value because the rewriting may change them.
std::int32_t NrvCallFunc(std::string NrvFunc, const Variant& FuncArgs, std::int32_t Context,
                         bool IsInContext, const std::string& ContextFileName,
                         std::string* ContextORXKEY, std::int32_t CallReturn,
                         std::int32_t RecordFolderContext, const std::string& RecordWhereClause,
                         const std::string& ContextFolder) {
  ProcScope scope(kNrvConnectModule, "NrvCallFunc", {}, ScopeLines::None, NrvLogChannel());
  NrvTrace(12, "NrvFunc=" + Quoted(NrvFunc), "NrvCallFunc");
  std::string localKey;
  // With a caller's variable the rewriting works directly on it, so a change to the key reaches
  // the caller; without one it goes to a local that is thrown away.
  std::string& key = ContextORXKEY ? *ContextORXKEY : localKey;
  std::string args;
  std::int32_t result = 0;
  try {
    // This stands inside the try block so that a value that cannot be placed ends as
    // NrvRunTimeError, with nothing sent.
    args = platform::automation::Trim(ArgumentStringOrRaise(FuncArgs, false, kQ));
    auto& locals = detail::NrvState().locals;
    std::string unusedText;
    // A call already in context skips the rewriting. It must run before PrepareDDE and before the
    // command is put together, since both use the Context, key and texts it leaves behind. When it
    // gives false, nothing may be sent.
    auto rewrite = [&] {
      return IsInContext ||
             GetSyntaxForContext(TextKind::FunctionCall, Context, unusedText, NrvFunc, args,
                                 ContextFileName, key, RecordFolderContext, RecordWhereClause,
                                 ContextFolder, IsInContext);
    };
    if (locals.ConnectType == NrvCbConnection) {
      if (!rewrite()) {
        result = NrvRunTimeError;
      } else {
        std::string saved;
        // The variable is emptied first so that a value left by an earlier call cannot pass for
        // this call's answer. If the function sets nothing, the empty text fails to convert and
        // the result is NrvRunTimeError.
        if (CallReturn == NrvStrVarReturn) CbCall("___Environment", "CbReturn=", "");
        if (CallReturn == NrvNoneCbPrepReturn) {
          // The variable belongs to the shared connection state and may hold the text of a call
          // still under way, so that text is put aside and the variable cleared before this call's
          // answer is expected in it.
          saved = locals.OXA_NoneCbPrepVar;
          locals.OXA_NoneCbPrepVar.clear();
        }
        result = CbCall(NrvFunc, args, "");
        if (CallReturn == NrvStrVarReturn) result = LongOf(CbPrep("$CbReturn"));
        if (CallReturn == NrvNoneCbPrepReturn) {
          // The saved text goes back whether or not the answer converts.
          const std::string answer = locals.OXA_NoneCbPrepVar;
          locals.OXA_NoneCbPrepVar = saved;
          result = LongOf(answer);
        }
      }
    } else if (locals.ConnectType == NrvDdeConnection) {
      if (!rewrite()) {
        result = NrvRunTimeError;
      } else {
        // PrepareDDE is handed the return mode because the modes that read a variable back also
        // need the System conversation, on which the variable is emptied just below.
        std::int32_t channel = PrepareDDE(Context, key, Variant(CallReturn));
        // Without arguments the name is sent alone, with no trailing blank: "Fn", otherwise "Fn
        // a".
        const std::string command = args.empty() ? NrvFunc : NrvFunc + " " + args;
        if (CallReturn == NrvErrorlevelReturn) {
          Execute(locals.SysChannel, "___Environment Errorlevel=");
        } else if (CallReturn == NrvStrVarReturn) {
          Execute(locals.SysChannel, "___Environment DDEreturn=");
        }
        const bool accepted = Execute(channel, command);
        std::string answer;
        // The variable is read back only after an accepted command; a refused one leaves the
        // answer empty, and NumberRule then decides the result.
        if (accepted && CallReturn == NrvErrorlevelReturn) {
          answer = NrvPrep("NrvErrorlevelReturn", "$", NrvGlobal);
        } else if (accepted && CallReturn == NrvStrVarReturn) {
          answer = NrvPrep("DDEreturn", "$", NrvGlobal);
        }
        // Only the plain mode reports acceptance itself, as 0 or -1. A mode without a DDE
        // counterpart, such as NrvNoneCbPrepReturn, gives 0.
        switch (CallReturn) {
          case NrvCbCallReturn: result = accepted ? 0 : -1; break;
          case NrvErrorlevelReturn:
          case NrvStrVarReturn: result = nrvsyntax::NumberRule(answer); break;
          default: result = 0; break;
        }
      }
    }
  } catch (...) {
    // A failed call is not added to the failed requests: its caller can see NrvRunTimeError,
    // whereas NrvPrep and NrvPrepFunc can only answer with a text.
    scope.ReportError();
    result = NrvRunTimeError;
  }
  NrvTrace(20, "NrvFunc=" + Quoted(NrvFunc) + kCrLf + "ArgsString=" + Quoted(args), "NrvCallFunc");
  return result;
}

// Settles the request character, then the context, then the rewritten text, and only then asks
// Norvane; each step uses what the one before it found. Without a connection, or when the context
// cannot be written, the answer is empty and no failure is counted here.
std::string NrvPrep(const std::string& Expression, const std::string& RequestChar,
                    std::int32_t Context, bool IsInContext, const std::string& ContextFileName,
                    std::string* ContextORXKEY, std::int32_t RecordFolderContext,
                    const std::string& RecordWhereClause, const std::string& ContextFolder) {
  ProcScope scope(kNrvConnectModule, "NrvPrep", {}, ScopeLines::None, NrvLogChannel());
  // The trace texts are made only for a mode that takes them: a prepared expression is asked for
  // on nearly every step of a run.
  if (NRV_TakesLine(12)) NrvTrace(12, "Expression=" + Quoted(Expression), "NrvPrep");
  std::string localKey;
  std::string& key = ContextORXKEY ? *ContextORXKEY : localKey;
  // The answer is made where the caller takes it: an expression is asked for on nearly every
  // step of a run, and each move of a text costs a copy.
  std::string result = [&]() -> std::string {
    std::string answer;
    try {
      // A request character of the caller's own leaves the expression as it stands, so it is
      // read where it is; otherwise the request character is found in a copy.
      const std::string* requestChar = &RequestChar;
      std::string foundChar;
      std::string expression;
      bool literal = false;
      if (nrvsyntax::IsRequestChar(RequestChar)) {
        expression = nrvsyntax::ExpressionText(RequestChar, Expression, literal);
      } else {
        // GetRequestChar may take the character out of the text it is given, and Expression is
        // const. ExpressionText therefore has to work on this copy, after that call.
        std::string copy = Expression;
        foundChar = GetRequestChar(RequestChar, copy, Context);
        requestChar = &foundChar;
        expression = nrvsyntax::ExpressionText(foundChar, copy, literal);
      }
      // A literal is its own answer: it returns before the connection is looked at, so it works
      // without one.
      if (literal) return expression;
      if (Context == NrvUnknown) {
        Context = GetContext(*requestChar, expression, ContextFileName, key);
      }
      auto& locals = detail::NrvState().locals;
      // Remembered now because the rewriting receives IsInContext by reference and may change it;
      // the clean-up below needs to know what the caller passed.
      const bool wasInContext = IsInContext;
      std::string unusedName;
      std::string unusedArgs;
      auto rewrite = [&] {
        return IsInContext ||
               GetSyntaxForContext(TextKind::Expression, Context, expression, unusedName,
                                   unusedArgs, ContextFileName, key, RecordFolderContext,
                                   RecordWhereClause, ContextFolder, IsInContext);
      };
      if (locals.ConnectType == NrvCbConnection) {
        if (rewrite()) return CbPrep(expression);
      } else if (locals.ConnectType == NrvDdeConnection) {
        if (rewrite()) {
          std::int32_t channel = PrepareDDE(Context, key);
          // An empty expression (the DDE sequence failed) asks nothing.
          if (!expression.empty()) answer = RequestText(channel, expression);
          // The answer has already been read, so the return variable can be emptied, and a later
          // expression cannot pick up the old value. This is done only where the rewriting here
          // led to that expression; a caller who passed a text already in context, or who asks in
          // the global context, keeps the variable.
          if (!wasInContext && expression == nrvsyntax::kDdeReturnExpression &&
              Context != NrvGlobal) {
            Execute(locals.SysChannel, nrvsyntax::DdeEmptyReturnCommand());
          }
        }
      }
    } catch (...) {
      // Counting also keeps the current exception, which FailedNorvaneRequests::RaiseLast can
      // throw again later.
      detail::CountFailedRequest();
      scope.ReportError();
    }
    return answer;
  }();
  if (NRV_TakesLine(20)) {
    NrvTrace(20, "Expression=" + Quoted(Expression) + kCrLf + "ReturnString=" + Quoted(result),
             "NrvPrep");
  }
  return result;
}

// Runs a function that leaves its result in a Norvane variable and returns that variable's text. A
// failure is reported and counted, and the text obtained so far is returned.
std::string NrvPrepFunc(std::string PublicFunc, const Variant& FuncArgs, std::string ReturnVarName,
                        std::int32_t Context, bool IsInContext, const std::string& ContextFileName,
                        std::string* ContextORXKEY, std::int32_t RecordFolderContext,
                        const std::string& RecordWhereClause, const std::string& ContextFolder) {
  ProcScope scope(kNrvConnectModule, "NrvPrepFunc", {}, ScopeLines::None, NrvLogChannel());
  std::string localKey;
  std::string& key = ContextORXKEY ? *ContextORXKEY : localKey;
  const auto& s = detail::NrvState();
  const std::int32_t connectType = s.locals.ConnectType;
  // Captures by reference and is called twice, so the first trace shows the values as passed and
  // the second shows them after trimming, defaulting and rewriting.
  auto settings = [&] {
    return "PublicFunc=" + Quoted(PublicFunc) + kCrLf +
           "ConnectType=" + std::to_string(connectType) + kCrLf +
           "Context=" + std::to_string(Context) + kCrLf +
           "IsInContext=" + detail::BoolText(IsInContext) + kCrLf +
           "ContextFileName=" + Quoted(ContextFileName) + kCrLf + "ContextORXKEY=" + key + kCrLf +
           "RecordFolderContext=" + std::to_string(RecordFolderContext) + kCrLf +
           "RecordWhereClause=" + Quoted(RecordWhereClause) + kCrLf +
           "ContextFolder=" + Quoted(ContextFolder) + kCrLf +
           "ReturnVarName=" + Quoted(ReturnVarName);
  };
  NrvTrace(14, settings(), "NrvPrepFunc");
  // This ends with a message to the user and an empty text, and does not count as a failed
  // request.
  if (PublicFunc.empty()) {
    ShowMessage("PublicFunc must be specified!", "NrvPrepFunc", 0);
    return {};
  }
  std::string result;
  std::string args;
  std::string command;
  std::string expression;
  std::int32_t resetChannel = 0;
  std::int32_t prepChannel = 0;
  try {
    ReturnVarName = platform::automation::Trim(ReturnVarName);
    const bool mainVersion5 = s.globals.NrvMainVersion == 5;
    // The quote character depends on the version: an apostrophe for main version 5, a double quote
    // otherwise. The string is built for other versions too, though it then only reaches the
    // trace.
    args = ArgumentStringOrRaise(FuncArgs, false, mainVersion5 ? "'" : kQ);
    // No prepared-function syntax exists before main version 5: nothing is sent there.
    if (mainVersion5 && connectType == NrvCbConnection) {
      if (ReturnVarName.empty()) ReturnVarName = "CbReturnVar";
      // The expression goes in as the variable's name and comes back as the text to evaluate.
      // ReturnVarName keeps the plain name, which is still needed to empty the variable.
      expression = ReturnVarName;
      if (GetSyntaxForContext(TextKind::PreparedFunction, Context, expression, PublicFunc, args,
                              ContextFileName, key, RecordFolderContext, RecordWhereClause,
                              ContextFolder, IsInContext)) {
        CbCall("___Environment", ReturnVarName + "=", "");
        // No separate call is sent over the callback: evaluating this expression is the one
        // request that carries the function.
        result = CbPrep(expression);
      } else {
        expression.clear();
      }
    } else if (mainVersion5 && connectType == NrvDdeConnection) {
      if (ReturnVarName.empty()) ReturnVarName = "DDEreturn";
      expression = ReturnVarName;
      // The rewriting gets this local instead of IsInContext, so over DDE the context syntax is
      // asked for whatever the caller passed, and the trace still shows the caller's value.
      bool notInContext = false;
      // The texts are written before anything is sent, so that a call that cannot be written
      // sends nothing at all.
      if (GetSyntaxForContext(TextKind::PreparedFunction, Context, expression, PublicFunc, args,
                              ContextFileName, key, RecordFolderContext, RecordWhereClause,
                              ContextFolder, notInContext)) {
        // The order matters: the variable is emptied in the global context, then the function runs
        // in its own context, then the variable is read over that same conversation. Emptying it
        // later would wipe the answer; leaving it out could return an earlier one.
        resetChannel = PrepareDDE(NrvGlobal, {});
        Execute(resetChannel, "___Environment " + ReturnVarName + "=");
        prepChannel = PrepareDDE(Context, key);
        command = PublicFunc + " " + args;
        Execute(prepChannel, command);
        result = RequestText(prepChannel, expression);
      } else {
        // Cleared so that the closing trace does not show an expression that was never evaluated.
        expression.clear();
      }
    }
  } catch (...) {
    detail::CountFailedRequest();
    scope.ReportError();
  }
  NrvTrace(22,
           settings() + kCrLf + "ResetChannel=" + std::to_string(resetChannel) + kCrLf +
               "PrepChannel=" + std::to_string(prepChannel) + kCrLf + "ArgsString=" + Quoted(args) +
               kCrLf + "CallString=" + Quoted(command) + kCrLf +
               "PrepExpression=" + Quoted(expression) + kCrLf + "ReturnString=" + Quoted(result),
           "NrvPrepFunc");
  return result;
}

// Puts the add-in's ProgID, function and arguments into one call text and sends it by the current
// connection type. CallReturn matters only on the callback path; over DDE the result is read from
// the variable OxaCallReturn and turned into a number by NumberRule.
std::int32_t NrvOxaCall(std::string& ProgID, std::string& OxaFunc, const Variant& FuncArgs,
                        std::int32_t Context, bool IsInContext, const std::string& ContextFileName,
                        std::string* ContextORXKEY, std::int32_t CallReturn) {
  ProcScope scope(kNrvConnectModule, "NrvOxaCall", {}, ScopeLines::None, NrvLogChannel());
  try {
    ProgID = platform::automation::Trim(ProgID);
    OxaFunc = platform::automation::Trim(OxaFunc);
    if (ProgID.empty()) {
      ShowMessage("ProgID must be specified!", "NrvOxaCall", 0);
      return 0;
    }
    if (OxaFunc.empty()) {
      ShowMessage("OxaFunc must be specified!", "NrvOxaCall", 0);
      return 0;
    }
    const std::string callText =
        nrvsyntax::OxaCallText(ProgID, OxaFunc, ArgumentStringOrRaise(FuncArgs, true, kQ));
    const auto& s = detail::NrvState();
    if (s.locals.ConnectType == NrvCbConnection) {
      // The finished call text is handed over as a single argument of Oxa_Call, and NrvCallFunc
      // does the context, the return mode and the error handling.
      return NrvCallFunc("Oxa_Call", Variant(callText), Context, IsInContext, ContextFileName,
                         ContextORXKEY, CallReturn, NrvFolderAllDoc, {}, {});
    }
    if (s.locals.ConnectType != NrvDdeConnection) return 0;
    // Over DDE only the record and document contexts are served. The unknown and global ones show
    // a message and give 0; any other gives 0 without a message.
    switch (Context) {
      case NrvUnknown:
      case NrvGlobal:
        ShowMessage(std::string("For use with DDE-connection, the ") + kQ + "OxaCall" + kQ +
                        " method needs at least a generic Engineering Document context!",
                    "NrvOxaCall", 48);
        return 0;
      case NrvRecord:
      case NrvEngDoc: {
        // Over DDE the call text travels with apostrophes in place of its double quotes, so an
        // apostrophe of its own would end a value early.
        if (callText.find('\'') != std::string::npos) detail::RaiseQuoteInValue(callText, "'");
        // With CAD_ID "ABC" the function is "abcOxaCallProc", and a part "x" of the call text
        // travels as 'x'. NrvPrepFunc sends only to main version 5; for others its answer is
        // empty. It also handles its own request errors, so those arrive here as a text and not as
        // an exception.
        const std::string answer = NrvPrepFunc(
            platform::automation::LCase(s.globals.CAD_ID) + "OxaCallProc",
            Variant(platform::automation::Replace(callText, kQ, "'")), "OxaCallReturn", Context,
            IsInContext, ContextFileName, ContextORXKEY, NrvFolderAllDoc, {}, {});
        return nrvsyntax::NumberRule(answer);
      }
      default: return 0;
    }
  } catch (...) {
    scope.ReportError();
    return NrvRunTimeError;
  }
}

}  // namespace nrvsw

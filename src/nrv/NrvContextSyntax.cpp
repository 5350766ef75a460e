/*
 * Builds the texts that Norvane reads for an expression, a function call or a prepared function in
 * a given context. For an expression, RequestCharFor comes first and may take the request
 * character off the text; ExpressionText then puts it back in the form to send. RewriteForContext
 * does the main version 5 rewriting: it builds the record condition, hands copies of the
 * parameters and texts to the rewriter for the kind, and copies them back only when the outcome is
 * Done. No state is kept between calls.
 */
#include "nrv/NrvContextSyntax.h"

#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Strings.h"

namespace nrvsw::nrvsyntax {

using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::RTrim;

namespace {

constexpr const char* kQ = "\"";

// One pass over the text: the sets are a few characters, the texts mostly short names.
bool ContainsAnyOf(std::string_view text, std::string_view characters) {
  for (const char t : text) {
    for (const char c : characters) {
      if (t == c) return true;
    }
  }
  return false;
}

// The text begins with the open parenthesis at `openAt` whose matching one is its last character
// apart from trailing blanks. The callers look at the first character, or at the second behind a
// request character: the characters before `openAt` are single bytes.
bool GroupEndsText(const std::string& text, std::int32_t openAt) {
  // Positions count from 1, as in Mid and Len, hence the step down for the index. In "(A) (B)" the
  // first parenthesis closes at 3 while the text ends at 7, so the group does not end the text.
  const auto at = static_cast<std::size_t>(openAt - 1);
  if (at >= text.size() || text[at] != '(') return false;
  const std::int32_t close = GetEncloseCharPair(text, "(", ")", openAt);
  return close > 0 && close == Len(RTrim(text));
}

// Contexts without a default give an empty string, and the expression then goes on without a
// request character.
std::string DefaultRequestChar(std::int32_t context) {
  if (context == NrvGlobal) return "$";
  if (context == NrvRecord || context == NrvEngDoc) return "#";
  return {};
}

// Asked before a value is placed between kQ, because the quote cannot be escaped there.
bool HoldsQuote(const std::string& value) { return value.find('"') != std::string::npos; }

// For Folder_Part this gives: where db=Folder_Part "ORXKEY>0". The condition is the one
// RecordCondition makes for the key "*".
std::string WhereAllRecords(const std::string& folder) {
  return std::string("where db=") + folder + " " + kQ + "ORXKEY>0" + kQ;
}

// folderPart is empty or ends in its own blank (see RecordFolderPart), so none is added before the
// quote.
std::string WhereRecords(const std::string& folderPart, const std::string& condition) {
  return "where " + folderPart + kQ + condition + kQ;
}

RewriteResult Refused(const std::string& value) { return {Outcome::QuoteInValue, {}, value}; }

// Main version 5: a function call.
RewriteResult RewriteCall(Way way, ContextParams& p, CallTexts& t, const std::string& condition) {
  // References into t, not copies: the lambdas below must build argumentString before they
  // overwrite functionName, or the new name would land in the arguments.
  const std::string& func = t.functionName;
  const std::string& args = t.argumentString;
  const std::string folder = ContextFolderName(p.context, p.contextFolder);
  auto forTable = [&] {
    t.argumentString = "db=" + folder + " " + func + " " + args;
    t.functionName = "___ForTable";
  };
  // Returns false before either text is changed when the condition holds a quote.
  auto forRela = [&] {
    if (HoldsQuote(condition)) return false;
    t.argumentString = RecordFolderPart(p.recordFolderContext, p.contextFolder) + kQ + condition +
                       kQ + " " + func + " " + args;
    t.functionName = "___ForRela";
    return true;
  };
  // All-document and engineering-document calls arrive here with isInContext already set by
  // RewriteForContext and so stay as they are.
  if (way == Way::Callback) {
    if (p.isInContext) return {};
    if (p.context == NrvFolder || p.context == NrvStdPart || p.context == NrvPart) forTable();
    if (p.context == NrvRecord && !forRela()) return Refused(condition);
    return {};
  }
  switch (p.context) {
    case NrvFolder:
    case NrvAllDoc:
    case NrvEngDoc:
    case NrvStdPart:
    case NrvPart: forTable(); break;
    case NrvRecord:
      // Only "all records" goes to the System conversation; a single record's own conversation
      // carries its context.
      if (p.contextORXKEY == "*") {
        if (!forRela()) return Refused(condition);
        // Reaches the caller through params, which then selects the conversation by the changed
        // context.
        p.context = NrvGlobal;
      }
      break;
    default: break;
  }
  return {};
}

// Main version 5: an expression.
RewriteResult RewriteExpression(Way way, ContextParams& p, CallTexts& t,
                                const std::string& condition) {
  const std::string folder = ContextFolderName(p.context, p.contextFolder);
  // The text stays unchanged over DDE. For a folder context the folder name goes back to the
  // caller, which needs it for DdeFolderExpressionCommand; a record context is Done at once.
  if (way == Way::Dde) {
    switch (p.context) {
      case NrvFolder:
      case NrvAllDoc:
      case NrvEngDoc:
      case NrvStdPart:
      case NrvPart: return {Outcome::DdeExpressionSequence, folder, {}};
      default: return {};
    }
  }
  if (p.isInContext) return {};
  switch (p.context) {
    case NrvFolder:
    case NrvStdPart:
    // With Folder_Part and the text $X the result is: #(where db=Folder_Part "ORXKEY>0" $X).
    case NrvPart: t.text = "#(" + WhereAllRecords(folder) + " " + t.text + ")"; break;
    case NrvRecord:
      if (HoldsQuote(condition)) return Refused(condition);
      t.text = "#(" +
               WhereRecords(RecordFolderPart(p.recordFolderContext, p.contextFolder), condition) +
               " " + t.text + ")";
      break;
    default: break;
  }
  return {};
}

// Main version 5: a prepared function. IsInContext is not consulted.
RewriteResult RewritePrepared(Way way, ContextParams& p, CallTexts& t,
                              const std::string& condition) {
  // PreparedCallText puts all three between quotes, so each is checked first; the first one that
  // fails is the value reported.
  for (const std::string* value : {&t.functionName, &t.argumentString, &t.text}) {
    if (HoldsQuote(*value)) return Refused(*value);
  }
  const bool placesCondition = p.context == NrvRecord;
  if (placesCondition && HoldsQuote(condition)) return Refused(condition);
  const std::string call = PreparedCallText(t.functionName, t.argumentString, t.text);
  const std::string folder = ContextFolderName(p.context, p.contextFolder);
  // Over a callback the whole call moves into t.text; the function name and argument string keep
  // their values.
  if (way == Way::Callback) {
    switch (p.context) {
      case NrvFolder:
      case NrvAllDoc:
      case NrvEngDoc:
      case NrvStdPart:
      case NrvPart: t.text = "#(" + WhereAllRecords(folder) + " " + call + ")"; break;
      case NrvRecord:
        t.text = "#(" +
                 WhereRecords(RecordFolderPart(p.recordFolderContext, p.contextFolder), condition) +
                 " " + call + ")";
        break;
      default: t.text = call; break;
    }
    return {};
  }
  std::string where;
  switch (p.context) {
    case NrvGlobal:
    case NrvAllDoc:
    case NrvFolder:
    case NrvStdPart:
    case NrvPart:
      where = WhereAllRecords(p.context == NrvGlobal ? std::string("Folder_All_Document") : folder);
      break;
    case NrvRecord:
      // The record's conversation carries the table.
      where = WhereRecords({}, condition);
      break;
    case NrvEngDoc:
      where = std::string("where db=Folder_EngineeringDocument ") + kQ +
              "ORXKEY>0 AND ENTITY_TYPE='ORX.DOC.ENG'" + kQ;
      break;
    default: where = std::string("where ") + kQ + kQ; break;
  }
  // Over DDE the call becomes an assignment. For a variable R the function is ___Environment, its
  // argument starts with R=#(where, and t.text turns from the name R into $(R), the expression
  // that reads the result.
  const std::string returnVar = t.text;
  t.functionName = "___Environment";
  t.argumentString = returnVar + "=#(" + where + " " + call + ")";
  t.text = "$(" + returnVar + ")";
  return {};
}

}  // namespace

// A real request character wins without a look at the expression. "*", "?" and empty ask for the
// one in the text; another value is returned only if the expression holds "$", "#" or "@".
std::string RequestCharFor(const std::string& requestChar, std::string& expression,
                           std::int32_t context) {
  if (IsRequestChar(requestChar)) return requestChar;
  if (requestChar == "*" || requestChar == "?" || requestChar.empty()) {
    const std::string first = Left(expression, 1);
    if (IsRequestChar(first)) {
      // The character is split off only if it governs the whole text: "$NAME" gives "$" and leaves
      // NAME, but "$A+$B" holds a second "$" and stays whole with an empty result.
      const bool plainName = !ContainsAnyOf(Mid(expression, 2), " ()$#@");
      if (GroupEndsText(expression, 2) || plainName) {
        expression = Mid(expression, 2);
        return first;
      }
      return {};
    }
    // Only an empty request character falls back to the context's default; "*" and "?" do not.
    if (!requestChar.empty()) return {};
    if (GroupEndsText(expression, 1) || !ContainsAnyOf(expression, " ()$#@")) {
      return DefaultRequestChar(context);
    }
    return {};
  }
  return ContainsAnyOf(expression, "$#@") ? requestChar : std::string();
}

// With "$", NAME becomes $NAME and (A B) becomes $(A B), while (A) (B) is not one group and
// becomes $((A) (B)).
std::string ExpressionText(const std::string& requestChar, const std::string& expression,
                           bool& isLiteral) {
  isLiteral = false;
  if (requestChar.empty()) {
    isLiteral = !ContainsAnyOf(expression, "$#@");
    return expression;
  }
  // A plain name, the common text, needs no look at its parentheses.
  if (!ContainsAnyOf(expression, " (") || GroupEndsText(expression, 1)) {
    return requestChar + expression;
  }
  return requestChar + "(" + expression + ")";
}

std::int32_t ContextFor(const std::string& requestChar, const std::string& expression,
                        const std::string& contextFileName, const std::string& contextORXKEY,
                        std::int32_t mainVersion, bool knowsDBName) {
  // Tested first, so "$" means global even when the expression also holds "#" or "@".
  if (requestChar == "$") return NrvGlobal;
  const bool recordish = requestChar == "#" || requestChar == "@" || requestChar.empty() ||
                         ContainsAnyOf(expression, "#@");
  if (!recordish) return NrvUnknown;
  // Main version 4 goes by the file name alone and ignores the key; version 5 accepts either and
  // ignores knowsDBName.
  if (mainVersion == 4) {
    if (!contextFileName.empty()) return NrvRecord;
    return knowsDBName ? NrvEngDoc : NrvGlobal;
  }
  if (mainVersion == 5) {
    return (!contextORXKEY.empty() || !contextFileName.empty()) ? NrvRecord : NrvEngDoc;
  }
  return NrvUnknown;
}

// Key 12 with the clause A=1 OR B=2 gives (ORXKEY=12) AND (A=1 OR B=2); without the parentheses
// the OR would reach past the key. RewriteForContext reports an empty result as LessParams.
std::string RecordCondition(const std::string& contextORXKEY,
                            const std::string& recordWhereClause) {
  std::string keyCondition;
  if (contextORXKEY == "*" || contextORXKEY == "?") {
    keyCondition = "ORXKEY>0";
  } else if (!contextORXKEY.empty()) {
    keyCondition = "ORXKEY=" + contextORXKEY;
  }
  if (recordWhereClause.empty()) return keyCondition;
  if (keyCondition.empty()) return recordWhereClause;
  return "(" + keyCondition + ") AND (" + recordWhereClause + ")";
}

// An empty result leaves db= out of the where text, so no folder is named there.
std::string RecordFolderPart(std::int32_t recordFolderContext, const std::string& contextFolder) {
  if (recordFolderContext == NrvFolderByName) {
    return contextFolder.empty() ? std::string() : "db=" + contextFolder + " ";
  }
  const std::string folder = NrvFolderName(recordFolderContext);
  return folder.empty() ? std::string() : "db=" + folder + " ";
}

// Only NrvFolder uses contextFolder; RewriteForContext turns an empty one away before any rewriter
// asks for the name.
std::string ContextFolderName(std::int32_t context, const std::string& contextFolder) {
  switch (context) {
    case NrvFolder: return contextFolder;
    case NrvAllDoc: return "Folder_All_Document";
    case NrvEngDoc: return "Folder_EngineeringDocument";
    case NrvStdPart: return "Folder_StandardPart";
    case NrvPart: return "Folder_Part";
    default: return {};
  }
}

// Inserts the values unchecked: the caller must first make sure that none holds a double quote, as
// RewritePrepared does.
std::string PreparedCallText(const std::string& functionName, const std::string& argumentString,
                             const std::string& returnVarName) {
  return std::string("@(=calldbpproc(") + kQ + functionName + kQ + ", " + kQ + argumentString + kQ +
         ", " + kQ + "$(" + returnVarName + ")" + kQ + "))";
}

// Has to run before DdeFolderExpressionCommand, which fills the same DDEreturn, so that an earlier
// expression's value does not remain there.
std::string DdeEmptyReturnCommand() { return "___Environment DDEreturn="; }

std::string DdeFolderExpressionCommand(const std::string& folder, const std::string& expression) {
  return "___ForTable db=" + folder + " ___Environment DDEreturn=" + expression;
}

RewriteResult RewriteForContext(TextKind kind, Way way, std::int32_t mainVersion,
                                ContextParams& params, CallTexts& texts) {
  // Comes before the parameter checks, so a text that needs no rewriting is not refused for a
  // missing key or folder.
  if (SyntaxLeavesAsIs(kind, mainVersion, params.context)) return {};
  // Set in the caller's params before the copy is made, so it stays set whatever the outcome.
  // RewriteCall and RewriteExpression then leave the texts alone; RewritePrepared does not look at
  // it.
  if (way == Way::Callback && (params.context == NrvAllDoc || params.context == NrvEngDoc)) {
    params.isInContext = true;
  }
  std::string condition;
  if (params.context == NrvRecord) {
    condition = RecordCondition(params.contextORXKEY, params.recordWhereClause);
    if (condition.empty()) return {Outcome::LessParams, {}, {}};
  }
  // A prepared function is judged by its function name, not by its result variable. An empty
  // subject is Done with nothing changed, but a record context without a condition has already
  // returned LessParams.
  const std::string& subject = kind == TextKind::Expression ? texts.text : texts.functionName;
  if (subject.empty()) return {};
  if (params.context == NrvFolder && params.contextFolder.empty()) {
    return {Outcome::LessParams, {}, {}};
  }
  // Work on copies so that a refusal leaves the caller's texts and context untouched.
  ContextParams p = params;
  CallTexts t = texts;
  RewriteResult result;
  switch (kind) {
    case TextKind::FunctionCall: result = RewriteCall(way, p, t, condition); break;
    case TextKind::Expression: result = RewriteExpression(way, p, t, condition); break;
    case TextKind::PreparedFunction: result = RewritePrepared(way, p, t, condition); break;
  }
  if (result.outcome == Outcome::Done) {
    params = p;
    texts = t;
  }
  return result;
}

}  // namespace nrvsw::nrvsyntax

#pragma once
// The call layer of the connection module: everything the libraries ask of Norvane goes through
// NrvCallFunc, NrvPrep, NrvPrepFunc and NrvOxaCall, which write the context into the texts, send
// them over the callback object or a DDE conversation and turn the answer into a result by
// return mode. Below them lie the callback transport (CbCall, CbPrep) and the choice of the DDE
// conversation (PrepareDDE).
#include <cstdint>
#include <string>

#include "nrv/NrvContextSyntax.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

namespace detail {
// The defaults of the optional texts: a call that leaves them out makes no text of its own for
// them, and a prepared expression is asked for on nearly every step of a run.
extern const std::string kNoText;
extern const std::string kGlobalRequestChar;  // "$"
}  // namespace detail

std::int32_t NrvCallFunc(
    std::string NrvFunc,
    const platform::automation::Variant& FuncArgs = platform::automation::Variant::Missing(),
    std::int32_t Context = NrvGlobal, bool IsInContext = false,
    const std::string& ContextFileName = detail::kNoText, std::string* ContextORXKEY = nullptr,
    std::int32_t CallReturn = NrvCbCallReturn, std::int32_t RecordFolderContext = NrvFolderAllDoc,
    const std::string& RecordWhereClause = detail::kNoText,
    const std::string& ContextFolder = detail::kNoText);

std::string NrvPrep(const std::string& Expression,
                    const std::string& RequestChar = detail::kGlobalRequestChar,
                    std::int32_t Context = NrvGlobal, bool IsInContext = false,
                    const std::string& ContextFileName = detail::kNoText,
                    std::string* ContextORXKEY = nullptr,
                    std::int32_t RecordFolderContext = NrvFolderAllDoc,
                    const std::string& RecordWhereClause = detail::kNoText,
                    const std::string& ContextFolder = detail::kNoText);

std::string NrvPrepFunc(
    std::string PublicFunc,
    const platform::automation::Variant& FuncArgs = platform::automation::Variant::Missing(),
    std::string ReturnVarName = {}, std::int32_t Context = NrvGlobal, bool IsInContext = false,
    const std::string& ContextFileName = detail::kNoText, std::string* ContextORXKEY = nullptr,
    std::int32_t RecordFolderContext = NrvFolderAllDoc,
    const std::string& RecordWhereClause = detail::kNoText,
    const std::string& ContextFolder = detail::kNoText);

// ProgID and OxaFunc are trimmed in the caller's variables.
std::int32_t NrvOxaCall(
    std::string& ProgID, std::string& OxaFunc,
    const platform::automation::Variant& FuncArgs = platform::automation::Variant::Missing(),
    std::int32_t Context = NrvRecord, bool IsInContext = false,
    const std::string& ContextFileName = detail::kNoText, std::string* ContextORXKEY = nullptr,
    std::int32_t CallReturn = NrvCbCallReturn);

namespace detail {
// The connected Norvane's main version.
std::int32_t NrvMainVersion();
// GetSyntaxForContext for a context whose syntax writes into the texts.
bool WriteSyntaxForContext(nrvsyntax::TextKind Kind, std::int32_t& Context, std::string& Text,
                           std::string& FunctionName, std::string& ArgumentString,
                           const std::string& ContextFileName, std::string& ContextORXKEY,
                           std::int32_t RecordFolderContext, const std::string& RecordWhereClause,
                           const std::string& ContextFolder, bool& IsInContext);
}  // namespace detail

// The request character for an expression (a character taken from the expression is removed
// from it); "" after an error.
std::string GetRequestChar(const std::string& RequestChar, std::string& Expression,
                           std::int32_t Context);
// The context of an expression whose caller gave none; NrvUnknown after an error.
std::int32_t GetContext(const std::string& RequestChar, const std::string& Expression,
                        const std::string& ContextFileName, const std::string& ContextORXKEY);
// Writes the context into the texts of a function call (FunctionName, ArgumentString), a
// prepared function (FunctionName, ArgumentString, Text: the result-variable name, on return
// the expression to evaluate) or an expression (Text). False when the context cannot be written
// or a value cannot be placed; the texts and the context are then unchanged.
inline bool GetSyntaxForContext(nrvsyntax::TextKind Kind, std::int32_t& Context, std::string& Text,
                                std::string& FunctionName, std::string& ArgumentString,
                                const std::string& ContextFileName, std::string& ContextORXKEY,
                                std::int32_t RecordFolderContext,
                                const std::string& RecordWhereClause,
                                const std::string& ContextFolder, bool& IsInContext) {
  // Most texts go to a context whose syntax adds nothing: they leave here, before any work, with
  // nothing to log or report.
  if (nrvsyntax::SyntaxLeavesAsIs(Kind, detail::NrvMainVersion(), Context)) return true;
  return detail::WriteSyntaxForContext(Kind, Context, Text, FunctionName, ArgumentString,
                                       ContextFileName, ContextORXKEY, RecordFolderContext,
                                       RecordWhereClause, ContextFolder, IsInContext);
}

// How many requests (expressions, prepared functions) failed so far. A failed request goes to
// the error handler and answers the text obtained so far, as a rule an empty one, which its
// caller cannot tell from Norvane's own empty answer: a step that must not go on with a value
// that was never read compares the count before and after its requests. A test of the callback
// object that Norvane cannot answer counts as well, silent or not, until a later test is
// answered: the add-in then has its connection back and went on with it.
std::uint32_t NorvaneRequestsFailed();
namespace detail {
// Counts the request failing with the error being handled, and keeps that error.
void CountFailedRequest();
// The same for a test of the callback object, and a later test that Norvane answered.
void CountFailedCallbackTest();
void CountAnsweredCallbackTest();
[[noreturn]] void RaiseLastFailedRequest();
struct NorvaneRequestCounts {
  std::uint32_t failed = 0;              // requests and tests
  std::uint32_t testsAnsweredLater = 0;  // failed tests followed by an answered one
  std::uint32_t testsOpen = 0;           // failed tests not followed by one yet
};
NorvaneRequestCounts RequestCounts();
}  // namespace detail

// The failed requests since this watch was made.
class FailedNorvaneRequests {
 public:
  FailedNorvaneRequests() : before_(detail::RequestCounts()) {}
  bool Any() const;
  // The error of the last of them once more, for a step whose own error line must name what it
  // was working on (only after Any()).
  [[noreturn]] void RaiseLast() const { detail::RaiseLastFailedRequest(); }

 private:
  detail::NorvaneRequestCounts before_;
};

// Norvane's Call and Prep through the callback object in "Cb", with their trace lines.
std::int32_t CbCall(const std::string& FnName, const std::string& Arg1, const std::string& Arg2);
std::string CbPrep(const std::string& Expression);

// The DDE conversation for a context (opened where needed); 0 on failure. A ReturnMode 1 or 2
// opens the System conversation as well.
std::int32_t PrepareDDE(
    std::int32_t Context, const std::string& ContextORXKEY,
    const platform::automation::Variant& ReturnMode = platform::automation::Variant::Missing());

}  // namespace nrvsw

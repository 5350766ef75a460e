/*
 * Builds the text of a call and turns a text answer into a number. CallArgumentString first checks
 * that no value would break out of its quotes, then joins the values; OxaCallText puts the result
 * behind the program and function names. NumberRule works on its own, and nothing is stored
 * between calls.
 */
#include "nrv/NrvCallTexts.h"

#include "foundation/mdlAppMainFuncs_isnumeric.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw::nrvsyntax {

using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// True when the value, as it will stand in the call text, holds the quote character other than
// as the one pair that encloses it.
bool BreaksItsQuotes(const std::string& value, const std::string& quote) {
  const std::string enclosed = EncloseString(value, quote, quote, true);
  std::string inner = platform::automation::Trim(enclosed);
  const std::size_t q = quote.size();
  // The length test keeps a lone quote character from counting as both the opening and the closing
  // one. It is then not stripped, and the search below finds it.
  if (inner.size() >= 2 * q && inner.compare(0, q, quote) == 0 &&
      inner.compare(inner.size() - q, q, quote) == 0) {
    inner = inner.substr(q, inner.size() - 2 * q);
  }
  return inner.find(quote) != std::string::npos;
}

}  // namespace

std::string CallArgumentString(const Variant& funcArgs, bool encloseSingle,
                               const std::string& quote, std::string& refused) {
  // Cleared first so that a text left from an earlier call is not taken for a refusal. Callers
  // should test refused, as an empty result alone does not prove one.
  refused.clear();
  if (funcArgs.IsArray()) {
    const auto& list = funcArgs.AsArray();
    if (list.Dimensions() == 1) {
      // Uses the array's own bounds, so a lower bound other than 0 works. The first offending
      // value ends the check.
      for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
        const Variant& element = list.At(i);
        if (element.IsArray()) continue;  // left out and logged by ArgsEnumToString
        const std::string text = CStr(element);
        if (BreaksItsQuotes(text, quote)) {
          refused = text;
          return {};
        }
      }
    }
  } else if (encloseSingle && !funcArgs.IsMissing()) {
    const std::string text = CStr(funcArgs);
    if (BreaksItsQuotes(text, quote)) {
      refused = text;
      return {};
    }
  }
  return ArgsEnumToString(funcArgs, encloseSingle, true, true, quote, quote, " ");
}

// The second space is added only with arguments: "A.B", "Run" and an empty text give "A.B Run",
// without a trailing blank.
std::string OxaCallText(const std::string& progID, const std::string& oxaFunc,
                        const std::string& argumentString) {
  std::string text = progID + " " + oxaFunc;
  if (!argumentString.empty()) text += " " + argumentString;
  return text;
}

// Empty text is tested first to get its own code, and CLng sees only text that passed as numeric:
// "abc" gives NrvNonNumericReturn, "42" gives 42.
std::int32_t NumberRule(const std::string& text) {
  if (text.empty()) return NrvEmptyStringReturn;
  if (!App_IsNumeric(Variant(text))) return NrvNonNumericReturn;
  return platform::automation::CLng(Variant(text));
}

}  // namespace nrvsw::nrvsyntax

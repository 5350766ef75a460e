// One segment of a call string or of a format tail: cut into name, argument text and the position
// of the next format link; the argument text split into a list; its placeholders resolved.
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "callstring/mdlswDocInfos_formatfuncs.h"
#include "docmgr/DmScope.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::UCase;
using platform::automation::Variant;

namespace detail {

// Cuts one segment into name, argument text and pipe position, and replaces the placeholders among
// the split arguments. CutSegment does the cutting by character positions, and
// SeparateParamsString wraps it with trimming and logging. The argument text then goes through
// SplitParamsString and on to PrepareParams, which puts the return value or an evaluated
// expression in place of a dollar form.
SegmentCut CutSegment(const std::string& s) {
  SegmentCut cut;
  if (s.empty()) return cut;
  const std::int32_t b = InStr(s, " ");
  const std::int32_t p = InStr(s, "(");
  std::int32_t q = InStr(s, "|");
  std::int32_t c = 0;
  // The brackets are matched only when "(" comes before the first blank and the first "|";
  // otherwise c stays 0 and no bracketed arguments are taken. "Left(3)|Trim" gives p=5, c=7 and
  // q=8, hence the name "Left", the arguments "3" and the pipe position 8.
  if (p > 0 && (b == 0 || b > p) && (q == 0 || q > p)) c = GetEncloseCharPair(s, "(", ")", p);

  const bool argumentPart = p > 0 && c > p;
  bool hasArguments = false;
  if (q == 0) {
    hasArguments = argumentPart;
  } else if (q < p) {
    cut.validPipe = true;  // the parentheses belong to the next link
  } else if (q <= c) {
    // The first "|" lies inside the parentheses: the link ends at the first one behind them.
    hasArguments = argumentPart;
    if (hasArguments) {
      // In Replace("|","-")|Trim the first "|" is at 10, inside the brackets that close at 16, so
      // the search resumes at 17 and finds the real link end there.
      q = InStr(c + 1, s, "|");
      cut.validPipe = q > 0;
    } else {
      cut.validPipe = true;
    }
  } else {
    cut.validPipe = true;
    hasArguments = argumentPart;
  }

  if (b == 0 || b > p) {
    if (hasArguments) {
      cut.name = Left(s, p - 1);
      cut.params = Mid(s, p + 1, c - p - 1);
    } else if (cut.validPipe) {
      cut.name = Left(s, q - 1);
    } else if (p > 0) {
      // An opening bracket without its partner ends the name, and the text behind it is dropped.
      cut.name = Left(s, p - 1);
    } else {
      cut.name = s;
    }
  } else if (cut.validPipe) {
    // A blank before the first "(": the arguments run from the blank to the "|".
    if (b < q) {
      // "Format (0.00)|Trim" has b=7, p=8 and q=14: the name is "Format" and the arguments are
      // "(0.00)", brackets included.
      cut.name = Left(s, b - 1);
      cut.params = Mid(s, b + 1, q - b - 1);
    } else {
      cut.name = Left(s, q - 1);
    }
  } else {
    cut.name = Left(s, b - 1);
    cut.params = Mid(s, b + 1);
  }
  cut.name = Trim(cut.name);
  cut.params = Trim(cut.params);
  // The position counts within the text handed in, which SeparateParamsString has trimmed first;
  // it is 0 when no link follows.
  cut.pipePos = q;
  return cut;
}

}  // namespace detail

namespace {

bool IsReturnPlaceholder(const std::string& text) {
  const std::string upper = UCase(text);
  return upper == "$(RETURN)" || upper == "$(\"RETURN\")";
}

}  // namespace

// The placeholder hands on the return value as a Variant, so a number or an object keeps its type
// instead of becoming text.
Variant detail::ResolvedArgument(const std::string& dollarForm, const Variant& returnValue) {
  return IsReturnPlaceholder(dollarForm) ? returnValue : Variant(NrvPrepExpression(dollarForm));
}

std::string SeparateParamsString(const std::string& CallString, std::string& CallProcName,
                                 std::int32_t& CallPipePos, bool& IsValidPipe) {
  DmScope scope(detail::kDocInfosModule, "SeparateParamsString",
                DmMessage().Text("CallString", CallString));
  detail::SegmentCut cut;
  scope.Run([&] { cut = detail::CutSegment(Trim(CallString)); });
  CallProcName = cut.name;
  CallPipePos = cut.pipePos;
  IsValidPipe = cut.validPipe;
  scope.Exit(DmMessage()
                 .Text("CallProcName", cut.name)
                 .Number("CallPipePos", cut.pipePos)
                 .Flag("IsValidPipe", cut.validPipe)
                 .Text("ParamsString", cut.params));
  return cut.params;
}

Variant SplitParamsString(const std::string& ParamsString) {
  std::string text = ParamsString;
  return GetEnumFromString(text, ",", true, "\"", "\"", 5, 11, false);
}

Variant PrepareParams(const Variant& Params, const Variant& ReturnValue) {
  // Empty parameters make the return value itself the argument.
  if (Params.IsEmpty()) return ReturnValue;
  Variant result = Params;
  if (result.IsArray()) {
    auto& list = result.AsArray();
    for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
      // The try stands inside the loop so that one failing expression leaves its own element
      // unresolved while the later ones are still processed.
      try {
        const Variant& element = list.At(i);
        if (!element.IsString() || !IsDollarExpression(element.AsString())) continue;
        list.Set(i, detail::ResolvedArgument(element.AsString(), ReturnValue));
      } catch (...) {
        detail::ReportWithoutLines("PrepareParams");
      }
    }
    return result;
  }
  if (result.IsString() && IsDollarExpression(result.AsString())) {
    try {
      if (IsReturnPlaceholder(result.AsString())) return ReturnValue;
      // A single text has its quotes removed after evaluation, a step that array elements do not
      // get here.
      return Variant(UnQuoteString(NrvPrepExpression(result.AsString()), true));
    } catch (...) {
      detail::ReportWithoutLines("PrepareParams");
    }
  }
  return result;
}

}  // namespace nrvsw

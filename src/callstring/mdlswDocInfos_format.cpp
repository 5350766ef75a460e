// FormatValue: a format tail applied to a value, one link after the other, in the dialect of the
// evaluator whose tail it is.
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "callstring/mdlswDocInfos_formatfuncs.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::Variant;

namespace detail {

namespace {

// A function of one value takes element 0 of an argument list.
Variant FirstArgument(const Variant& list) { return list.IsArray() ? list.AsArray().At(0) : list; }

SegmentCut ReadLink(const FormatDialect& dialect, const std::string& tail) {
  if (!dialect.segmentProcedures) return CutSegment(tail);
  SegmentCut cut;
  cut.params = Trim(SeparateParamsString(tail, cut.name, cut.pipePos, cut.validPipe));
  return cut;
}

// The placeholders of an argument array resolved without reports of their own: a failure is the
// link's.
Variant PreparedSilently(const Variant& list, const Variant& value) {
  if (list.IsEmpty()) return value;
  if (!list.IsArray()) return list;
  Variant prepared = list;
  auto& elements = prepared.AsArray();
  for (std::int32_t i = elements.LBound(1); i <= elements.UBound(1); ++i) {
    const Variant& element = elements.At(i);
    if (element.IsString() && IsDollarExpression(element.AsString()))
      elements.Set(i, ResolvedArgument(element.AsString(), value));
  }
  return prepared;
}

}  // namespace

Variant ApplyFormatTail(const FormatDialect& dialect, const Variant& value,
                        const std::string& formatFunc, std::int32_t level,
                        const FormatTarget& target) {
  Variant result = value;
  const std::string tail = Trim(formatFunc);
  if (tail.empty()) return result;
  const SegmentCut link = ReadLink(dialect, tail);
  if (link.name.empty()) return result;
  Variant list;
  if (!link.params.empty()) list = SplitParamsString(link.params);
  const std::string rest = link.validPipe ? Trim(Mid(tail, link.pipePos + 1)) : std::string();

  try {
    list = dialect.segmentProcedures ? PrepareParams(list, value) : PreparedSilently(list, value);
    Variant formatted = result;
    if (!ApplyListFunction(link.name, list, dialect, target, formatted))
      ApplyValueFunction(link.name, FirstArgument(list), formatted);
    result = std::move(formatted);
  } catch (...) {
    ReportWithoutLines("FormatValue", dialect.module);  // the link leaves the value as it was
  }

  if (!rest.empty()) result = ApplyFormatTail(dialect, result, rest, level + 1, target);
  return result;
}

}  // namespace detail

Variant FormatValue(const Variant& Value, const std::string& FormatFunc, std::int32_t Level,
                    std::int32_t ImportObjectType, std::int32_t ImportOption,
                    const std::string& ImportTargetName) {
  return detail::ApplyFormatTail(detail::kDocInfosFormat, Value, FormatFunc, Level,
                                 {ImportObjectType, ImportOption, ImportTargetName});
}

}  // namespace nrvsw

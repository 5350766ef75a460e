// FormatValue: a format tail applied to a value, one link after the other.
#include "callstring/mdlswDocInfos.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "callstring/mdlswDocInfos_formatfuncs.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// A function of one value takes element 0 of an argument list.
Variant FirstArgument(const Variant& list) {
  return list.IsArray() ? list.AsArray().At(0) : list;
}

}  // namespace

Variant FormatValue(const Variant& Value, const std::string& FormatFunc, std::int32_t Level,
                    std::int32_t ImportObjectType, std::int32_t ImportOption,
                    const std::string& ImportTargetName) {
  Variant result = Value;
  const std::string tail = Trim(FormatFunc);
  if (tail.empty()) return result;
  std::string name;
  std::int32_t pipePos = 0;
  bool validPipe = false;
  const std::string paramsString = Trim(SeparateParamsString(tail, name, pipePos, validPipe));
  if (name.empty()) return result;
  Variant list;
  if (!paramsString.empty()) list = SplitParamsString(paramsString);
  const std::string rest = validPipe ? Trim(Mid(tail, pipePos + 1)) : std::string();

  try {
    list = PrepareParams(list, Value);
    const detail::FormatTarget target{ImportObjectType, ImportOption, ImportTargetName};
    Variant formatted = result;
    if (!detail::ApplyListFunction(name, list, target, formatted))
      detail::ApplyValueFunction(name, FirstArgument(list), formatted);
    result = std::move(formatted);
  } catch (...) {
    detail::ReportWithoutLines("FormatValue");  // the link leaves the value as it was
  }

  if (!rest.empty())
    result = FormatValue(result, rest, Level + 1, ImportObjectType, ImportOption, ImportTargetName);
  return result;
}

}  // namespace nrvsw

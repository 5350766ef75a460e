// SpliceUpdateValue: Norvane's value put into the call string of an update definition at
// "$(Args)", refused where it would change what the call string calls.
#include <algorithm>
#include <functional>
#include <vector>

#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "callstring/mdlswDocInfos_walk.h"
#include "docmgr/DmScope.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::Replace;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

constexpr auto kPlaceholder = "$(Args)";
using TextOf = std::function<std::string(const std::string&)>;

// A text that the argument split reads as a number or a truth word when it stands unquoted.
bool ReadsAsValue(const std::string& text) {
  const std::string trimmed = Trim(text);
  if (platform::automation::IsNumeric(Variant(trimmed))) return true;
  try {
    platform::automation::CBool(Variant(trimmed));
    return true;
  } catch (...) {
    return false;
  }
}

// Whether an element of the spliced call string's shape stands where the definition's has one:
// the same text, or a number or truth word where the definition's text reads as one.
bool SameElement(const std::string& spliced, const std::string& definition) {
  if (spliced == definition) return true;
  constexpr std::string_view either = "text-or-value:";
  if (!definition.starts_with(either)) return false;
  const std::string text = definition.substr(either.size());
  return spliced == "value" || spliced == "text:" + text;
}

// One segment or link: its name and its arguments, a text argument by its text, any other by its
// place alone (a number or truth word cannot hold a separator).
void AddSegmentShape(const detail::SegmentCut& cut, const TextOf& textOf,
                     std::vector<std::string>& shape) {
  shape.push_back("name:" + textOf(cut.name));
  if (cut.params.empty()) return;
  const Variant list = SplitParamsString(cut.params);
  if (!list.IsArray()) {
    shape.push_back(list.IsNull() ? "unreadable" : "value");
    return;
  }
  const auto& array = list.AsArray();
  for (std::int32_t i = array.LBound(1); i <= array.UBound(1); ++i) {
    const Variant& element = array.At(i);
    if (!element.IsString()) {
      shape.push_back("value");
    } else if (const std::string text = textOf(element.AsString());
               text != element.AsString() && ReadsAsValue(text)) {
      shape.push_back("text-or-value:" + text);  // the value may give the element its kind
    } else {
      shape.push_back("text:" + text);
    }
  }
}

// The call string by the grammar with which the assignment and the format functions read it.
std::vector<std::string> ShapeOf(const std::string& callString, const TextOf& textOf) {
  std::vector<std::string> shape;
  const std::int32_t pipe = InStr(callString, "|");
  std::string rest = pipe > 0 ? Left(callString, pipe - 1) : callString;
  for (;;) {
    const std::int32_t cut = detail::AssignmentPathCut(rest);
    AddSegmentShape(detail::CutSegment(Trim(cut > 0 ? Left(rest, cut - 1) : rest)), textOf, shape);
    if (cut == 0) break;
    rest = Mid(rest, cut + 1);
  }
  if (pipe == 0) return shape;
  shape.push_back("|");
  std::string tail = Trim(Mid(callString, pipe + 1));
  while (!tail.empty()) {
    const detail::SegmentCut link = detail::CutSegment(tail);
    AddSegmentShape(link, textOf, shape);
    if (!link.validPipe) break;
    tail = Trim(Mid(tail, link.pipePos + 1));
  }
  return shape;
}

}  // namespace

bool SpliceUpdateValue(const std::string& CallString, const std::string& Value,
                       std::string& Spliced) {
  const auto spliced = [&Value](const std::string& text) {
    return Replace(text, kPlaceholder, Value);
  };
  Spliced = spliced(CallString);
  if (Spliced == CallString) return true;
  const auto unchanged = [](const std::string& text) { return text; };
  bool safe = false;
  ProcScope scope(detail::kDocInfosModule, "SpliceUpdateValue", {}, ScopeLines::None);
  try {
    safe =
        std::ranges::equal(ShapeOf(Spliced, unchanged), ShapeOf(CallString, spliced), SameElement);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  if (!safe) {
    AppLogChannel().logMsg(
        NrvLogErrMsg,
        std::string(DmMessage()
                        .Item("The value would change the call string; nothing is written.")
                        .Text("CallString", CallString)
                        .Text("Value", Value)),
        scope.Module(), scope.Proc());
    Spliced.clear();
  }
  return safe;
}

}  // namespace nrvsw

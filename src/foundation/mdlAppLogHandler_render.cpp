// Rendering of name/value lists into log text.
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Variant;

std::string MarkedProcName(std::int32_t condition, const std::string& procName) {
  // Equality is tested here and bits below, so a condition that is exactly the error value gets
  // the error mark alone, while one carrying both the entry and the exit bit gets both marks,
  // begin first.
  if (condition == NrvLogErrMsg) return procName + "[Error -X-]";
  std::string marked = procName;
  if (condition & NrvLogProcEntry) marked += "[begin ->]";
  if (condition & NrvLogProcExit) marked += "[done <--]";
  return marked;
}

std::string RenderNameValue(const std::string& name, const Variant& value, ValueQuotes quotes) {
  // Arrays, Empty and Null are answered with fixed labels first, so the CStr call at the end never
  // receives them.
  if (value.IsArray()) return name + "=[Variant/Array]";
  if (value.IsEmpty()) return name + "=[Variant/Empty]";
  if (value.IsNull()) return name + "=[Variant/Null]";
  // Quotes inside a text are not doubled: the log shows the value as it is.
  if (value.IsString()) {
    if (quotes == ValueQuotes::Bare) return name + "=" + value.AsString();
    return name + "=\"" + value.AsString() + "\"";
  }
  return name + "=" + platform::automation::CStr(value);
}

std::string RenderNameValueList(const Variant& list) {
  std::string text;
  if (!list.IsArray() || IsEmptyOrUnDim(list)) return text;
  const auto& pairs = list.AsArray();
  // An element counts as a pair only if it is an array from 0 with at least two elements and a
  // string at 0; others are skipped without a trace, and elements past index 1 are ignored. The
  // pair {"Level", 2} becomes "Level=2" and a line break.
  for (std::int32_t i = pairs.LBound(); i <= pairs.UBound(); ++i) {
    const Variant& element = pairs.At(i);
    if (!element.IsArray() || IsEmptyOrUnDim(element)) continue;
    const auto& pair = element.AsArray();
    if (pair.LBound() != 0 || pair.UBound() < 1) continue;
    const Variant& name = pair.At(0);
    if (!name.IsString()) continue;
    text += RenderNameValue(name.AsString(), pair.At(1)) + "\r\n";
  }
  return text;
}

}  // namespace nrvsw

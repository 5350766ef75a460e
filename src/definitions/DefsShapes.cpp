/*
 * Builds and reads the array values in which the definitions travel, and turns them into log text.
 * The builders end in SafeArray::Of inside a Variant, and the readers go through AsArray. Part and
 * QuotedPart make single texts, JoinParts makes one message of them, and DefsLog hands it to the
 * application's log channel. The code keeps no state of its own.
 */
#include "definitions/DefsShapes.h"

#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::SafeArray;

Variant Pair(Variant first, Variant second) {
  // Moved into the list: a list written in braces would copy both values.
  std::vector<Variant> pair;
  pair.reserve(2);
  pair.push_back(std::move(first));
  pair.push_back(std::move(second));
  return Variant(SafeArray::Of(std::move(pair)));
}

Variant ListOrEmpty(std::vector<Variant> values) {
  if (values.empty()) return Variant();
  return Variant(SafeArray::Of(std::move(values)));
}

// Unlike ListOrEmpty, no texts still give an array, not Empty.
Variant TextTable(const std::vector<std::string>& texts) {
  std::vector<Variant> values(texts.begin(), texts.end());
  return Variant(SafeArray::Of(std::move(values)));
}

bool HasElements(const Variant& value) {
  // The order matters: AsArray is reached after IsArray holds, and the count is taken once the
  // array has dimensions.
  return value.IsArray() && value.AsArray().IsDimensioned() && value.AsArray().ElementCount() > 0;
}

std::int32_t Lower(const Variant& list) { return list.AsArray().LBound(); }
std::int32_t Upper(const Variant& list) { return list.AsArray().UBound(); }
const Variant& At(const Variant& list, std::int32_t index) { return list.AsArray().At(index); }

std::string Part(const std::string& name, const Variant& value) {
  return name + "=" + platform::automation::CStr(value);
}

std::string QuotedPart(const std::string& name, const std::string& text) {
  return name + "=\"" + text + "\"";
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) {
    // The break depends on the text so far, so a leading empty part leaves no blank line, while
    // one in the middle does.
    if (!text.empty()) text += "\r\n";
    text += part;
  }
  return text;
}

void DefsLog(std::int32_t condition, const std::string& msg, const std::string& module,
             const std::string& proc) {
  AppLogChannel().logMsg(condition, msg, module, proc);
}

void ReportDefsError(const std::string& module, const std::string& proc) {
  ReportCaughtError(module, proc);
}

void RequireApplicationObject() {
  if (!AppExists()) {
    platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  }
}

}  // namespace nrvsw::detail

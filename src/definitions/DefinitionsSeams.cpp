/*
 * Holds the one table of seam entries and calls the call-string evaluator through it, raising an
 * error while that entry is empty.
 */
#include "definitions/DefinitionsSeams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

DefinitionsSeams& TheDefinitionsSeams() {
  // Created at the first call and never deleted, so the entries stay usable while other static
  // objects are destroyed at exit.
  static auto* table = new DefinitionsSeams();
  return *table;
}

platform::automation::Variant EvaluateObjectValueByCallString(
    platform::automation::Variant& CallObject, const std::string& CallString,
    const platform::automation::Variant& FormatFunction, std::int32_t Level,
    std::int32_t ImportObjectType, std::int32_t ImportOption, const std::string& ImportTargetName) {
  const auto& evaluate = TheDefinitionsSeams().ObjectValueByCallString;
  if (!evaluate) {
    platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty,
                                "SW_GetObjectValueByCallString",
                                "No call-string evaluator is installed");
  }
  return evaluate(CallObject, CallString, FormatFunction, Level, ImportObjectType, ImportOption,
                  ImportTargetName);
}

}  // namespace nrvsw

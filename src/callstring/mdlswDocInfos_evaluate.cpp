// SW_GetObjectValueByCallString: the value of a call string, one level per segment of its path.
#include "callstring/mdlswDocInfos.h"
#include "callstring/mdlswDocInfos_walk.h"
#include "docmgr/DmScope.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::InStr;
using platform::automation::Variant;

namespace {
constexpr auto kProc = "SW_GetObjectValueByCallString";

DmMessage& ImportLines(DmMessage& message, std::int32_t objectType, std::int32_t option,
                       const std::string& targetName) {
  return message.Number("ImportObjectType", objectType)
      .Number("ImportOption", option)
      .Text("ImportTargetName", targetName);
}
}  // namespace

Variant SW_GetObjectValueByCallString(const Variant& CallObj, const std::string& CallString,
                                      const Variant& FormatFunc, std::int32_t Level,
                                      std::int32_t ImportObjectType, std::int32_t ImportOption,
                                      const std::string& ImportTargetName) {
  detail::WalkLevel level(kProc, CallObj);
  const bool callObjIsNothing = level.CallObjIsNothing().value_or(false);
  level.Entry([&] {
    DmMessage message = detail::WalkEntryLines(Level, CallString, FormatFunc, callObjIsNothing);
    return std::string(ImportLines(message, ImportObjectType, ImportOption, ImportTargetName));
  });

  Variant value;
  Variant formatFunc = FormatFunc;
  detail::PathStep step;
  std::string newCallString;
  if (!CallString.empty()) {
    const std::string path = detail::SplitFormatTail(CallString, formatFunc);
    const std::int32_t point = InStr(path, ".");
    if (point > 0) {
      step = detail::StepIntoPath(level, Level, path, point, CallObj);
      newCallString = step.rest;
      value = SW_GetObjectValueByCallString(Variant(step.next), step.rest, formatFunc, Level + 1,
                                            ImportObjectType, ImportOption, ImportTargetName);
    } else {
      newCallString = path;
      step.member = detail::ReadMember(level, CallObj, path);
      if (step.member.IsObject()) {
        value = Variant::Null();
      } else {
        value = step.member.value;
        if (!formatFunc.IsEmpty()) {
          level.Run([&] {
            value = FormatValue(value, detail::FormatTailText(formatFunc), 0, ImportObjectType,
                                ImportOption, ImportTargetName);
          });
        }
      }
    }
  }

  level.Exit([&] {
    DmMessage message =
        detail::WalkExitLines(Level, value, formatFunc, step, callObjIsNothing, newCallString);
    return std::string(ImportLines(message, ImportObjectType, ImportOption, ImportTargetName));
  });
  return value;
}

}  // namespace nrvsw

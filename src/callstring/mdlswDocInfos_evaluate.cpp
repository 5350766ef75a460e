// SW_GetObjectValueByCallString: the value of a call string, one level per segment of its path;
// the walk that the Document Manager evaluator shares in its own vocabulary.
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_walk.h"
#include "docmgr/DmScope.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::InStr;
using platform::automation::Variant;

namespace {

// Appends to the message it is given and returns that same message, so the entry and exit lines
// end with the same three import values.
DmMessage& ImportLines(DmMessage& message, std::int32_t objectType, std::int32_t option,
                       const std::string& targetName) {
  return message.Number("ImportObjectType", objectType)
      .Number("ImportOption", option)
      .Text("ImportTargetName", targetName);
}

}  // namespace

// Each call handles one segment and recurses on the rest. For "A.B|F" the tail "F" is split off
// first, the point is found at position 2 of "A.B", A is stepped into, and the next level reads B
// from the resulting object with the tail handed down. An empty call string skips all of this and
// gives Empty, though the entry and exit lines are still written.
Variant detail::EvaluateCallString(const WalkVocabulary& vocabulary, const char* proc,
                                   const Variant& CallObj, const std::string& CallString,
                                   const Variant& FormatFunc, std::int32_t Level,
                                   std::int32_t ImportObjectType, std::int32_t ImportOption,
                                   const std::string& ImportTargetName) {
  WalkLevel level(proc, CallObj, vocabulary.module);
  // When the test has no answer, the log lines show the object as not Nothing; the flag serves
  // those lines only and does not steer the walk.
  const bool callObjIsNothing = level.CallObjIsNothing().value_or(false);
  level.Entry([&] {
    DmMessage message = WalkEntryLines(Level, CallString, FormatFunc, callObjIsNothing);
    return std::string(ImportLines(message, ImportObjectType, ImportOption, ImportTargetName));
  });

  Variant value;
  Variant formatFunc = FormatFunc;
  PathStep step;
  std::string newCallString;
  if (!CallString.empty()) {
    const std::string path = SplitFormatTail(CallString, formatFunc);
    const std::int32_t point = InStr(path, ".");
    if (point > 0) {
      step = StepIntoPath(vocabulary, level, Level, path, point, CallObj);
      newCallString = step.rest;
      // The deepest level has already applied the tail, so the value is returned as it comes;
      // formatting it here again would apply the chain once per segment.
      value = EvaluateCallString(vocabulary, proc, Variant(step.next), step.rest, formatFunc,
                                 Level + 1, ImportObjectType, ImportOption, ImportTargetName);
    } else {
      newCallString = path;
      step.member = vocabulary.readMember(level, CallObj, path);
      // An object has no value to hand back, so the result is Null and the format tail is not
      // applied.
      if (step.member.IsObject()) {
        value = Variant::Null();
      } else {
        value = step.member.value;
        if (!formatFunc.IsEmpty()) {
          // The assignment happens only after formatValue returns, so a failure keeps the
          // unformatted member value. The 0 is the level of the format chain, which counts its own
          // links and not the path segments.
          level.Run([&] {
            value = vocabulary.formatValue(value, FormatTailText(formatFunc), 0, ImportObjectType,
                                           ImportOption, ImportTargetName);
          });
        }
      }
    }
  }

  level.Exit([&] {
    DmMessage message =
        WalkExitLines(Level, value, formatFunc, step, callObjIsNothing, newCallString);
    return std::string(ImportLines(message, ImportObjectType, ImportOption, ImportTargetName));
  });
  return value;
}

Variant SW_GetObjectValueByCallString(const Variant& CallObj, const std::string& CallString,
                                      const Variant& FormatFunc, std::int32_t Level,
                                      std::int32_t ImportObjectType, std::int32_t ImportOption,
                                      const std::string& ImportTargetName) {
  return detail::EvaluateCallString(detail::kDocInfosWalk, "SW_GetObjectValueByCallString", CallObj,
                                    CallString, FormatFunc, Level, ImportObjectType, ImportOption,
                                    ImportTargetName);
}

}  // namespace nrvsw

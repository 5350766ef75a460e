#pragma once
// What the evaluation and the assignment of call strings share: the two lines of one level, the
// texts of values in them, the format tail, the start objects and the read of one member segment.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "callstring/mdlswDocInfos_detail.h"
#include "docmgr/DmScope.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// One level of a walk: its error reports, and its entry and exit lines, under the procedure `proc`
// of `module`. Both lines hold the test whether the call object is Nothing; a call object that
// holds no object reference fails it, and the level writes neither line. Failures of the lines
// themselves are ignored.
class WalkLevel {
 public:
  WalkLevel(std::string proc, const platform::automation::Variant& callObj,
            std::string_view module = kDocInfosModule);
  // Whether the call object is Nothing; no answer when it holds no object reference.
  const std::optional<bool>& CallObjIsNothing() const { return nothing_; }
  void Entry(const std::function<std::string()>& message);
  void Exit(const std::function<std::string()>& message);
  // Runs a step; an error goes to the central error handler and the level goes on.
  bool Run(const std::function<void()>& step);

 private:
  void Line(std::int32_t level, const std::function<std::string()>& message);
  ProcScope scope_;
  std::optional<bool> nothing_;
};

// The text of a value in the log lines: "[Array]", "[Null]", "[Empty]", a text or date in double
// quotes, a number or truth word bare, "[UserDefinedType]", "[Nothing]" or "[Object]".
std::string ValueLogText(const platform::automation::Variant& value);

// The format tail as the log lines show it; "" when omitted or Empty.
std::string FormatTailText(const platform::automation::Variant& formatFunc);

// The outermost call (FormatFunc omitted) splits the tail off at the first "|" of the call string;
// the deeper levels receive it. Returns the path; `formatFunc` becomes the tail or Empty.
std::string SplitFormatTail(const std::string& callString,
                            platform::automation::Variant& formatFunc);

// Where the assignment cuts a path: at its first point, unless that point lies inside the argument
// part of the first segment; 0 when the whole path is the last segment.
std::int32_t AssignmentPathCut(const std::string& path);

// The object that a root name of the session names: the CAD application for "SldWorks", the
// Document Manager application for "SwDMApplication" (case counts); none when the session has no
// such object. `isSessionRoot` tells whether the head is one of the two names.
platform::automation::ObjectRef SessionRootObject(WalkLevel& level, const std::string& head,
                                                  bool& isSessionRoot);

// One member segment read: its name, arguments, call type, and the type and value of its result.
// The member is invoked once: the probe's call gives its result type and its object or value.
struct MemberRead {
  std::string name;
  std::string params;
  std::int32_t callType = 0;
  std::int32_t resultType = 0;
  platform::automation::Variant value;
  bool IsObject() const { return resultType == 9 || resultType == 13; }
};

// What sets the walks of the call-string evaluators apart: the module whose lines and reports
// they are, the type names of objects, the heads that name the call object by its type name (case
// counts), how a member segment is read, and the format tail.
struct WalkVocabulary {
  std::string_view module;
  std::string (*objectName)(const platform::automation::Variant& object);
  bool (*namesCallObject)(const std::string& head, const std::string& typeName);
  MemberRead (*readMember)(WalkLevel& level, const platform::automation::Variant& callObj,
                           const std::string& segment);
  platform::automation::Variant (*formatValue)(const platform::automation::Variant& value,
                                               const std::string& formatFunc, std::int32_t level,
                                               std::int32_t objectType, std::int32_t option,
                                               const std::string& targetName);
};
// The CAD-side evaluator's: members read with the default call type 2.
extern const WalkVocabulary kDocInfosWalk;

// The object that the head of a path names at level 0 (the CAD application, the Document
// Manager application, or the call object under its type name), or none. `callObjName` receives
// the call object's type name.
platform::automation::ObjectRef StartObject(const WalkVocabulary& vocabulary, WalkLevel& level,
                                            const std::string& head,
                                            const platform::automation::Variant& callObj,
                                            std::string& callObjName);

// The head of a path resolved at one level: the start object at level 0 or the object that the
// head's member gives, Nothing when it gives a value.
struct PathStep {
  std::string head;
  std::string rest;
  std::string callObjName;
  MemberRead member;
  platform::automation::ObjectRef next;
  std::string nextName;
};
PathStep StepIntoPath(const WalkVocabulary& vocabulary, WalkLevel& level, std::int32_t levelNr,
                      const std::string& path, std::int32_t cut,
                      const platform::automation::Variant& callObj);

// The value of a call string in a vocabulary: SW_GetObjectValueByCallString of its module, with
// the lines and reports of the procedure `proc`.
platform::automation::Variant EvaluateCallString(const WalkVocabulary& vocabulary, const char* proc,
                                                 const platform::automation::Variant& CallObj,
                                                 const std::string& CallString,
                                                 const platform::automation::Variant& FormatFunc,
                                                 std::int32_t Level, std::int32_t ImportObjectType,
                                                 std::int32_t ImportOption,
                                                 const std::string& ImportTargetName);

// The lines of a level's entry line up to its target description, and those of its exit line
// from "Level=" to "NewCallObjIsNothing=".
DmMessage WalkEntryLines(std::int32_t levelNr, const std::string& callString,
                         const platform::automation::Variant& formatFunc, bool callObjIsNothing);
DmMessage WalkExitLines(std::int32_t levelNr, const platform::automation::Variant& value,
                        const platform::automation::Variant& formatFunc, const PathStep& step,
                        bool callObjIsNothing, const std::string& newCallString);

}  // namespace nrvsw::detail

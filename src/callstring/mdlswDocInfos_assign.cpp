// SW_SetObjectValueByCallString: a value written through a call string, as a property let or set
// or as a method call at its last segment, with the update-log lines of what it wrote.
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "callstring/mdlswDocInfos_walk.h"
#include "docmgr/DmScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Operators.h"
#include "platform/automation/Strings.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw {

using platform::automation::InStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

constexpr auto kProc = "SW_SetObjectValueByCallString";
constexpr std::int32_t kErrInvalidUseOfNull = 94;

// 4 is a property let and 8 a property set; elsewhere here 1 is a method and 2 a property get, as
// in COM's invoke kinds.
bool IsAssignment(std::int32_t callType) { return callType == 4 || callType == 8; }

// The list that the member call receives and the one with which the target is probed and read.
struct ArgumentLists {
  Variant write = Variant::Missing();
  Variant read = Variant::Missing();
  bool same = false;  // the write is the probe's call again
};

// Copies the list into a new array that starts at 0, whatever the lower bound of the source, and
// puts the value last. A list with bounds 1 to 2 becomes items 0 and 1, with the value at 2.
Variant Appended(const Variant& list, const std::string& value) {
  const auto& source = list.AsArray();
  const std::int32_t count = source.UBound(1) - source.LBound(1) + 1;
  SafeArray array(VarType::Variant, {{0, count + 1}});
  for (std::int32_t i = 0; i < count; ++i) array.Set(i, source.At(source.LBound(1) + i));
  array.Set(count, Variant(value));
  return Variant(std::move(array));
}

// Decides where SetValue goes. Without parameters it is the only argument written. For an
// assignment with the parameters a and b, the property is read with (a, b) and written with (a, b,
// SetValue). A method with parameters gets just those, and SetValue is not passed.
ArgumentLists ListsOf(detail::WalkLevel& level, const std::string& params, std::int32_t callType,
                      const std::string& setValue) {
  ArgumentLists lists;
  if (params.empty()) {
    lists.write = Variant(setValue);
    return lists;
  }
  Variant arguments;
  level.Run([&] { arguments = PrepareParams(SplitParamsString(params), Variant()); });
  // A method probed and called with the same list (none for an unreadable text) is called once.
  lists.same = !IsAssignment(callType);
  if (arguments.IsNull()) return lists;
  if (lists.same) {
    lists.write = lists.read = arguments;
    return lists;
  }
  // The read list stays missing here, so the property is probed and read back without arguments.
  if (ArrayItemsCount(arguments) < 2) {
    lists.write = arguments;  // the one argument is the value to assign
    return lists;
  }
  lists.read = arguments;
  level.Run([&] { lists.write = Appended(arguments, setValue); });
  return lists;
}

// A property changed when its value cannot be compared (arrays, records, objects, Null) or when
// old and new differ; a Null beside a value fails the comparison.
bool PropertyChanged(std::int32_t resultType, const Variant& oldValue, const Variant& newValue) {
  // Array types are 8192 plus the element type, 8200 for strings for instance, so the first test
  // covers arrays of any element type.
  if (resultType >= 8192 || resultType == 36 || resultType == 9 || resultType == 13 ||
      resultType == 1)
    return true;
  const Variant order = platform::automation::Compare(oldValue, newValue);
  // The error leaves the caller's flag at its initial False, so no update is logged for such a
  // pair.
  if (order.IsNull()) platform::automation::Raise(kErrInvalidUseOfNull);
  return platform::automation::CDbl(order) != 0;
}

std::string Quoted(const std::string& label, const std::string& text) {
  return label + "=\"" + text + "\"";
}

}  // namespace

// Walks the path by calling itself, one step per level, and only the level with the last segment
// writes, logs and formats. The levels above hand its result back unchanged. An empty call string
// writes nothing and returns an empty value.
Variant SW_SetObjectValueByCallString(const Variant& CallObj, const std::string& CallString,
                                      const std::string& SetValue, const Variant& FormatFunc,
                                      std::int32_t Level, std::int32_t UpDateObjectType,
                                      std::int32_t UpDateOption,
                                      const std::string& UpDateTargetName,
                                      const std::string& DocFullName, std::int16_t LogFileNr) {
  detail::WalkLevel level(kProc, CallObj);
  const bool callObjIsNothing = level.CallObjIsNothing().value_or(false);
  // Shared by the entry and the exit lines, so both show the same target values.
  const auto targetLines = [&](DmMessage& message) -> DmMessage& {
    return message.Number("UpDateObjectType", UpDateObjectType)
        .Number("UpDateOption", UpDateOption)
        .Text("UpDateTargetName", UpDateTargetName)
        .Number("LogFileNr", LogFileNr);
  };
  level.Entry([&] {
    DmMessage message = detail::WalkEntryLines(Level, CallString, FormatFunc, callObjIsNothing);
    return std::string(targetLines(message));
  });

  Variant result;
  Variant formatFunc = FormatFunc;
  detail::PathStep step;
  std::string newCallString;
  if (!CallString.empty()) {
    const std::string path = detail::SplitFormatTail(CallString, formatFunc);
    // A cut above 0 means that more of the path follows: the step yields the next object, and the
    // remaining text is assigned on that object one level deeper.
    if (const std::int32_t cut = detail::AssignmentPathCut(path); cut > 0) {
      step = detail::StepIntoPath(detail::kDocInfosWalk, level, Level, path, cut, CallObj);
      newCallString = step.rest;
      result = SW_SetObjectValueByCallString(Variant(step.next), step.rest, SetValue, formatFunc,
                                             Level + 1, UpDateObjectType, UpDateOption,
                                             UpDateTargetName, DocFullName, LogFileNr);
    } else {
      newCallString = path;
      detail::MemberRead& member = step.member;
      std::int32_t pipePos = 0;
      bool validPipe = false;
      member.params = SeparateParamsString(path, member.name, pipePos, validPipe);
      member.callType = GetCallType(CallObj, member.name, 12);
      const ArgumentLists lists = ListsOf(level, member.params, member.callType, SetValue);
      const bool assignment = IsAssignment(member.callType);
      Variant probed;
      // Probes the member before anything is written. An assignment is probed as a property get
      // with the read list, which also supplies the old value; a method is probed under its own
      // call type.
      member.resultType = GetReturnVarType(CallObj, member.name, assignment ? 2 : member.callType,
                                           lists.read, &probed);
      // A member that yields an object is not written, logged or formatted; the answer is Null.
      if (member.IsObject()) {
        result = Variant::Null();
      } else {
        const bool logged = LogFileNr >= 1;
        const Variant& oldValue = probed;  // the probe's read is the old value's read
        if (lists.same) {
          // The probe has already made this very call, so its value is the result. Calling again
          // would repeat the method's effects.
          result = probed;
        } else {
          level.Run([&] {
            result = ValueByName(detail::ObjectOf(CallObj), member.name, member.callType,
                                 member.resultType, lists.write);
          });
        }
        // Without a log file the read-back below is skipped, which spares the object another
        // property get.
        if (logged) {
          const std::string objectName = GetObjectName(CallObj);
          // A method has no old and new value to compare, so its line is written without a change
          // test.
          if (member.callType == 1) {
            level.Run([&] {
              platform::win::PrintLine(LogFileNr, Quoted("DocFullName", DocFullName) + "\t" +
                                                      Quoted("Object", objectName) + "\t" +
                                                      Quoted("Method", member.name) + "\t" +
                                                      Quoted("Args", member.params));
            });
          } else if (assignment) {
            Variant newValue;
            level.Run([&] {
              // Reads the property back after the write, with the arguments of the probe. The log
              // can thus show what the object really holds beside the SetValue it was given.
              newValue = ValueByName(detail::ObjectOf(CallObj), member.name, 2, member.resultType,
                                     lists.read);
            });
            bool changed = false;
            level.Run([&] { changed = PropertyChanged(member.resultType, oldValue, newValue); });
            // An assignment that left the value as it was writes no line.
            if (changed) {
              level.Run([&] {
                platform::win::PrintLine(
                    LogFileNr, "UpDated=" + platform::automation::CStr(Variant(true)) + "\t" +
                                   Quoted("DocFullName", DocFullName) + "\t" +
                                   Quoted("Object", objectName) + "\t" +
                                   Quoted("Property", member.name) + "\t" +
                                   Quoted("Args", member.params) + "\t" +
                                   Quoted("NewValue", detail::ValueLogText(newValue)) + "\t" +
                                   Quoted("SetValue", SetValue) + "\t" +
                                   Quoted("OldValue", detail::ValueLogText(oldValue)));
              });
            }
          }
        }
        // Formatting comes last, so it affects only the returned value; the log lines above hold
        // the values as read.
        if (!formatFunc.IsEmpty()) {
          level.Run([&] {
            result = FormatValue(result, detail::FormatTailText(formatFunc), 0, UpDateObjectType,
                                 UpDateOption, UpDateTargetName);
          });
        }
      }
    }
  }

  level.Exit([&] {
    DmMessage message =
        detail::WalkExitLines(Level, result, formatFunc, step, callObjIsNothing, newCallString);
    return std::string(targetLines(message));
  });
  return result;
}

}  // namespace nrvsw

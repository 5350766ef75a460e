// The parts of a call-string walk that the evaluation and the assignment share.
#include "callstring/mdlswDocInfos_walk.h"

#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "foundation/ErrorSteps.h"
#include "foundation/Existing.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Carries out one level of a walk along a call string and builds its log texts. SplitFormatTail
// takes the format part off, AssignmentPathCut finds the dot that ends the first segment, and
// StepIntoPath turns that segment into the object for the next level. It takes a start object at
// level 0 and otherwise reads a member through the functions of a WalkVocabulary, so the same
// steps serve different vocabularies. WalkLevel holds the log scope and the state of the call
// object, and its Run reports a failed step and lets the walk go on.
WalkLevel::WalkLevel(std::string proc, const Variant& callObj, std::string_view module)
    : scope_(std::string(module), std::move(proc), {}, ScopeLines::None) {
  if (callObj.IsObject()) nothing_ = callObj.IsNothing();
}

// The text comes as a function so that it is built only when the line is really written, and so
// that an error while building it is dropped too.
void WalkLevel::Line(std::int32_t level, const std::function<std::string()>& message) {
  if (!nothing_) return;
  // A failing log line never stops the walk.
  DropError([&] { AppLogChannel().logMsg(level, message(), scope_.Module(), scope_.Proc()); });
}

void WalkLevel::Entry(const std::function<std::string()>& message) {
  Line(NrvLogProcEntry, message);
}
void WalkLevel::Exit(const std::function<std::string()>& message) { Line(NrvLogProcExit, message); }

// A false return means that the step stopped midway: variables it had not yet assigned keep their
// earlier values, so callers set their defaults beforehand.
bool WalkLevel::Run(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    scope_.ReportError(ReportLists::Without);
    return false;
  }
}

std::string ValueLogText(const Variant& value) {
  const int type = value.VarTypeNumber();
  // An array's type number is 8192 plus that of its elements, 8200 for texts, so this test has to
  // come before the switch.
  if (type >= 8192) return "[Array]";
  switch (type) {
    case 1: return "[Null]";
    case 0: return "[Empty]";
    case 7:
    case 8: return "\"" + CStr(value) + "\"";
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 11:
    case 14:
    case 17: return CStr(value);
    case 36: return "[UserDefinedType]";
    case kVtDispatch:
    case kVtUnknown: return value.IsNothing() ? "[Nothing]" : "[Object]";
    default: return "[Unknown VarType]";
  }
}

std::string FormatTailText(const Variant& formatFunc) {
  if (formatFunc.IsMissing() || formatFunc.IsEmpty()) return "";
  return CStr(formatFunc);
}

std::string SplitFormatTail(const std::string& callString, Variant& formatFunc) {
  // A format that was passed in, even an Empty one, means the tail has been dealt with, and the
  // string is returned whole. A missing one becomes Empty or the tail: "Extension.Document|CStr"
  // returns "Extension.Document" and sets "CStr", and later links stay in the tail.
  if (!formatFunc.IsMissing()) return callString;
  formatFunc = Variant();
  const std::int32_t pipe = InStr(callString, "|");
  if (pipe == 0) return callString;
  formatFunc = Variant(Mid(callString, pipe + 1));
  return Left(callString, pipe - 1);
}

std::int32_t AssignmentPathCut(const std::string& path) {
  const std::int32_t d = InStr(path, ".");
  const std::int32_t p = InStr(path, "(");
  const std::int32_t c = p > 0 ? GetEncloseCharPair(path, "(", ")", p) : 0;
  // A dot between the brackets belongs to an argument: CustomInfo2("a.b") has p=12, d=15 and c=18
  // and gives 0, while "Extension.Document" gives 10.
  return d > 0 && (d < p || d > c) ? d : 0;
}

namespace {

bool IsDocumentTypeName(const std::string& name) {
  return name == "PartDoc" || name == "AssemblyDoc" || name == "DrawingDoc";
}

// Whether the head names the call object under its type name (case counts).
bool NamesCallObject(const std::string& head, const std::string& typeName) {
  if (head.empty() || head == typeName) return true;
  // The general and the specific document names stand for each other, since TypeNamesOf asks for
  // ModelDoc2 before PartDoc and may name a part by the general type. Two specific names do not
  // match: "PartDoc" is refused for an AssemblyDoc.
  if (head == "ModelDoc2") return IsDocumentTypeName(typeName);
  return IsDocumentTypeName(head) && typeName == "ModelDoc2";
}

}  // namespace

ObjectRef SessionRootObject(WalkLevel& level, const std::string& head, bool& isSessionRoot) {
  ObjectRef root;
  // Set from the name alone, so it stays true when the object cannot be obtained and StartObject
  // does not fall back on the call object.
  isSessionRoot = head == "SldWorks" || head == "SwDMApplication";
  if (head == "SldWorks") {
    level.Run([&] { root = Existing(gSldWorks4EDM).Session(); });
  } else if (head == "SwDMApplication") {
    level.Run([&] {
      if (ObjectRef docMgr = Existing(gSldWorks4EDM).DocumentManager())
        root = platform::automation::CallMethod(docMgr, "GetApplication").AsObject();
    });
  }
  return root;
}

ObjectRef StartObject(const WalkVocabulary& vocabulary, WalkLevel& level, const std::string& head,
                      const Variant& callObj, std::string& callObjName) {
  bool nothing = true;
  // A call object that holds no object reference fails the test, and its name is asked anyway.
  if (!level.Run([&] { nothing = IsNothingObject(callObj); })) nothing = false;
  if (!nothing) callObjName = vocabulary.objectName(callObj);

  bool isSessionRoot = false;
  ObjectRef start = SessionRootObject(level, head, isSessionRoot);
  if (!isSessionRoot && vocabulary.namesCallObject(head, callObjName) && callObj.IsObject())
    start = callObj.AsObject();
  return start;
}

namespace {

MemberRead ReadMember(WalkLevel& level, const Variant& callObj, const std::string& segment) {
  MemberRead read;
  std::int32_t pipePos = 0;
  bool validPipe = false;
  read.params = SeparateParamsString(segment, read.name, pipePos, validPipe);
  read.callType = GetCallType(callObj, read.name, 2);
  // Missing stands for no arguments at all. It also remains when preparing them fails, and the
  // member is then called without any.
  Variant arguments = Variant::Missing();
  if (!read.params.empty())
    level.Run([&] { arguments = PrepareParams(SplitParamsString(read.params), Variant()); });
  // This one call yields both the type and the value, so the member is not invoked a second time
  // to read it.
  read.resultType = GetReturnVarType(callObj, read.name, read.callType, arguments, &read.value);
  return read;
}

}  // namespace

// The entries are matched to the fields of WalkVocabulary by position, so their order must follow
// the struct.
const WalkVocabulary kDocInfosWalk{kDocInfosModule, &GetObjectName, &NamesCallObject, &ReadMember,
                                   &FormatValue};

// Needs a cut of at least 1, the position of the dot: with "Extension.Document" and 10 the head is
// "Extension" and the rest "Document".
PathStep StepIntoPath(const WalkVocabulary& vocabulary, WalkLevel& level, std::int32_t levelNr,
                      const std::string& path, std::int32_t cut, const Variant& callObj) {
  PathStep step;
  step.head = Left(path, cut - 1);
  step.rest = Mid(path, cut + 1);
  if (levelNr == 0)
    step.next = StartObject(vocabulary, level, step.head, callObj, step.callObjName);
  // Also reached at level 0 when the head names no start object or that object is null; the head
  // is then read as a member of the call object.
  if (!step.next) {
    step.member = vocabulary.readMember(level, callObj, step.head);
    if (step.member.IsObject() && step.member.value.IsObject())
      step.next = step.member.value.AsObject();
  }
  if (step.next) step.nextName = vocabulary.objectName(Variant(step.next));
  return step;
}

DmMessage WalkEntryLines(std::int32_t levelNr, const std::string& callString,
                         const Variant& formatFunc, bool callObjIsNothing) {
  DmMessage message;
  message.Number("Level", levelNr)
      .Text("CallString", callString)
      .Text("FormatFunc", FormatTailText(formatFunc))
      .Flag("CallObjIsNothing", callObjIsNothing);
  return message;
}

// Fields of the step that were never filled are logged with their initial values, so a step that
// found a start object shows no member name.
DmMessage WalkExitLines(std::int32_t levelNr, const Variant& value, const Variant& formatFunc,
                        const PathStep& step, bool callObjIsNothing,
                        const std::string& newCallString) {
  DmMessage message;
  message.Number("Level", levelNr)
      .Item("Value=" + ValueLogText(value))
      .Text("CallProc", step.member.name)
      .Number("CallType", step.member.callType)
      .Number("CallReturnVarType", step.member.resultType)
      .Text("FormatFunc", FormatTailText(formatFunc))
      .Text("GetObjString", step.head)
      .Text("CallObjName", step.callObjName)
      .Flag("CallObjIsNothing", callObjIsNothing)
      .Text("NewCallString", newCallString)
      .Text("NewCallObjName", step.nextName)
      .Flag("NewCallObjIsNothing", !step.next);
  return message;
}

}  // namespace nrvsw::detail

#pragma once
// What the call-string procedures of mdlswDocInfos share: the module name, the argument list of a
// late-bound call, the call itself, the type name of an object and the member lists of the
// call-string vocabulary.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "callstring/mdlswDocInfos_module.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// VarTypes of an object result.
inline constexpr std::int32_t kVtDispatch = 9;
inline constexpr std::int32_t kVtUnknown = 13;

// The argument list of one call: none for omitted arguments (and, with `emptyPassesNone`, for
// Empty), the elements 0 to UBound of an array, or the one value given. No list (no call) for an
// array without elements or with more than 26. Reading an array that has no element at one of
// those indices raises, before any list exists.
std::optional<platform::automation::Args> ArgumentList(
    const platform::automation::Variant& arguments, bool emptyPassesNone);

// The late-bound call of a member by its name; an empty name is no member (error 438).
platform::automation::Variant InvokeByName(const platform::automation::ObjectRef& object,
                                           const std::string& name, std::int32_t invokeKind,
                                           platform::automation::Args& args);

// Whether a variant holding an object reference is Nothing; error 424 for any other value.
bool IsNothingObject(const platform::automation::Variant& value);
// The object reference a variant holds; error 424 for any other value.
const platform::automation::ObjectRef& ObjectOf(const platform::automation::Variant& value);

// Inside a catch block: reports the error in flight for `proc` of `module` without writing any
// line (a test in an entry line failed).
void ReportWithoutLines(const std::string& proc, std::string_view module = kDocInfosModule);

// The two names of an object (not Nothing): the one its type information reports ("Object" or
// "Unknown" without type information), and its type name in the call-string vocabulary.
struct ObjectTypeNames {
  std::string typeInfoName;
  std::string typeName;
};
// Which interfaces an object without type information is asked for: those of the whole
// call-string vocabulary, or all but the CAD application's (as the Document Manager evaluator
// asks).
enum class InterfaceTests { All, WithoutSldWorks };
ObjectTypeNames TypeNamesOf(const platform::automation::ObjectRef& object,
                            InterfaceTests tests = InterfaceTests::All);
// GetObjectName of `module`: its entry and exit lines and its error report under that module.
std::string ObjectNameLogged(std::string_view module, const platform::automation::Variant& Obj,
                             InterfaceTests tests);

// The specific document type ("PartDoc", "AssemblyDoc", "DrawingDoc") that a general document's
// GetType answers; "" for any other answer. Errors are raised.
std::string SpecificDocumentType(const platform::automation::Variant& document);

// The automation VarType of a member's result: a bare IUnknown reference is 13, an object with a
// default value member the VarType of that value, any other object (Nothing too) 9.
std::int32_t ResultVarType(const platform::automation::Variant& value);

// A segment (without surrounding blanks) cut into its name, its argument text and the position of
// the "|" of the next link, as SeparateParamsString cuts it, without log lines.
struct SegmentCut {
  std::string name;
  std::string params;
  std::int32_t pipePos = 0;
  bool validPipe = false;
};
SegmentCut CutSegment(const std::string& segment);

// The member lists of the call-string vocabulary.
enum class MemberKind { Method, ObjectProperty, ValueProperty };
struct CallStringType;
// The type of that name, compared without regard to case; null for none of the fourteen.
const CallStringType* FindCallStringType(std::string_view name);
std::string_view NameOf(const CallStringType& type);
// The kind of a member that the type lists, compared without regard to case.
std::optional<MemberKind> FindMember(const CallStringType& type, std::string_view member);

}  // namespace nrvsw::detail

// GetCallType: how a member named in a call string is invoked on an object, from the member list
// of the object's type and the one list it falls back on.
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "docmgr/DmScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

// These are single bits of an invoke kind, so a default that joins several of them can be narrowed
// by masking.
constexpr std::int32_t kMethod = 1;
constexpr std::int32_t kPropertyPut = 4;
constexpr std::int32_t kPropertyPutRef = 8;

// A method ignores the default. For a property, one of the two put bits is cleared: default 12 (4
// and 8) becomes 8 for an object property and 4 for a value property, while default 2 passes
// through unchanged. A default holding just the cleared bit gives 0, which the search in
// GetCallType treats like a member not found.
std::int32_t CallTypeOf(detail::MemberKind kind, std::int32_t defaultCallType) {
  switch (kind) {
    case detail::MemberKind::Method: return kMethod;
    case detail::MemberKind::ObjectProperty: return defaultCallType & ~kPropertyPut;
    case detail::MemberKind::ValueProperty: return defaultCallType & ~kPropertyPutRef;
  }
  return 0;
}

}  // namespace

std::string detail::SpecificDocumentType(const Variant& document) {
  const double type =
      platform::automation::CDbl(platform::automation::CallMethod(document.AsObject(), "GetType"));
  if (type == 1) return "PartDoc";
  if (type == 2) return "AssemblyDoc";
  if (type == 3) return "DrawingDoc";
  return "";
}

std::int32_t GetCallType(const Variant& CallObj, const std::string& CallProc,
                         std::int32_t DefaultCallType) {
  // Tested before the scope opens because the entry line already carries the flag; a value that is
  // no object reference ends here with 0 and no lines.
  bool nothing = false;
  try {
    nothing = detail::IsNothingObject(CallObj);
  } catch (...) {
    detail::ReportWithoutLines("GetCallType");
    return 0;
  }
  const std::string procLine = DmMessage().Text("CallProc", CallProc);
  DmScope scope(detail::kDocInfosModule, "GetCallType",
                DmMessage().Item(procLine).Flag("CallObjIsNothing", nothing));

  std::int32_t callType = 0;
  detail::ObjectTypeNames names;
  std::string callObjName2;
  std::string checkObjName;
  bool repeatedLoop = false;
  if (nothing) {
    callType = kMethod;
  } else {
    // If this fails, names stays empty, no list matches the empty type name and the loop ends
    // after one pass with call type 0.
    scope.Run([&] { names = detail::TypeNamesOf(CallObj.AsObject()); });
    bool searching = true;
    while (searching) {
      if (!callObjName2.empty()) {
        checkObjName = callObjName2;
        repeatedLoop = true;
      } else {
        checkObjName = names.typeName;
      }
      if (const detail::CallStringType* type = detail::FindCallStringType(checkObjName)) {
        if (auto kind = detail::FindMember(*type, CallProc))
          callType = CallTypeOf(*kind, DefaultCallType);
        const std::string_view listName = detail::NameOf(*type);
        // The specific document types and ModelDoc2 fall back on each other, so a member is found
        // whichever of the two names the object reports.
        if (listName == "PartDoc" || listName == "AssemblyDoc" || listName == "DrawingDoc") {
          callObjName2 = "ModelDoc2";
        } else if (listName == "ModelDoc2") {
          // A failing GetType ends the search with the call type reached so far.
          searching = scope.Run([&] {
            if (std::string specific = detail::SpecificDocumentType(CallObj); !specific.empty())
              callObjName2 = specific;
          });
        }
      }
      // At most two passes run. For a PartDoc object and a member listed only under ModelDoc2, the
      // first pass leaves 0 and sets the fallback name, the second finds the member, and
      // repeatedLoop stops the search from swinging back.
      searching = searching && !callObjName2.empty() && callType <= 0 && !repeatedLoop;
    }
  }

  scope.Exit(DmMessage()
                 .Number("CallType", callType)
                 .Item(procLine)
                 .Flag("CallObjIsNothing", nothing)
                 .Text("CallObjTypeName", names.typeInfoName)
                 .Text("CallObjName", names.typeName)
                 .Text("CallObjName2", callObjName2)
                 .Text("CheckObjName", checkObjName)
                 .Flag("RepeatedLoop", repeatedLoop));
  return callType;
}

}  // namespace nrvsw

// The type name of an object and the call type of a member on it, from the Document Manager
// evaluator's member table: one lookup under the type name, and a second under the type name it
// leads to when the first found nothing.
#include "callstring/mdlswDocInfos_detail.h"
#include "docmgr/DmScope.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"

namespace nrvsw::mdlswDocMgrDocInfos {

using platform::automation::Variant;

namespace {

constexpr const auto& kModule = detail::kDocMgrDocInfosModule;

// The lookups of one GetCallType, as its exit line shows them.
struct CallTypeSearch {
  std::int32_t callType = 0;
  detail::ObjectTypeNames names;
  std::string fallback;     // CallObjName2
  std::string lastChecked;  // CheckObjName
  bool secondPass = false;  // RepeatedLoop
};

// The first lookup under the object's type name, which also sets where the second leads.
void FirstPass(const Variant& callObj, const std::string& callProc, CallTypeSearch& search) {
  search.lastChecked = search.names.typeName;
  const detail::DmCallStringType* type = detail::FindDmCallStringType(search.lastChecked);
  if (type == nullptr) return;
  search.callType = detail::DmMemberCallType(*type, callProc);
  switch (detail::FallbackRuleOf(*type)) {
    case detail::DmFallbackRule::None: break;
    case detail::DmFallbackRule::Always: search.fallback = detail::FallbackNameOf(*type); break;
    case detail::DmFallbackRule::OnMiss:
      if (search.callType == 0) search.fallback = detail::FallbackNameOf(*type);
      break;
    case detail::DmFallbackRule::ByDocumentType:
      search.fallback = detail::SpecificDocumentType(callObj);
      break;
  }
}

void SecondPass(const std::string& callProc, CallTypeSearch& search) {
  search.secondPass = true;
  search.lastChecked = search.fallback;
  if (const detail::DmCallStringType* type = detail::FindDmCallStringType(search.fallback))
    search.callType = detail::DmMemberCallType(*type, callProc);
}

}  // namespace

std::string GetObjectName(const Variant& Object) {
  return detail::ObjectNameLogged(kModule, Object, detail::InterfaceTests::WithoutSldWorks);
}

std::int32_t GetCallType(const Variant& CallObj, const std::string& CallProc) {
  bool nothing = false;
  try {
    nothing = detail::IsNothingObject(CallObj);
  } catch (...) {
    detail::ReportWithoutLines("GetCallType", kModule);
    return 0;
  }
  const std::string procLine = DmMessage().Text("CallProc", CallProc);
  DmScope scope(std::string(kModule), "GetCallType",
                DmMessage().Item(procLine).Flag("CallObjIsNothing", nothing));
  CallTypeSearch search;
  if (nothing) {
    search.callType = detail::kDmMethod;
  } else {
    // An error ends the search with what it found so far.
    scope.Run([&] {
      search.names =
          detail::TypeNamesOf(CallObj.AsObject(), detail::InterfaceTests::WithoutSldWorks);
      FirstPass(CallObj, CallProc, search);
      if (search.callType == 0 && !search.fallback.empty()) SecondPass(CallProc, search);
    });
  }
  scope.Exit(DmMessage()
                 .Number("CallType", search.callType)
                 .Item(procLine)
                 .Flag("CallObjIsNothing", nothing)
                 .Text("CallObjTypeName", search.names.typeInfoName)
                 .Text("CallObjName", search.names.typeName)
                 .Text("CallObjName2", search.fallback)
                 .Text("CheckObjName", search.lastChecked)
                 .Flag("RepeatedLoop", search.secondPass));
  return search.callType;
}

}  // namespace nrvsw::mdlswDocMgrDocInfos

// SW_DocMgr_GetObjectValueByCallString: the call-string walk in this module's vocabulary: its
// own type names and member table, the later document generations as root names, members called
// without arguments, and its own format tail. Each member is called once: the call that finds the
// type of its result also gives its value.
#include "callstring/mdlswDocInfos_walk.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

bool IsLaterDocumentGeneration(const std::string& name) {
  return name == "SwDMDocument2" || name == "SwDMDocument3" || name == "SwDMDocument4" ||
         name == "SwDMDocument5";
}

// The heads of the CAD-side evaluator, and a document under any of its generations' names.
bool NamesCallObject(const std::string& head, const std::string& typeName) {
  if (IsLaterDocumentGeneration(head)) return typeName == "SwDMDocument";
  if (head == "SwDMDocument" && IsLaterDocumentGeneration(typeName)) return true;
  return detail::kDocInfosWalk.namesCallObject(head, typeName);
}

// A segment is the member's whole name; there are no arguments.
detail::MemberRead ReadMember(detail::WalkLevel& /*level*/, const Variant& callObj,
                              const std::string& name) {
  detail::MemberRead read;
  read.name = name;
  read.callType = mdlswDocMgrDocInfos::GetCallType(callObj, name);
  read.resultType =
      mdlswDocMgrDocInfos::GetReturnVarType(callObj, name, read.callType, &read.value);
  return read;
}

const detail::WalkVocabulary kDocMgrWalk{detail::kDocMgrDocInfosModule,
                                         &mdlswDocMgrDocInfos::GetObjectName, &NamesCallObject,
                                         &ReadMember, &mdlswDocMgrDocInfos::FormatValue};

}  // namespace

Variant SW_DocMgr_GetObjectValueByCallString(const Variant& CallObj, const std::string& CallString,
                                             const Variant& FormatFunc, std::int32_t Level,
                                             std::int32_t ImportObjectType,
                                             std::int32_t ImportOption,
                                             const std::string& ImportTargetName) {
  return detail::EvaluateCallString(kDocMgrWalk, "SW_DocMgr_GetObjectValueByCallString", CallObj,
                                    CallString, FormatFunc, Level, ImportObjectType, ImportOption,
                                    ImportTargetName);
}

}  // namespace nrvsw

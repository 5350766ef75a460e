/*
 * Links the application layer and the session in both directions. InstallSessionProcedures puts
 * session functions into the slots of TheAppSeams, so it has to run before those slots are called;
 * the two Cad functions pass calls on to gSldWorks4EDM.
 */
#include "session/SessionAppSeams.h"

#include "app/AppSeams.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvAppProcs.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::Variant;

void InstallSessionProcedures() {
  auto& neighbours = TheAppSeams();
  neighbours.ClearEnum = &ClearEnum;
  neighbours.AddToEnum = &AddToEnum;
  neighbours.RemoveFromEnum = &RemoveFromEnum;
  // The slot takes four arguments and QueryEnum eight, so a lambda fills in the rest: the lookup
  // goes by key, with the third argument passed as Missing.
  neighbours.QueryEnum = [](const std::string& EnumName, const std::string& Key, Variant& Entry,
                            std::int32_t index) {
    return QueryEnum(EnumName, Key, Variant::Missing(), Entry, enum_query::kByKey, 5, -1, index);
  };
  neighbours.GetDocTypeByExtension = &GetDocTypeByExtension;
  neighbours.GetExtensionByDocType = &GetExtensionByDocType;
  neighbours.GetDocTypeFlag = &GetDocTypeFlag;
  neighbours.GetSelectViewByDocType = &GetSelectViewByDocType;
}

std::int32_t CadCallBackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                              std::string& Args) {
  // Tested before use, so that a missing session object raises an automation error instead of
  // dereferencing null.
  if (!gSldWorks4EDM) {
    platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  }
  return gSldWorks4EDM->CallBackAddIn(AddInDLL, CallbackFnName, Args);
}

std::int32_t CadCallFunc(const std::string& FuncName, Variant& FuncArgs) {
  if (!gSldWorks4EDM) {
    platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  }
  // Only the name and the arguments come from the caller; the other six values are fixed here.
  return gSldWorks4EDM->CallFunc(FuncName, FuncArgs, nullptr, NrvEngDoc, false, "", "", 0);
}

}  // namespace nrvsw

// The session object's named-function members that both libraries share:
// placement, the session test and the blocked store, each handed to the
// function door.
#include "session/clsSldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using Long = clsISldWorks4EDM::Long;

bool clsSldWorks4EDM::NeedsSwSession(const std::string& FnName) {
  return SW_NeedsSwSession(FnName);
}
bool clsSldWorks4EDM::IsAddInFunc(const std::string& FnName, bool& UnSupported) {
  return SW_IsAddInFunc(FnName, UnSupported);
}
Long clsSldWorks4EDM::StoreFunc(const std::string& FnName, const Variant& FnArgs,
                                const ObjectRef& swDoc, Long EDM_Context, bool EDM_IsInContext,
                                const std::string& EDM_ContextFile,
                                const std::string& EDM_ContextKEY, Long EDM_ReturnType) {
  return SW_StoreFunc(FnName, FnArgs, swDoc, EDM_Context, EDM_IsInContext, EDM_ContextFile,
                      EDM_ContextKEY, EDM_ReturnType);
}
void clsSldWorks4EDM::ExecStoredFuncs() { SW_ExecStoredFuncs(); }

}  // namespace nrvsw

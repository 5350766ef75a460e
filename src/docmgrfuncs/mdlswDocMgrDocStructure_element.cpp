// Whether a component of an assembly configuration belongs in its structure, by Norvane's
// suppression and visibility conditions.
#include "docmgrfuncs/mdlswDocMgrDocStructure.h"
#include "foundation/ProcScope.h"

namespace nrvsw {

// Decides whether a component counts as part of a structure by testing two independent conditions,
// not suppressed and not hidden, both of which must hold. A mask of 0 switches its condition off.
// The inputs and partial results are collected in locals outside the try block, so they can be
// logged on every path before the answer is returned.
bool SW_DocMgr_IsStructureElement(const std::shared_ptr<ISwDMComponent>& Component,
                                  std::int32_t SuppressionCheckMask,
                                  std::int32_t VisibilityCheckMask) {
  ProcScope scope("mdlswDocMgrDocStructure", "SW_DocMgr_IsStructureElement");
  bool isElement = false;
  std::string name, config;
  bool isSuppressed = false, isHidden = false;
  // The masks are compared with 0 only, so 1 and 4 have the same effect.
  const bool noneSuppression = SuppressionCheckMask == 0;
  const bool noneVisibility = VisibilityCheckMask == 0;
  bool matchedSuppression = false, matchedVisibility = false;
  try {
    if (Component) {
      name = Component->Name();
      config = Component->ConfigurationName();
      // Each state is asked only when its condition is set.
      if (!noneSuppression) isSuppressed = Component->IsSuppressed();
      matchedSuppression = noneSuppression || !isSuppressed;
      if (!noneVisibility) isHidden = Component->IsHidden();
      matchedVisibility = noneVisibility || !isHidden;
      // Set last, so a missing component or an error in any query above leaves the answer false.
      // With masks 1 and 0, a hidden but unsuppressed component gives true.
      isElement = matchedSuppression && matchedVisibility;
    }
  } catch (...) {
    scope.ReportError();
  }
  // A logged false for suppressed or hidden can also mean that the state was never asked.
  const NameValues lines = {{"ChildName", name},
                            {"ChildConfig", config},
                            {"IsStructureElement", isElement},
                            {"ChildIsSuppressed", isSuppressed},
                            {"ChildIsHidden", isHidden},
                            {"SuppressionCheckMask", SuppressionCheckMask},
                            {"VisibilityCheckMask", VisibilityCheckMask},
                            {"NoneSuppressionCondition", noneSuppression},
                            {"MatchedSuppressionCondition", matchedSuppression},
                            {"NoneVisibilityCondition", noneVisibility},
                            {"MatchedVisibilityCondition", matchedVisibility}};
  for (const auto& [key, value] : lines) scope.Var(key, value);
  return isElement;
}

}  // namespace nrvsw

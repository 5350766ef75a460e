// One structure list to Norvane, and the structure-element test of a child component.
#include "nrv/NRV4CAD3D.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswEnums.h"
#include "structure/mdlswDocStructure_export.h"
#include "structure/mdlswTraversals_seams.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlswDocStructure";

// A state passes a non-zero mask when it is not 0 and has no bit outside the mask.
bool WithinMask(std::int32_t state, std::int32_t mask) {
  // With mask 6, state 2 passes (2 & 6 = 2), while state 3 fails (3 & 6 = 2, not 3) because bit 1
  // lies outside. State 0 needs its own test, as 0 & mask always equals 0.
  return state != 0 && (state & mask) == state;
}

}  // namespace

bool SW_ExportSingleStructure(Variant& DocStructure) {
  ProcScope scope(kModule, "SW_ExportSingleStructure");
  bool result = false;
  try {
    result = Existing(gNRV4CAD3D).ImportStructure(DocStructure);
    // Runs only after Norvane accepted the list, so a refused structure is not recorded as known.
    if (result) AddToEnum("KnownDocStructures", enum_item::kDocStructure, DocStructure, true, 0);
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Success", result);
  return result;
}

// Each state is read from the component only when its mask is not 0, then tested with WithinMask.
// A null child is no structure element, whatever the masks.
bool SW_IsStructureElement(const ObjectRef& Child, std::int32_t SuppressionCheckMask,
                           std::int32_t VisibilityCheckMask) {
  ProcScope scope(kModule, "SW_IsStructureElement",
                  {{"SuppressionCheckMask", SuppressionCheckMask},
                   {"VisibilityCheckMask", VisibilityCheckMask}});
  bool result = false;
  std::string childName, childConfig;
  // These stay 0 in the trace when their mask is 0, which then means not read rather than a state
  // of the component.
  std::int32_t suppression = 0, visibility = 0;
  bool noneSuppression = false, matchedSuppression = false;
  bool noneVisibility = false, matchedVisibility = false;
  try {
    if (Child) {
      childName = CStr(GetProperty(Child, "Name2"));
      childConfig = CStr(GetProperty(Child, "ReferencedConfiguration"));
      noneSuppression = SuppressionCheckMask == 0;
      if (!noneSuppression) {
        suppression = CLng(CallMethod(Child, "GetSuppression"));
        matchedSuppression = WithinMask(suppression, SuppressionCheckMask);
      }
      noneVisibility = VisibilityCheckMask == 0;
      if (!noneVisibility) {
        visibility = CLng(GetProperty(Child, "Visible"));
        matchedVisibility = WithinMask(visibility, VisibilityCheckMask);
      }
      // With masks 6 and 0, a component of suppression 2 passes: the first test matches and the
      // second is waived. With suppression 1 it fails, whatever its visibility.
      result = (noneSuppression || matchedSuppression) && (noneVisibility || matchedVisibility);
    }
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  // Written after the try block, so a failed call is traced too, with the values read up to the
  // error.
  scope.Var("ChildName", childName);
  scope.Var("ChildConfig", childConfig);
  scope.Var("IsStructureElement", result);
  scope.Var("ChildSuppression", suppression);
  scope.Var("ChildVisibility", visibility);
  scope.Var("SuppressionCheckMask", SuppressionCheckMask);
  scope.Var("VisibilityCheckMask", VisibilityCheckMask);
  // These four tell in the trace whether a test was waived by a zero mask or met by the state.
  scope.Var("NoneSuppressionCondition", noneSuppression);
  scope.Var("MatchedSuppressionCondition", matchedSuppression);
  scope.Var("NoneVisibilityCondition", noneVisibility);
  scope.Var("MatchedVisibilityCondition", matchedVisibility);
  return result;
}

// Callers that go through these slots reach the routines only after this has run. The
// single-structure export belongs to the traversal's slots, the other two to the session's.
void InstallDocStructureExport() {
  SessionFunctionSeams& session = TheSessionFunctionSeams();
  session.SW_DocStructureToNorvane = SW_DocStructureToNorvane;
  session.SW_IsStructureElement = SW_IsStructureElement;
  TheTraversalSeams().SW_ExportSingleStructure = SW_ExportSingleStructure;
}

}  // namespace nrvsw

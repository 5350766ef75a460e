// The insertion itself, by the target's type: the base part of a part, components of an assembly,
// views of a drawing; then the configuration and the rebuild that they need.
#include "app/clsApp.h"
#include "docops/mdlswDocMainFuncs_inserting.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswSession.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;

namespace {

constexpr double kCurrentCallsRevision = 10.0;

bool CurrentRevision() {
  return SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()) >= kCurrentCallsRevision;
}

// A creation call's answer as a truth value: an object succeeds unless it is Nothing.
bool Succeeded(const Variant& answer) {
  if (answer.IsObject()) return !answer.IsNothing();
  return CBool(answer);
}

// x, y and z become the point's values when it has three.
void TakePoint(DocInsertion& run, const Variant& point) {
  if (LastIndexOf(point) < 2) return;
  const auto& values = point.AsArray();
  run.x = CDbl(values.At(0));
  run.y = CDbl(values.At(1));
  run.z = CDbl(values.At(2));
}

// Shows ConfigName in a new component or view that shows another configuration.
void ApplyConfiguration(DocInsertion& run, const ObjectRef& shown) {
  if (run.ConfigName.empty()) return;
  if (CStr(GetProperty(shown, "ReferencedConfiguration")) == run.ConfigName) return;
  SetProperty(shown, "ReferencedConfiguration", run.ConfigName);
  run.rebuild = true;
}

void RebuildWhenNeeded(DocInsertion& run) {
  if (!run.rebuild) return;
  // Only the call of the current revisions reports; its answer is not needed here.
  CallMethod(run.target, CurrentRevision() ? "EditRebuild3" : "EditRebuild");
}

void IntoPart(DocInsertion& run) {
  if (CurrentRevision())
    run.InsertSuccess = CBool(CallMethod(run.target, "InsertBasePart", run.InsertDocFullName));
}

bool IntoAssembly(DocInsertion& run) {
  ObjectRef component;
  const auto& points = run.points.AsArray();
  for (std::int32_t i = points.LBound(1); i <= points.UBound(1); ++i) {
    TakePoint(run, points.At(i));
    const Variant added =
        CallMethod(run.target, "AddComponent2", run.InsertDocFullName, run.x, run.y, run.z);
    if (!added.IsObject() || added.IsNothing()) {
      WarnInsertion(373, 371);
      return false;
    }
    component = added.AsObject();
    run.InsertSuccess = true;
    ApplyConfiguration(run, component);
  }
  if (!run.InsertSuccess) return true;
  RebuildWhenNeeded(run);
  if (!run.targetKey.empty() &&
      Existing(gNRV4CAD3D).AutomaticBrowserNameUpdate("", "", -1, run.targetKey) == 1) {
    Existing(gSldWorks4EDM).UpdateComponentNames(run.target);
  }
  if (run.InsertNewDoc && run.docType == 1) {
    EditInsertedComponent(run.target, GetFileName(run.targetPath),
                          CStr(GetProperty(component, "Name2")), 1, run.x, run.y, run.z, true,
                          false, true);
  }
  return true;
}

bool IntoDrawing(DocInsertion& run) {
  std::string viewName;
  bool firstAngle = false;
  const Variant firstPoint = run.points.AsArray().At(run.points.AsArray().LBound(1));
  if (run.NamedView) {
    if (!SelectNamedView(run.doc, viewName)) return false;
    TakePoint(run, firstPoint);
  } else {
    firstAngle = IsFirstAngleProjection(run.target);
  }
  Variant created;
  if (run.NamedView) {
    created = CallMethod(run.target, "CreateDrawViewFromModelView", run.InsertDocFullName, viewName,
                         run.x, run.y, run.z);
  } else {
    created = CallMethod(run.target, firstAngle ? "Create1stAngleViews2" : "Create3rdAngleViews2",
                         run.InsertDocFullName);
  }
  run.InsertSuccess = Succeeded(created);
  if (!run.InsertSuccess) {
    WarnInsertion(run.NamedView ? 372 : 376, 371);
    return true;
  }
  if (!run.ConfigName.empty()) {
    ObjectRef view;
    while ((view = GetInsertedModelViewFromCurrentDrawingSheet(run.target, run.InsertDocFullName,
                                                               firstPoint, view, run.NamedView)))
      ApplyConfiguration(run, view);
  }
  RebuildWhenNeeded(run);
  return true;
}

}  // namespace

bool InsertIntoTarget(DocInsertion& run) {
  switch (run.targetType) {
    case 1: IntoPart(run); return true;
    case 2: return IntoAssembly(run);
    default: return IntoDrawing(run);
  }
}

}  // namespace nrvsw::detail

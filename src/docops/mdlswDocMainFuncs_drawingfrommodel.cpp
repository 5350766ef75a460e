// SW_NewDrawingFromModel and SW_OpenDrawingFromModel: a model's new drawing made here from
// Norvane's copy of the model's data sheet, or Norvane asked to open the model's drawing; each
// runs in the library that its function belongs to and otherwise hands the model over.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_drawings.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr auto kNewProc = "SW_NewDrawingFromModel";
// The name without the SW_ prefix is the key for both the run-here decision and the forwarded
// call, so the two must use the same constant.
constexpr auto kNewFnName = "NewDrawingFromModel";
constexpr auto kOpenProc = "SW_OpenDrawingFromModel";
constexpr auto kOpenFnName = "OpenDrawingFromModel";
constexpr std::int32_t kDrawing = 3;

// One call of SW_NewDrawingFromModel: what it made so far, also when an error ends it.
struct NewDrawingRun {
  // The model part holds references to the caller's two name strings, so a run must not outlive
  // the call that made it. The record key is a copy: a key found on the way is logged but does not
  // reach the caller.
  explicit NewDrawingRun(detail::DrawingModel model) : m(model), record(model.Silent) {}
  detail::DrawingModel m;
  detail::DrawingRecord record;
  ObjectRef drawing;
  bool NewSuccess = false;
  bool InsertSuccess = false;
};

// The other library leaves its new drawing active: the result is the document that became
// active during the call.
ObjectRef ActiveDocument(clsISldWorks4EDM& session) {
  // The session's active document is set anew before it is read, because the forwarded call may
  // have changed it since the last look.
  session.SetActiveDoc();
  return session.ActiveDocument();
}

// Compares the active document before and after the forwarded call. If it is the same one, no new
// drawing became active and r.drawing stays Nothing. NewSuccess and InsertSuccess are not touched
// here; they describe a drawing made in this library.
void ForwardNew(NewDrawingRun& r) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  const ObjectRef before = ActiveDocument(session);
  Variant FnArgs = detail::ForwardedModelArgs(r.m);
  session.CallFunc(kNewFnName, FnArgs, r.drawing, NrvEngDoc, false, "", "", 0);
  const ObjectRef after = ActiveDocument(session);
  if (after != before) r.drawing = after;
}

// Works in three steps that each need the one before: the Norvane record gives the drawing its
// file name, the document is created under that name, and the model is inserted into it. A failed
// step ends the run and leaves the results so far in r.
void MakeDrawing(const ObjectRef& Model, NewDrawingRun& r) {
  // An empty r.m.ORXKEY is filled in by this call, which is why the exit lines can show a key that
  // the caller did not give.
  detail::CopyModelDataSheet(r.m.FullName, r.m.Config, r.m.ORXKEY, r.m.IsLibraryPart, r.record);
  if (r.record.FullFileName.empty()) return;
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  r.drawing = session.NewDoc2(r.record.FullFileName, kDrawing, true, "", 0, "", 0, 0, 0);
  r.NewSuccess = r.drawing != nullptr;
  if (!r.NewSuccess) return;
  // The new drawing is handed over as the target, so the insertion does not depend on which
  // document is active. When it fails, the drawing is still returned, with NewSuccess true and
  // InsertSuccess false.
  r.InsertSuccess =
      session.InsertDoc(r.m.FullName, r.m.Config, Model, r.drawing, true, false, false, true);
}

// The model's key and the two flags as SW_OpenDrawingFromModel logs them on entry and exit.
NameValues OpenLines(const detail::DrawingModel& m) {
  return {{"ModelFullName", detail::QuotedName(m.FullName)},
          {"ModelConfig", detail::QuotedName(m.Config)},
          {"ModelORXKEY", detail::QuotedName(m.ORXKEY)},
          {"IsLibraryPart", m.IsLibraryPart},
          {"Silent", m.Silent}};
}

}  // namespace

ObjectRef SW_NewDrawingFromModel(const ObjectRef& Model, std::string& ModelFullName,
                                 std::string& ModelConfig, const std::string& ModelORXKEY,
                                 bool IsLibraryPart, bool Silent) {
  ProcScope scope(detail::kDocMainFuncsModule, kNewProc,
                  {{"ModelFullName", detail::QuotedName(ModelFullName)}, {"Silent", Silent}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  NewDrawingRun r({ModelFullName, ModelConfig, ModelORXKEY, IsLibraryPart, Silent});
  try {
    // Without a document or a file name nothing is made; the exit lines are still written and the
    // answer is Nothing.
    if (detail::CompleteModel(Model, r.m)) {
      if (RunsInOtherLibrary(kNewFnName)) {
        ForwardNew(r);
      } else {
        MakeDrawing(Model, r);
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("ModelFullName", detail::QuotedName(r.m.FullName));
  scope.Var("DrawingFullName", detail::QuotedName(r.record.FullFileName));
  scope.Var("ModelORXKEY", r.m.ORXKEY);
  scope.Var("DrawingORXKEY", r.record.DrawingORXKEY);
  scope.Var("NrvFileType", detail::QuotedName(r.record.NrvFileType));
  scope.Var("NrvWndStyle", r.record.NrvWndStyle);
  scope.Var("Silent", Silent);
  scope.Var("NewSuccess", r.NewSuccess);
  scope.Var("InsertSuccess", r.InsertSuccess);
  return r.drawing;
}

ObjectRef SW_OpenDrawingFromModel(const ObjectRef& Model, std::string& ModelFullName,
                                  std::string& ModelConfig, const std::string& ModelORXKEY,
                                  bool IsLibraryPart, bool Silent) {
  // Built ahead of the scope, because the entry lines are taken from it.
  detail::DrawingModel m{ModelFullName, ModelConfig, ModelORXKEY, IsLibraryPart, Silent};
  ProcScope scope(detail::kDocMainFuncsModule, kOpenProc, OpenLines(m), ScopeLines::EntryAndExit,
                  AppLogChannel(), ValueQuotes::Bare);
  std::string extension;
  bool OpenSuccess = false;
  try {
    if (detail::CompleteModel(Model, m)) {
      if (RunsInOtherLibrary(kOpenFnName)) {
        Variant FnArgs = detail::ForwardedModelArgs(m);
        // The answer of the forwarded call is not used, and OpenSuccess stays false on this path;
        // it speaks for the branch below.
        Existing(gSldWorks4EDM).CallFunc(kOpenFnName, FnArgs, nullptr, NrvEngDoc, false, "", "", 0);
      } else {
        extension = detail::DrawingExtension();
        Seam(TheNrvRecordFuncs().NrvOpenDocParent, "NrvOpenDocParent")(
            m.FullName, m.Config, m.ORXKEY, m.IsLibraryPart, extension, "");
        // Reached when Norvane's call returned without raising an error; the call's own result is
        // not looked at.
        OpenSuccess = true;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  // m refers to the caller's strings, so building the lines a second time shows the names that
  // CompleteModel filled in.
  for (const auto& [name, value] : OpenLines(m)) scope.Var(name, value);
  scope.Var("DrawingExtension", detail::QuotedName(extension));
  scope.Var("OpenSuccess", OpenSuccess);
  // Norvane opens the drawing itself, so there is no document to hand back on either path.
  return nullptr;
}

}  // namespace nrvsw

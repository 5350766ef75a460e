// The drawing step of the traversal: the drawing beside a model that the save handled.
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kDrawingType = 3;

// The model's drawing: its folder, its base name and the drawing extension; empty when the model
// is no part or assembly or has no base name.
std::string DrawingBeside(const std::string& ModelFullName) {
  const Variant model = detail::AllFileNameParts(ModelFullName, true);
  const std::int32_t modelType = GetDocTypeByExtension(detail::PartOf(model, 4));
  if (modelType != 1 && modelType != 2) return {};
  const std::string base = detail::PartOf(model, 3);
  if (base.empty()) return {};
  return detail::PartOf(model, 1) + base + "." + GetExtensionByDocType(kDrawingType, false);
}

}  // namespace

bool TraverseModelsDrawing(const std::string& ModelFullName, const TraverseLevel& step,
                           TraverseWalk& walk) {
  const NameValues flags =
      detail::StepFlagValues(TraversePurposeFlags::Of(walk.TraversePurpose), step,
                             {"SaveAs", "ExportStructure", "UpDateFeatureNames"});
  NameValues entry = {{"ModelFullName", ModelFullName}};
  const NameValues rest = detail::StepEntryValues(flags, walk);
  entry.insert(entry.end(), rest.begin(), rest.end());
  ProcScope scope(detail::kTraversalsModule, "TraverseModelsDrawing", entry);

  bool result = false;
  std::string drawingFullName;
  std::string drawingSavedAs;
  std::int32_t drawingLoadMode = 0;
  try {
    if (gSwApp && !ModelFullName.empty()) drawingFullName = DrawingBeside(ModelFullName);
    if (!drawingFullName.empty() && FileExists(drawingFullName)) {
      Variant parts = detail::AllFileNameParts(drawingFullName, true);
      // Identify-only opens no drawing that is not open.
      drawingLoadMode = (walk.SaveAsMode & kSaveAsIdentifyOnly) ? 10 : 2;
      ObjectRef drawing;
      TraverseLevel drawingStep{1, false, false, ""};
      {
        // A drawing that the walk opened is closed again, under its new name after a save,
        // also when the walk ends in an error.
        const CleanUpOnExit close(CleanUpError::IntoErr, [&drawing, &drawingStep, &parts] {
          if (!drawing || drawingStep.DocWasOpen) return;
          const std::string name = detail::PartOf(parts, 0);
          drawing = nullptr;
          if (!name.empty()) Existing(gSldWorks4EDM).QuitDoc(name);
        });
        // The drawing is walked as a start document of its own.
        ValueInScope stopLevel(walk.TraverseStopLevel, 1);
        ValueInScope options(walk.TraverseOptions, walk.TraverseOptions & ~kTraverseWithDrawings);
        ValueInScope loadMode(walk.ComponentLoadMode, drawingLoadMode);
        ValueInScope rename(walk.AutoCompNameUpDate, false);
        ValueInScope compFile(walk.CompFileName, std::string());
        ValueInScope topDoc(walk.TopDocName, std::string());
        Variant key;
        bool libraryPart = false;
        result = TraverseDocument(drawing, parts, key, Variant::Missing(), libraryPart, "",
                                  drawingStep, walk, "");
        drawingSavedAs = detail::PartOf(parts, 0);
      }
    }
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Return", result);
  scope.Var("DrawingFullName", drawingFullName);
  scope.Var("DrawingSavedAsFullName", drawingSavedAs);
  for (const auto& [name, value] : flags) scope.Var(name, value);
  scope.Var("DrawingLoadMode", drawingLoadMode);
  detail::AddFoundFlags(scope, walk);
  return result;
}

}  // namespace nrvsw

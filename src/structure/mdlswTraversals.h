#pragma once
// The traversal: a document and everything it references, walked depth first for one purpose
// (saving into Norvane, structure export, component names, feature names after a save, external
// references). Four steps call each other: the assembly entry, the component step, the document
// step (parts and drawings) and the drawing step (the drawing beside a saved model).
#include <cstdint>
#include <string>
#include <vector>

#include "components/swComponentInfo.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The purpose codes (TraversePurpose); any other code only walks.
inline constexpr std::int32_t kTraverseSaveAs = 0;
inline constexpr std::int32_t kTraverseExportStructure = 1;
inline constexpr std::int32_t kTraverseCompNamesUpDate = 2;
inline constexpr std::int32_t kTraverseUpDateFeatureNames = 4;
inline constexpr std::int32_t kTraverseRectifyRefs = 8;

// TraverseOptions: after a model was saved, also walk its drawing.
inline constexpr std::int32_t kTraverseWithDrawings = 1;

// SaveAsMode bits.
inline constexpr std::int32_t kSaveAsIdentifyOnly = 1;
inline constexpr std::int32_t kSaveAsCopyKnown = 2;      // without kSaveAsImportUnknown
inline constexpr std::int32_t kSaveAsImportUnknown = 4;  // without kSaveAsCopyKnown; both: any
inline constexpr std::int32_t kSaveAsExternalRefs = 8;   // read by the document step only

// ComponentLoadMode bits, for lightweight and suppressed components.
inline constexpr std::int32_t kLoadResolveAlways = 1;
inline constexpr std::int32_t kLoadNoResolvePreference = 2;
inline constexpr std::int32_t kLoadResolvePreferred = 4;
inline constexpr std::int32_t kLoadNever = 8;
inline constexpr std::int32_t kLoadNeverToo = 16;
inline constexpr std::int32_t kLoadSkipSuppressed = 32;

// What one walk carries unchanged from step to step, and the flags and lists that every step of
// it writes for the caller. Records do not live in variants: the lists are typed.
struct TraverseWalk {
  std::int32_t TraverseStopLevel = 2147483647;
  std::int32_t TraversePurpose = -1;
  std::int32_t TraverseOptions = 0;
  std::int32_t IdentifyByFileSaveDateMode = 0;
  std::int32_t SaveAsMode = 0;
  std::int32_t ComponentLoadMode = 0;
  bool AutoCompNameUpDate = false;
  std::string CompFileName;  // CompNamesUpDate: only components of this file; empty = all
  std::string TopDocName;

  bool AnyReferencedNotOpen = false;
  bool AnyLightweightCompFound = false;
  bool AnySuppressedCompFound = false;
  bool AnyDocSavedAs = false;
  // Set False at the first unknown document when it holds True; Missing, Null, Empty stay.
  platform::automation::Variant AllDocsKnown = platform::automation::Variant::Missing();
  // SaveAs: the full file names of unknown documents.
  std::vector<std::string> UnknownDocs;
  // RectifyRefs: the reference records of the documents referenced by parts and drawings.
  swComponentInfos UnknownRefs;
  // SaveAs: the components whose documents Norvane does not know; RectifyRefs: reference records.
  swComponentInfos CompInfos;
};

// What differs from step to step of one walk.
struct TraverseLevel {
  std::int32_t Level = 1;
  bool TraverseDown = true;
  bool DocWasOpen = false;    // out: the step's document was open before the walk touched it
  std::string ParentDocName;  // the document that references the step's document
};

// The purpose flags and mode switches that every step takes from the walk.
struct TraversePurposeFlags {
  bool SaveAs = false;
  bool ExportStructure = false;
  bool CompNamesUpDate = false;
  bool UpDateFeatureNames = false;
  bool RectifyRefs = false;
  static TraversePurposeFlags Of(std::int32_t TraversePurpose);
};

// The assembly entry: finds the assembly (open under FullFileName when no Document is given),
// shows the configuration to walk, runs the component step at its root component (Norvane main
// version 5 only) and shows the former configuration again.
bool TraverseAssembly(platform::automation::ObjectRef& Document, std::string& FullFileName,
                      platform::automation::Variant& DocORXKEY,
                      const platform::automation::Variant& DocIsKnown, bool& IsLibraryPart,
                      platform::automation::ObjectRef& Configuration, std::string& TraverseConfig,
                      TraverseLevel& step, TraverseWalk& walk);

// The step for one assembly component: its own document's known check, its children (loaded by
// the load rules, each distinct child once, descended into), the purpose work for each child and
// then for its own document. FileNameParts Missing: built from the component's file name.
bool TraverseComponent(const platform::automation::ObjectRef& Component,
                       platform::automation::ObjectRef& Document,
                       platform::automation::Variant& FileNameParts,
                       platform::automation::Variant& DocORXKEY,
                       const platform::automation::Variant& DocIsKnown, bool& IsLibraryPart,
                       const std::string& ParentConfig, TraverseLevel& step, TraverseWalk& walk,
                       const platform::automation::ObjectRef& TopLevelAssy,
                       const std::string& TopLevelAssyRefdConfig);

// The step for a part or a drawing and the documents it references.
bool TraverseDocument(platform::automation::ObjectRef& Document,
                      platform::automation::Variant& FileNameParts,
                      platform::automation::Variant& DocORXKEY,
                      const platform::automation::Variant& DocIsKnown, bool& IsLibraryPart,
                      const std::string& ParentConfig, TraverseLevel& step, TraverseWalk& walk,
                      const std::string& CompName);

// The drawing that bears the model's name in the model's folder, walked by the document step as
// a walk of its own (level 1, no descent, its own drawing not looked for) and closed again when
// the walk opened it. False when there is no such drawing.
bool TraverseModelsDrawing(const std::string& ModelFullName, const TraverseLevel& step,
                           TraverseWalk& walk);

// Component state tests: 0 suppressed; 1 and 4 lightweight.
bool SW_IsSuppressed(std::int32_t SuppressionState);
bool SW_IsLightweight(std::int32_t SuppressionState);

}  // namespace nrvsw

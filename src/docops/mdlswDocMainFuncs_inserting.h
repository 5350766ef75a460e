#pragma once
// The private procedures of mdlswDocMainFuncs that inserting documents uses: where inserted
// documents are placed, editing an inserted part in the context of its assembly, and the drawing
// helpers (the model-view choice, the sheet's projection, the views just inserted).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The insertion points (a zero-based list of x, y, z lists) for a target of DocType 1 to 3: one
// per selected item of a part or assembly (its selection point, or a selected component's
// origin), the drawing's own insertion point, default points (0, 0, 0) where nothing better is
// known. Writes a note to the log when it falls back to default points, unless
// UseAlwaysDefaultInsertionPoint. Empty for other types and after an error.
platform::automation::Variant GetInsertionPointsByAll(
    const platform::automation::ObjectRef& TargetDoc, std::int32_t DocType,
    bool UseAlwaysDefaultInsertionPoint);

// Selects the component just added to the assembly (a part by ComponentName "@" the assembly's
// base name, an assembly by AssemblyName) and opens a part for editing in the context of the
// assembly; the selection is cleared afterwards.
void EditInsertedComponent(const platform::automation::ObjectRef& Assembly,
                           const std::string& AssemblyName, const std::string& ComponentName,
                           std::int32_t InsertDocType, double x, double y, double z,
                           bool EditSilent, bool AllowEditReadOnlyParts, bool UpdateEditRebuild);

// Lets the user choose one of the model's named views; false when it has none or the choice was
// cancelled.
bool SelectNamedView(const platform::automation::ObjectRef& ModelDoc, std::string& ViewName);
// Whether the drawing's current sheet uses first-angle projection; false (with a message) when
// that cannot be read.
bool IsFirstAngleProjection(const platform::automation::ObjectRef& Drawing);
// The view after PreviousView (the first view when it is Nothing) on the drawing's current sheet
// that shows ModelFullName as an inserted named view at InsertionPoint (NamedView) or as a
// standard or projected view; Nothing when none follows.
platform::automation::ObjectRef GetInsertedModelViewFromCurrentDrawingSheet(
    const platform::automation::ObjectRef& Drawing, const std::string& ModelFullName,
    const platform::automation::Variant& InsertionPoint,
    const platform::automation::ObjectRef& PreviousView, bool NamedView);

}  // namespace nrvsw::detail

namespace nrvsw::detail {

inline constexpr auto kInsertDocProc = "SW_InsertDoc";

// One run of SW_InsertDoc: its arguments and what it learns on the way.
struct DocInsertion {
  // --- the arguments
  std::string InsertDocFullName;
  std::string ConfigName;
  bool NamedView = false;
  bool SelectConfig = false;
  bool InsertNewDoc = false;
  bool UseAlwaysDefaultInsertionPoint = false;

  // --- the target
  platform::automation::ObjectRef target;
  std::int32_t targetType = 0;
  std::string targetPath;
  std::string targetKey;

  // --- the document to insert
  platform::automation::ObjectRef doc;
  std::int32_t docType = 0;
  bool WasOpenBefore = false;
  bool WasVisibleBefore = false;
  bool madeByRun = false;  // created or opened by this run: the exit step closes it

  // --- the insertion
  platform::automation::Variant points;
  bool InsertSuccess = false;
  double x = 0, y = 0, z = 0;
  bool rebuild = false;
};

// The last index of a list; -1 for a value that is no list with elements.
inline std::int32_t LastIndexOf(const platform::automation::Variant& values) {
  return values.IsArray() && values.AsArray().IsDimensioned() ? values.AsArray().UBound(1) : -1;
}

// A warning of SW_InsertDoc: text `text` of the text table under title `title`.
void WarnInsertion(std::int32_t text, std::int32_t title);

// Inserts by the target's type (part, assembly or drawing); false when the run ends there.
bool InsertIntoTarget(DocInsertion& run);

}  // namespace nrvsw::detail

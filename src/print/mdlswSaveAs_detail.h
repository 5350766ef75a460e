#pragma once
// What the saving procedures of mdlswSaveAs share: the module name and the outcome of a run of
// saves, collected over every save made.
#include <cstdint>
#include <string>

#include "dialogs/mdlswSaveAs_module.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr auto kSaveAsAnyProc = "SW_SaveAsAny";

struct SaveRun {
  std::int32_t version = 0;
  std::int32_t options = 0;
  int saves = 0;
  bool allSaved = true;
  std::int32_t errors = 0;    // the error bits of all saves, combined
  std::int32_t warnings = 0;  // the warning bits of all saves, combined
  std::string lastTarget;
  std::string lastFailedTarget;

  bool Success() const { return saves > 0 && allSaved; }
  // The target the reports name: the last that failed, else the last saved.
  const std::string& ReportedTarget() const {
    return lastFailedTarget.empty() ? lastTarget : lastFailedTarget;
  }
};

// Saves the document into `target`: its folders first, the session's current save-as file, then
// the CAD save-as; the outcome goes into `run`.
void SaveDocAs(const platform::automation::ObjectRef& doc, const std::string& target, SaveRun& run);

// Saves a drawing whole (empty `SheetName`) or the sheets the pattern selects; the current sheet
// and user preference 21 are back as they were on every way out.
void SaveDrawing(const platform::automation::ObjectRef& drawing, const std::string& SaveAsFileName,
                 const std::string& SheetName, SaveRun& run);

// Hands the call to the other library through Norvane; true when Norvane answers other than 0.
bool HandOverSaveAsAny(const platform::automation::ObjectRef& doc,
                       const std::string& DocToSaveAsName, const std::string& SaveAsFileName,
                       std::int32_t SaveAsVersion, std::int32_t SaveAsOptions,
                       const std::string& SheetName);

}  // namespace nrvsw::detail

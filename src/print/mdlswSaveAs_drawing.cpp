// A drawing saved whole or sheet by sheet. The current sheet and user preference 21 belong to the
// user's session of the CAD system: they are changed only for the run and put back on every way
// out, an error included.
#include <vector>

#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswSaveAs_saveasany.h"
#include "print/mdlswSaveAs_detail.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kSheetPreference = 21;

std::string CurrentSheetName(const ObjectRef& drawing) {
  const Variant sheet = CallMethod(drawing, "GetCurrentSheet");
  if (!sheet.IsObject() || sheet.IsNothing()) return {};
  return CStr(CallMethod(sheet.AsObject(), "GetName"));
}

std::vector<std::string> SheetNames(const ObjectRef& drawing) {
  std::vector<std::string> names;
  const Variant list = CallMethod(drawing, "GetSheetNames");
  if (!list.IsArray()) return names;
  const auto& array = list.AsArray();
  for (auto i = array.LBound(); i <= array.UBound(); ++i) names.push_back(CStr(array.At(i)));
  return names;
}

// Switches the preference off for the run when it is on, and on again at the end.
class SheetPreferenceOff {
 public:
  explicit SheetPreferenceOff(ObjectRef app) : app_(std::move(app)) {
    if (CBool(CallMethod(app_, "GetUserPreferenceToggle", kSheetPreference))) {
      CallMethod(app_, "SetUserPreferenceToggle", kSheetPreference, false);
      wasOn_ = true;
    }
  }
  ~SheetPreferenceOff() {
    if (wasOn_) {
      RunCleanUp(CleanUpError::IntoErr,
                 [&] { CallMethod(app_, "SetUserPreferenceToggle", kSheetPreference, true); });
    }
  }
  SheetPreferenceOff(const SheetPreferenceOff&) = delete;
  SheetPreferenceOff& operator=(const SheetPreferenceOff&) = delete;

 private:
  ObjectRef app_;
  bool wasOn_ = false;
};

// Activates the remembered sheet again when another one is current at the end.
class CurrentSheetBack {
 public:
  CurrentSheetBack(ObjectRef drawing, std::string sheet)
      : drawing_(std::move(drawing)), sheet_(std::move(sheet)) {}
  ~CurrentSheetBack() {
    RunCleanUp(CleanUpError::IntoErr, [&] {
      if (CurrentSheetName(drawing_) != sheet_) CallMethod(drawing_, "ActivateSheet", sheet_);
    });
  }
  CurrentSheetBack(const CurrentSheetBack&) = delete;
  CurrentSheetBack& operator=(const CurrentSheetBack&) = delete;

 private:
  ObjectRef drawing_;
  std::string sheet_;
};

}  // namespace

void SaveDrawing(const ObjectRef& drawing, const std::string& SaveAsFileName,
                 const std::string& SheetName, SaveRun& run) {
  SheetPreferenceOff preference(Existing(gSldWorks4EDM).Session());
  if (SheetName.empty()) {
    SaveDocAs(drawing, SaveAsFileName, run);
    return;
  }
  const std::string currentSheet = CurrentSheetName(drawing);
  if (currentSheet.empty()) return;
  CurrentSheetBack sheetBack(drawing, currentSheet);
  for (const std::string& sheet : SelectSheets(SheetNames(drawing), SheetName)) {
    if (CBool(CallMethod(drawing, "ActivateSheet", sheet))) {
      SaveDocAs(drawing, SheetFileName(SaveAsFileName, sheet), run);
    }
  }
}

}  // namespace nrvsw::detail

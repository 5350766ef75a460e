// SW_NewDrawingDataSheetFromModel: the Norvane record of an existing drawing, copied from the data
// sheet of the one model that its views show. Runs in the library where it is called.
#include "docops/NorvaneRecordKeys.h"
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_drawings.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/SwObject.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_NewDrawingDataSheetFromModel";

// One call: the drawing's names (written back), the model its views show and its keys.
struct DataSheetRun {
  DataSheetRun(std::string& fullName, std::string& title, bool silent)
      : SwDrawingFullName(fullName), SwDrawingTitle(title), record(silent) {}
  std::string& SwDrawingFullName;
  std::string& SwDrawingTitle;
  ObjectRef drawing;
  std::string ModelFullName;
  std::string ModelConfig;
  std::string ModelORXKEY;
  std::string ConfigORXKEY;
  bool IsLibraryPart = false;
  bool TakeModelRecord = false;
  detail::DrawingRecord record;
};

bool IsDrawingDocument(const ObjectRef& object) {
  return object && object->QueryInterface(platform::sldworks::iid::kDrawingDoc) != nullptr;
}

// The drawing handed in, or the open one of the full name, or a never saved one of the title.
bool FindDrawing(const ObjectRef& Drawing, DataSheetRun& r, bool Silent) {
  if (IsDrawingDocument(Drawing)) {
    r.drawing = Drawing;
    r.SwDrawingFullName = CStr(CallMethod(Drawing, "GetPathName"));
    r.SwDrawingTitle = CStr(CallMethod(Drawing, "GetTitle"));
    return true;
  }
  if (r.SwDrawingFullName.empty() && r.SwDrawingTitle.empty()) return false;
  const bool byTitle = r.SwDrawingFullName.empty();
  bool wasOpen = false, wasVisible = false;
  Variant dependencies = Variant::Missing(), references = Variant::Missing();
  r.drawing =
      Existing(gSldWorks4EDM)
          .OpenDoc(byTitle ? r.SwDrawingTitle : r.SwDrawingFullName, "", Silent ? 1 : 0, true, true,
                   false, false, wasOpen, wasVisible, true, true, false, false, true, false,
                   dependencies, references, byTitle, false, false, false, true);
  return r.drawing != nullptr;
}

// The one model of the views and the record to copy from; false when the drawing shows several
// models, a model without a record, or several configurations that may not share the family's.
bool FindModel(const Variant& views, DataSheetRun& r, bool CopyFamilyDataSheetOnMultiConfigs) {
  const SafeArray& list = views.AsArray();
  std::string firstConfig;
  for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
    if (!list.At(i).IsArray()) continue;
    const SafeArray& entry = list.At(i).AsArray();
    const std::string model = CStr(entry.At(entry.LBound(1) + 1));
    r.ModelConfig = CStr(entry.At(entry.LBound(1) + 2));
    bool wasOpen = false;
    ObjectRef document;
    std::string defBasedName;
    if (!detail::FindNorvaneRecordKeys(model, r.ModelConfig, r.IsLibraryPart, document, wasOpen,
                                       defBasedName, r.ModelORXKEY, r.ConfigORXKEY)) {
      return false;
    }
    // The first entry names the model; when it is no list, the next one differs from no name.
    if (i == list.LBound(1)) {
      r.ModelFullName = model;
      firstConfig = r.ModelConfig;
    }
    if (model != r.ModelFullName) return false;
    if (r.ConfigORXKEY != r.ModelORXKEY && r.ModelConfig != firstConfig) {
      if (!CopyFamilyDataSheetOnMultiConfigs) return false;
      r.TakeModelRecord = true;
    }
  }
  return !r.ModelFullName.empty();
}

void MakeRecord(const ObjectRef& Drawing, DataSheetRun& r, bool CopyFamilyDataSheetOnMultiConfigs,
                bool Silent) {
  if (!FindDrawing(Drawing, r, Silent)) return;
  const Variant views = Existing(gSldWorks4EDM).GetDrawingChildDocuments(r.drawing);
  if (!views.IsArray()) return;
  if (!FindModel(views, r, CopyFamilyDataSheetOnMultiConfigs)) return;
  std::string origKey = r.TakeModelRecord ? r.ModelORXKEY : r.ConfigORXKEY;
  detail::CopyModelDataSheet(r.ModelFullName, r.ModelConfig, origKey, r.IsLibraryPart, r.record);
}

}  // namespace

std::string SW_NewDrawingDataSheetFromModel(const ObjectRef& Drawing,
                                            std::string& SwDrawingFullName,
                                            std::string& SwDrawingTitle,
                                            bool CopyFamilyDataSheetOnMultiConfigs, bool Silent) {
  ProcScope scope(detail::kDocMainFuncsModule, kProc,
                  {{"SwDrawingFullName", detail::QuotedName(SwDrawingFullName)},
                   {"SwDrawingTitle", detail::QuotedName(SwDrawingTitle)},
                   {"CopyFamilyDataSheetOnMultiConfigs", CopyFamilyDataSheetOnMultiConfigs},
                   {"Silent", Silent}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  DataSheetRun r(SwDrawingFullName, SwDrawingTitle, Silent);
  try {
    MakeRecord(Drawing, r, CopyFamilyDataSheetOnMultiConfigs, Silent);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("NrvDrawingFullName", detail::QuotedName(r.record.FullFileName));
  scope.Var("SwDrawingFullName", detail::QuotedName(SwDrawingFullName));
  scope.Var("SwDrawingTitle", detail::QuotedName(SwDrawingTitle));
  scope.Var("ModelFullName", detail::QuotedName(r.ModelFullName));
  scope.Var("ModelORXKEY", r.ModelORXKEY);
  scope.Var("ConfigORXKEY", r.ConfigORXKEY);
  scope.Var("DrawingORXKEY", r.record.DrawingORXKEY);
  scope.Var("NrvFileType", detail::QuotedName(r.record.NrvFileType));
  scope.Var("NrvWndStyle", r.record.NrvWndStyle);
  scope.Var("Silent", Silent);
  return r.record.FullFileName;
}

}  // namespace nrvsw

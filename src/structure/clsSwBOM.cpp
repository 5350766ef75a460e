#include "structure/clsSwBOM.h"

#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "structure/clsSwBOM_steps.h"

namespace nrvsw {

using platform::automation::ArrayBound;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

constexpr const char* kModule = "clsSwBOM";

detail::swBox GetBOMPosition(const ObjectRef& BOM) {
  ProcScope scope(kModule, "GetBOMPosition", {}, ScopeLines::None);
  detail::swBox box;
  try {
    if (BOM) {
      const Variant annotation = CallMethod(BOM, "GetAnnotation");
      detail::FillBox(CallMethod(annotation.AsObject(), "GetExtent"), box);
    }
  } catch (...) {
    scope.ReportError();
  }
  return box;
}

}  // namespace

bool clsSwBOM::InfosToNORVANE(ObjectRef& BOM, ObjectRef& BOMDrawing, ObjectRef& BOMSheet, ObjectRef& BOMView) {
  return detail::BomInfosToNorvane(kModule, BOM, BOMDrawing, BOMSheet, BOMView, &clsSwBOM::GetBOM_Infos);
}

Variant clsSwBOM::GetBOM_Infos(const ObjectRef& BOM) {
  constexpr const char* kProc = "GetBOM_Infos";
  ProcScope scope(kModule, kProc);
  scope.SkipExitLine();
  std::string msg;
  Variant BOM_Infos;
  try {
    if (!BOM) {
      msg = "BOM Is Nothing";
    } else {
      const std::int32_t RowCount = CLng(GetProperty(BOM, "RowCount"));
      const std::int32_t ColCount = CLng(GetProperty(BOM, "ColumnCount"));
      detail::RequireDimension(RowCount - 1);
      detail::RequireDimension(ColCount - 1);
      BOM_Infos = Variant(SafeArray(VarType::Variant, {ArrayBound{0, RowCount}, ArrayBound{0, ColCount}}));
      SafeArray& infos = BOM_Infos.AsArray();
      msg = detail::CountLines(RowCount, ColCount);
      for (std::int32_t c = 0; c < ColCount; ++c) {
        const std::string title = CStr(CallMethod(BOM, "GetColumnTitle", c));
        infos.Set(0, c, Variant(title));
        msg += "\r\nColumnTitle(" + std::to_string(c) + ") = \"" + title + "\"";
      }
      for (std::int32_t r = 1; r < RowCount; ++r) {
        for (std::int32_t c = 0; c < ColCount; ++c) {
          const std::string text = CStr(GetProperty(BOM, "Text", r, c));
          infos.Set(r, c, Variant(text));
          msg += "\r\n" + detail::CellLine(r, c, text);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  AppLogChannel().logMsg(NrvLogProcExit, LogText(msg), kModule, kProc);
  return BOM_Infos;
}

bool clsSwBOM::InsertObjectFromFileOverBOM(std::string& ObjectFile, ObjectRef& BOM, ObjectRef& TargetDrawing,
                                           ObjectRef& BOMSheet, ObjectRef& /*BOMView*/) {
  ProcScope scope(kModule, "clsIBOM_InsertObjectFromFileOverBOM", {}, ScopeLines::None);
  bool Success = false;
  try {
    if (!TargetDrawing) return false;
    const Variant current = CallMethod(TargetDrawing, "GetCurrentSheet");
    BOMSheet = current.IsObject() ? current.AsObject() : nullptr;
    const detail::swRect sheet = detail::SheetPositionOf(BOMSheet);
    if (!BOM) return false;
    const detail::swPoint point = detail::PointOverBox(GetBOMPosition(BOM), sheet);
    Success = detail::InsertObjectAt(ObjectFile, TargetDrawing, point);
  } catch (...) {
    scope.ReportError();
  }
  return Success;
}

}  // namespace nrvsw

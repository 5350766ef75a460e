/*
 * Reads the older BOM table into an array of texts and places a file's object above it, attaching
 * the table first in both cases. A guard made right after a successful Attach detaches the table
 * when its block ends. The shared steps do the logging, the import and the insertion, and call
 * back into the reading and corner functions here.
 */
#include "structure/clsSwBOMxls.h"

#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "structure/clsSwBOM_steps.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "clsSwBOMxls";

// Attached to its worksheet; a Null answer counts as not attached.
bool Attach(const ObjectRef& BOM) {
  const Variant answer = CallMethod(BOM, "Attach3");
  // Null is tested first so that it never reaches the conversion.
  return !answer.IsNull() && CBool(answer);
}

// Detaches the attached table on every way out, errors included.
CleanUpOnExit DetachOnExit(const ObjectRef& table) {
  // The lambda holds its own reference to the table until the detach has run. The caller must keep
  // the result in a named variable, as a discarded one would detach at once.
  return CleanUpOnExit(CleanUpError::IntoErr, [table] { CallMethod(table, "Detach"); });
}

// Rows and columns 0 to the highest indexes the table reports, row 0 like every other; the
// table attached meanwhile.
void ReadEntries(const ObjectRef& BOM, Variant& BOM_Infos, std::string& msg) {
  if (!Attach(BOM)) {
    msg = "BOM.Attach3 = False";
    return;
  }
  // Made only after Attach succeeded, so a refused attach is not followed by a Detach.
  const CleanUpOnExit detach = DetachOnExit(BOM);
  const std::int32_t RowCount = CLng(CallMethod(BOM, "GetRowCount"));
  const std::int32_t ColCount = CLng(CallMethod(BOM, "GetColumnCount"));
  // The reported numbers serve as upper bounds unchanged, and both loops include them: 4 and 2
  // give 5 rows by 3 columns. The log line still shows 4 and 2.
  BOM_Infos = detail::NewBomInfos(RowCount, ColCount);
  auto& infos = BOM_Infos.AsArray();
  msg = detail::CountLines(RowCount, ColCount);
  for (std::int32_t r = 0; r <= RowCount; ++r) {
    for (std::int32_t c = 0; c <= ColCount; ++c) {
      const std::string text = CStr(CallMethod(BOM, "GetEntryText", r, c));
      infos.Set(r, c, Variant(text));
      msg += "\r\n" + detail::CellLine(r, c, text);
    }
  }
}

// The table's own box.
Variant TableCorners(const ObjectRef& BOM) { return CallMethod(BOM, "GetExtent"); }

}  // namespace

bool clsSwBOMxls::InfosToNORVANE(ObjectRef& BOM, ObjectRef& BOMDrawing, ObjectRef& BOMSheet,
                                 ObjectRef& BOMView) {
  return detail::BomInfosToNorvane(kModule, BOM, BOMDrawing, BOMSheet, BOMView,
                                   &clsSwBOMxls::SW_GetBOM_Infos);
}

Variant clsSwBOMxls::SW_GetBOM_Infos(const ObjectRef& BOM) {
  return detail::ReadBomTable(kModule, "SW_GetBOM_Infos", BOM, ReadEntries);
}

bool clsSwBOMxls::InsertObjectFromFileOverBOM(std::string& ObjectFile, ObjectRef& BOM,
                                              ObjectRef& TargetDrawing, ObjectRef& BOMSheet,
                                              ObjectRef& /*BOMView*/) {
  ProcScope scope(kModule, "clsIBOM_InsertObjectFromFileOverBOM", {}, ScopeLines::None);
  bool Success = false;
  try {
    if (!TargetDrawing) return false;
    const detail::swRect sheet = detail::SheetPositionOf(BOMSheet);
    detail::swPoint point;
    // The reference is tested before Attach calls a method on it. If either test fails, the point
    // keeps its zeros and the insertion below still runs.
    if (BOM && Attach(BOM)) {
      // Lives only in this block, so the table is detached before the object is inserted.
      const CleanUpOnExit detach = DetachOnExit(BOM);
      point = detail::PointOverBox(
          detail::BomPosition(kModule, "SW_GetBOMPosition", BOM, TableCorners), sheet);
    }
    Success = detail::InsertObjectAt(ObjectFile, TargetDrawing, point);
  } catch (...) {
    scope.ReportError();
  }
  return Success;
}

}  // namespace nrvsw

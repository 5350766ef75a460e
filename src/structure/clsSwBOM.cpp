/*
 * Reads a table annotation into a two-dimensional array of texts and places a file's object above
 * the table's box. It supplies only what is particular to this kind of table, a cell reading and a
 * source of corner points, and passes them as callbacks to the shared steps. For an import,
 * BomInfosToNorvane calls back GetBOM_Infos, which hands ReadTitlesAndCells on to ReadBomTable.
 */
#include "structure/clsSwBOM.h"

#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "structure/clsSwBOM_steps.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "clsSwBOM";

// Row 0 from the column titles, the rows after it from the cells.
void ReadTitlesAndCells(const ObjectRef& BOM, Variant& BOM_Infos, std::string& msg) {
  const std::int32_t RowCount = CLng(GetProperty(BOM, "RowCount"));
  const std::int32_t ColCount = CLng(GetProperty(BOM, "ColumnCount"));
  // NewBomInfos takes upper bounds, not counts: 5 rows and 3 columns give 4 and 2. A count of 0
  // gives -1, which raises error 9 before BOM_Infos receives an array.
  BOM_Infos = detail::NewBomInfos(RowCount - 1, ColCount - 1);
  // A reference into BOM_Infos itself, so cells set before an error stay in the caller's array.
  auto& infos = BOM_Infos.AsArray();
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

// The box of the table's annotation.
Variant AnnotationCorners(const ObjectRef& BOM) {
  return CallMethod(CallMethod(BOM, "GetAnnotation").AsObject(), "GetExtent");
}

}  // namespace

bool clsSwBOM::InfosToNORVANE(ObjectRef& BOM, ObjectRef& BOMDrawing, ObjectRef& BOMSheet,
                              ObjectRef& BOMView) {
  return detail::BomInfosToNorvane(kModule, BOM, BOMDrawing, BOMSheet, BOMView,
                                   &clsSwBOM::GetBOM_Infos);
}

Variant clsSwBOM::GetBOM_Infos(const ObjectRef& BOM) {
  return detail::ReadBomTable(kModule, "GetBOM_Infos", BOM, ReadTitlesAndCells);
}

bool clsSwBOM::InsertObjectFromFileOverBOM(std::string& ObjectFile, ObjectRef& BOM,
                                           ObjectRef& TargetDrawing, ObjectRef& BOMSheet,
                                           ObjectRef& /*BOMView*/) {
  ProcScope scope(kModule, "clsIBOM_InsertObjectFromFileOverBOM", {}, ScopeLines::None);
  bool Success = false;
  try {
    if (!TargetDrawing) return false;
    const Variant current = CallMethod(TargetDrawing, "GetCurrentSheet");
    // Replaces the caller's sheet even when the missing BOM ends the call just below.
    BOMSheet = ObjectIn(current);
    const detail::swRect sheet = detail::SheetPositionOf(BOMSheet);
    if (!BOM) return false;
    // BomPosition reports its own errors and still answers a box, so a failed GetExtent leads to
    // an insertion at (0, 0, 0) rather than to none.
    const detail::swBox box =
        detail::BomPosition(kModule, "GetBOMPosition", BOM, AnnotationCorners);
    Success = detail::InsertObjectAt(ObjectFile, TargetDrawing, detail::PointOverBox(box, sheet));
  } catch (...) {
    scope.ReportError();
  }
  return Success;
}

}  // namespace nrvsw

// The searches for the drawing view of a selected BOM: sheet by sheet from the current one, view
// by view from the sheet's own view on.
#include <functional>
#include <set>

#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/sldworks/BomTables.h"
#include "structure/mdlswBOM.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlswBOM";
constexpr std::int32_t kBomTableType = 2;

// Whether a view is the one sought; and, after a sheet's views, whether the search ends there.
using ViewVisit = std::function<bool(const ObjectRef& view, const ObjectRef& sheet)>;
using SheetEnd = std::function<bool()>;

// Walks the sheets from the current one, each once (the drawing stays on its last sheet after
// the last SheetNext), and the views of each; Sheet holds the sheet where the walk stopped.
ObjectRef WalkViews(
    const char* proc, const ObjectRef& Drawing, ObjectRef& Sheet, const ViewVisit& visit,
    const SheetEnd& endsAfterSheet = [] { return false; }) {
  ProcScope scope(kModule, proc, {}, ScopeLines::None);
  ObjectRef found;
  try {
    std::set<std::string> visited;
    Sheet = ObjectIn(CallMethod(Drawing, "GetCurrentSheet"));
    while (Sheet &&
           visited.insert(platform::automation::UCase(CStr(CallMethod(Sheet, "GetName")))).second) {
      for (ObjectRef view = ObjectIn(CallMethod(Drawing, "GetFirstView")); view;
           view = ObjectIn(CallMethod(view, "GetNextView"))) {
        if (visit(view, Sheet)) return view;
      }
      if (endsAfterSheet()) break;
      CallMethod(Drawing, "SheetNext");
      Sheet = ObjectIn(CallMethod(Drawing, "GetCurrentSheet"));
    }
  } catch (...) {
    scope.ReportError();
  }
  return found;
}

bool IsBomTableAnnotation(const ObjectRef& object) {
  return object && object->QueryInterface(platform::sldworks::iid::kBomTableAnnotation) != nullptr;
}

// The walk with the match mark M: a table annotation of the BOM type marks M (by `mark`); M keeps
// its match from view to view, so a BOM that the sheet's own view lists makes the next view the
// result. A sheet whose views end with M matching ends the search without a view.
ObjectRef SearchByMark(const char* proc, const ObjectRef& Drawing, const ObjectRef& Sought,
                       ObjectRef& Sheet,
                       const std::function<ObjectRef(const ObjectRef& table)>& mark) {
  ObjectRef M;
  const auto visit = [&](const ObjectRef& view, const ObjectRef& sheet) {
    const Variant tables = CallMethod(view, "GetTableAnnotations");
    if (tables.IsArray()) {
      const auto& list = tables.AsArray();
      for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
        const ObjectRef table = ObjectIn(list.At(i));
        if (CLng(GetProperty(table, "Type")) != kBomTableType) continue;
        M = mark(table);
        if (M && M == Sought) break;
        M = nullptr;
      }
    }
    return M && M == Sought &&
           CStr(CallMethod(view, "GetName2")) != CStr(CallMethod(sheet, "GetName"));
  };
  return WalkViews(proc, Drawing, Sheet, visit, [&] { return M && M == Sought; });
}

}  // namespace

ObjectRef GetBOMsViewByBomTable(const ObjectRef& Drawing, const ObjectRef& BomTable,
                                ObjectRef& Sheet) {
  return WalkViews("GetBOMsViewByBomTable", Drawing, Sheet,
                   [&](const ObjectRef& view, const ObjectRef&) {
                     const ObjectRef table = ObjectIn(CallMethod(view, "GetBomTable"));
                     return table && table == BomTable;
                   });
}

ObjectRef GetBOMsViewByBomFeature(const ObjectRef& Drawing, const ObjectRef& BomFeature,
                                  ObjectRef& Sheet) {
  return SearchByMark(
      "GetBOMsViewByBomFeature", Drawing, BomFeature, Sheet, [](const ObjectRef& table) {
        return IsBomTableAnnotation(table) ? ObjectIn(GetProperty(table, "BomFeature")) : nullptr;
      });
}

ObjectRef GetBOMsViewByBomTableAnnotation(const ObjectRef& Drawing,
                                          const ObjectRef& BomTableAnnotation, ObjectRef& Sheet) {
  return SearchByMark(
      "GetBOMsViewByBomTableAnnotation", Drawing, BomTableAnnotation, Sheet,
      [](const ObjectRef& table) { return IsBomTableAnnotation(table) ? table : nullptr; });
}

}  // namespace nrvsw

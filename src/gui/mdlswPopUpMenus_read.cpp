// Reading the "PU-Menu" items into pop-up records.
#include <vector>

#include "definitions/mdlAppDefs.h"
#include "foundation/ProcScope.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPopUpMenus.h"

namespace nrvsw {

using platform::automation::Variant;

Variant PU_GetMenuInfo(std::int32_t DocType) {
  // The order of the item names fixes the field positions that PU_PrepForEnum later reads by
  // index, so both must change together.
  static const detail::GuiDefShape shape{
      "PU-Menu", false, {"Context"}, "Item", {"Caption", "Function", "UpdateFn", "HintText"}, 1};
  ProcScope scope(kPopUpMenusModule, "PU_GetMenuInfo", {{"DocType", DocType}}, ScopeLines::None);
  // Declared outside the try block, so records collected before an error are still returned.
  std::vector<Variant> records;
  try {
    detail::ReadGuiDefRecords(DocType, DefsTypePUMenu, shape, records);
  } catch (...) {
    scope.ReportError();
  }
  return records.empty() ? Variant() : detail::ListOf(std::move(records));
}

}  // namespace nrvsw

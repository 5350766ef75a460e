// Reading the "PD-Menu" items into menu records, with the menu paths in the CAD system's form.
#include <vector>

#include "definitions/mdlAppDefs.h"
#include "foundation/ProcScope.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPullDownMenus.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::InStrRev;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::Variant;

namespace {
// Reads the menu definitions of a document type into records and rewrites Name and Parent from
// backslash paths, top menu first, to the @ form, innermost menu first. Both indexes count from
// field 0, the identifier, which precedes the fields named in the shape.
constexpr std::int32_t kNameField = 3;
constexpr std::int32_t kParentField = 4;

const detail::GuiDefShape& MenuShape() {
  static const detail::GuiDefShape shape{
      "PD-Menu",
      true,
      {"ParentIndex", "Caption", "Name", "Parent", "Position"},
      "Item",
      {"Caption", "Function", "UpdateFn", "HintText", "BitMap", "Position"},
      0};
  return shape;
}

void ConvertPathField(Variant& record, std::int32_t field) {
  Variant& value = record.AsArray().Ref(field);
  // An Empty field stays Empty, because CStr would make it a text and an undefined Name could no
  // longer be told from a blank one.
  if (!value.IsEmpty()) value = Variant(PD_ConvertMenuPath(CStr(value)));
}
}  // namespace

Variant PD_GetMenuInfo(std::int32_t DocType) {
  ProcScope scope(kPullDownMenusModule, "PD_GetMenuInfo", {{"DocType", DocType}}, ScopeLines::None);
  std::vector<Variant> records;
  try {
    detail::ReadGuiDefRecords(DocType, DefsTypePDMenu, MenuShape(), records);
    for (Variant& record : records) {
      ConvertPathField(record, kNameField);
      ConvertPathField(record, kParentField);
    }
  } catch (...) {
    scope.ReportError();
  }
  return records.empty() ? Variant() : detail::ListOf(std::move(records));
}

// Moves the last path part to the output on each pass: Tools\Export\PDF gives PDF@, then
// PDF@Export@, and the remaining Tools completes PDF@Export@Tools. A path without a backslash
// comes back unchanged.
std::string PD_ConvertMenuPath(const std::string& Path) {
  std::string rest = Path;
  std::string converted;
  for (std::int32_t at = InStrRev(rest, "\\"); at > 0; at = InStrRev(rest, "\\")) {
    converted += Mid(rest, at + 1) + "@";
    rest = Left(rest, at - 1);
  }
  return converted + rest;
}

}  // namespace nrvsw

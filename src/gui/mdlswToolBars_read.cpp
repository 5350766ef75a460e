// Reading the "ToolBar" items of the GUI definitions into ToolBarInfo lists.
#include <vector>

#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppIniFile.h"
#include "foundation/ProcScope.h"
#include "gui/mdlswToolBars.h"
#include "gui/mdlswToolBars_state.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "session/SessionApp.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kToolBarKind = "ToolBar";
constexpr const char* kButtonKind = "Button";
// The order is the field order of a ToolBarInfo. PrepToolBar reads these fields by index, so a
// change here must be made there too.
constexpr const char* kToolBarKeys[] = {"Name", "SmallBitMap", "LargeBitMap"};
// PrepButton reads these by index, 0 for ToolTip to 4 for Position, and PrepToolBar checks their
// number.
constexpr const char* kButtonKeys[] = {"ToolTip", "Function", "UpdateFn", "HintText", "Position"};

// The kind an item's or group's first entry names.
bool KindIs(const Variant& header, const char* kind) {
  // Only the name is used; the answer of the call and the other two outputs are ignored. A name
  // that is itself a list matches no kind.
  Variant name, qualifier, value;
  IsParentDefItem(header, name, qualifier, value, true);
  return !name.IsArray() &&
         platform::automation::EqualsNoCase(platform::automation::CStr(name), kind);
}

// Puts a key/value entry into the field its key names; other keys are ignored.
template <std::size_t N>
void TakeLeaf(const Variant& name, const Variant& value, const char* const (&keys)[N],
              std::vector<Variant>& fields) {
  if (name.IsEmpty() || name.IsArray()) return;
  const std::string key = platform::automation::CStr(name);
  // Keys match in any letter case, and when a key occurs twice the later value replaces the
  // earlier one.
  for (std::size_t i = 0; i < N; ++i) {
    if (platform::automation::EqualsNoCase(key, keys[i])) fields[i] = value;
  }
}

// A "Button" group's ButtonInfo; groups nested deeper are ignored.
Variant ButtonInfo(const SafeArray& group) {
  // All five fields exist from the start, so a group with few keys still has the length
  // PrepToolBar demands. A key that isn't given stays Empty, which PrepButton tells apart from
  // empty text for Function.
  std::vector<Variant> fields(std::size(kButtonKeys));
  for (std::int32_t i = group.LBound() + 1; i <= group.UBound(); ++i) {
    Variant name, qualifier, value;
    if (IsParentDefItem(group.At(i), name, qualifier, value, false)) continue;
    TakeLeaf(name, value, kButtonKeys, fields);
  }
  return Variant(SafeArray::Of(std::move(fields)));
}

// A "ToolBar" item's ToolBarInfo.
Variant ToolBarInfo(const SafeArray& item) {
  std::vector<Variant> fields(std::size(kToolBarKeys));
  // The first entry is the header naming the kind, so reading starts one after it.
  for (std::int32_t i = item.LBound() + 1; i <= item.UBound(); ++i) {
    const Variant& entry = item.At(i);
    Variant name, qualifier, value;
    // Keys go to the fixed slots 0 to 2 and buttons are appended behind them, so a "Name" that
    // follows a button still lands in slot 0.
    if (!IsParentDefItem(entry, name, qualifier, value, false)) {
      TakeLeaf(name, value, kToolBarKeys, fields);
      continue;
    }
    const SafeArray& group = entry.AsArray();
    if (KindIs(group.At(group.LBound()), kButtonKind)) fields.push_back(ButtonInfo(group));
  }
  return Variant(SafeArray::Of(std::move(fields)));
}

}  // namespace

// Gives Empty when no toolbar is defined, which TB_PrepForEnum accepts. An error ends the reading
// but keeps the toolbars read before it.
Variant TB_GetInfo(std::int32_t DocType) {
  ProcScope scope(kToolBarsModule, "TB_GetInfo", {}, ScopeLines::None);
  std::vector<Variant> infos;
  try {
    const Variant items =
        SessionApp().GetInfos(DocType, DefsActionUpDate, DefsTypeToolBar, DefsObjEngDoc, true, "",
                              "", Variant::Nothing(), false);
    if (detail::IsToolBarList(items)) {
      const SafeArray& list = items.AsArray();
      for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
        const Variant& item = list.At(i);
        // The list test must come first: it ensures that the item has a first entry for KindIs to
        // look at.
        if (!detail::IsToolBarList(item) ||
            !KindIs(item.AsArray().At(item.AsArray().LBound()), kToolBarKind)) {
          continue;
        }
        infos.push_back(ToolBarInfo(item.AsArray()));
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  if (infos.empty()) return Variant();
  return Variant(SafeArray::Of(std::move(infos)));
}

}  // namespace nrvsw

// Checking ToolBarInfo lists into ToolBarEntry lists, the items' display order, and the entries'
// place in the run-time list "ToolBars".
#include <cmath>
#include <optional>
#include <vector>

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "gui/mdlswToolBars.h"
#include "gui/mdlswToolBars_state.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "session/SessionApp.h"
#include "session/mdlswEnums.h"

namespace nrvsw {

using detail::kToolBarSeparator;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kDefaultUpdateFn = "UncheckedAndEnabled";
constexpr const char* kSeparatorWord = "Separator";
constexpr const char* kNoPosition = "-1";
// Also used as the lowest last index of a ToolBarInfo: index 3 must exist, so a toolbar needs at
// least one element after its three fields.
constexpr std::int32_t kToolBarInfoFields = 3;  // before the ButtonInfo lists
constexpr std::int32_t kButtonInfoUBound = 4;
constexpr std::int32_t kHighestGuiFunction = 99;

// A missing value is empty text.
std::string TextOf(const Variant& value) {
  return value.IsEmpty() || value.IsMissing() ? "" : CStr(value);
}

// An "@" anywhere in a button's tooltip, function, update function or hint drops that button, not
// the whole toolbar.
bool HasAt(const std::string& text) { return text.find('@') != std::string::npos; }

// The text of a number's integer part (cut towards zero).
std::string IntegerPartText(const Variant& number) {
  return CStr(Variant(std::trunc(platform::automation::CDbl(number))));
}

// One ButtonInfo as an item to sort (its position last); nothing when the rules drop it.
std::optional<std::vector<Variant>> PrepButton(const SafeArray& button) {
  const std::string toolTip = TextOf(button.At(0));
  if (HasAt(toolTip)) return std::nullopt;

  // Empty and empty text differ here: a Function that was never given drops the button, while one
  // given as "" or "Separator" makes a separator. TextOf turns both into "", so the difference has
  // to be noted first.
  const bool functionMissing = button.At(1).IsEmpty();
  std::string function = TextOf(button.At(1));
  if (!functionMissing &&
      (function.empty() || platform::automation::EqualsNoCase(function, kSeparatorWord))) {
    function = kToolBarSeparator;
  }
  if (HasAt(function)) return std::nullopt;

  std::string updateFn = TextOf(button.At(2));
  if (HasAt(updateFn)) return std::nullopt;
  const std::string hintText = TextOf(button.At(3));
  if (HasAt(hintText)) return std::nullopt;

  std::string position = TextOf(button.At(4));
  // No position becomes -1, which the sort puts at the end. A number loses its fraction, so 2.7
  // gives "2", and any other text drops the button.
  if (position.empty()) {
    position = kNoPosition;
  } else if (SessionApp().IsNumeric(button.At(4))) {
    position = IntegerPartText(button.At(4));
  } else {
    return std::nullopt;
  }

  // Function names that are not numbers end here. A separator passes, because its function has
  // already become "-1".
  if (functionMissing || !SessionApp().IsNumeric(Variant(function))) return std::nullopt;
  // Only the sign and the range 0 to 99 matter, so a value of any size is taken as it stands.
  const double number = std::trunc(platform::automation::CDbl(Variant(function)));
  // Every negative number counts as a separator and keeps just two fields, the mark and the
  // position. -0.5 is cut to zero first and so becomes function 0.
  if (number < 0) return std::vector<Variant>{Variant(kToolBarSeparator), Variant(position)};
  // The range is tested after the cut, so 99.9 passes as 99 and 100 is dropped. It also guarantees
  // that the cast to int below fits.
  if (number > kHighestGuiFunction) return std::nullopt;
  if (updateFn.empty()) updateFn = kDefaultUpdateFn;
  // The position stays last here as in the two-field separator, because TB_SortItemsByPosition
  // reads and rewrites the last field whatever the item's length.
  return std::vector<Variant>{Variant(toolTip), Variant(std::to_string(static_cast<int>(number))),
                              Variant(updateFn), Variant(hintText), Variant(position)};
}

// One ToolBarInfo as a ToolBarEntry; nothing when it is no toolbar.
std::optional<Variant> PrepToolBar(const Variant& info) {
  if (!detail::IsToolBarList(info, kToolBarInfoFields)) return std::nullopt;
  const SafeArray& fields = info.AsArray();
  for (std::int32_t i = 0; i < kToolBarInfoFields; ++i) {
    // Name, small bitmap and large bitmap are all required; one without a value drops the toolbar
    // with all its buttons.
    if (IsEmptyOrUnDim(fields.At(i), "TB_PrepForEnum")) return std::nullopt;
  }
  // Entry layout: name, small bitmap, large bitmap, the SolidWorks id (-1 until one is known),
  // then the items from index 4 on.
  std::vector<Variant> entry{Variant(CStr(fields.At(0))), Variant(CStr(fields.At(1))),
                             Variant(CStr(fields.At(2))), Variant(detail::kNoToolBarID)};
  std::vector<Variant> items;
  for (std::int32_t i = kToolBarInfoFields; i <= fields.UBound(); ++i) {
    const Variant& button = fields.At(i);
    // A button list must have exactly five fields, since PrepButton reads indexes 0 to 4. One of
    // another length is skipped and the rest of the toolbar is kept.
    if (!detail::IsToolBarList(button, kButtonInfoUBound) ||
        button.AsArray().UBound() != kButtonInfoUBound) {
      continue;
    }
    if (auto item = PrepButton(button.AsArray()))
      items.emplace_back(SafeArray::Of(std::move(*item)));
  }
  if (!items.empty()) {
    const Variant sorted = TB_SortItemsByPosition(Variant(SafeArray::Of(std::move(items))));
    if (sorted.IsArray()) {
      for (const Variant& item : sorted.AsArray().Elements()) entry.push_back(item);
    }
  }
  // When every button was dropped, the entry ends at index 3. It is still returned, but
  // TB_AddToEnum does not take it.
  return Variant(SafeArray::Of(std::move(entry)));
}

}  // namespace

// Returns Empty rather than an empty list when no toolbar passes. After an error the entries
// finished before it are still returned.
Variant TB_PrepForEnum(const Variant& ToolBarInfos) {
  ProcScope scope(kToolBarsModule, "TB_PrepForEnum", {}, ScopeLines::None);
  std::vector<Variant> entries;
  try {
    if (ToolBarInfos.IsArray() && ToolBarInfos.AsArray().IsDimensioned()) {
      for (const Variant& info : ToolBarInfos.AsArray().Elements()) {
        if (auto entry = PrepToolBar(info)) entries.push_back(std::move(*entry));
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  if (entries.empty()) return Variant();
  return Variant(SafeArray::Of(std::move(entries)));
}

// Items are placed in list order, so for equal positions the later one comes first. A at 0, B at
// 0, C at 1 and D at -1 grow as A; B A; B C A; B C A D.
Variant TB_SortItemsByPosition(const Variant& Items) {
  ProcScope scope(kToolBarsModule, "TB_SortItemsByPosition", {}, ScopeLines::None);
  // An item with position p goes to place p among those placed before it; one without a
  // position, or beyond them, after them.
  std::vector<Variant> placed;
  try {
    if (Items.IsArray() && Items.AsArray().IsDimensioned()) {
      for (const Variant& item : Items.AsArray().Elements()) {
        if (!detail::IsToolBarList(item)) continue;
        const double position =
            platform::automation::CDbl(item.AsArray().At(item.AsArray().UBound()));
        if (position >= 0 && position < static_cast<double>(placed.size())) {
          placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(position), item);
        } else {
          placed.push_back(item);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Each item's last field now gets its final place as text, so in that example A changes from "0"
  // to "2" and D from "-1" to "3".
  for (std::size_t index = 0; index < placed.size(); ++index) {
    SafeArray& item = placed[index].AsArray();
    item.Set(item.UBound(), Variant(std::to_string(index)));
  }
  return Variant(SafeArray::Of(std::move(placed)));
}

void TB_AddToEnum(const Variant& ToolBarEntries, std::int32_t DocType) {
  ProcScope scope(kToolBarsModule, "TB_AddToEnum", {}, ScopeLines::None);
  try {
    if (!ToolBarEntries.IsArray() || !ToolBarEntries.AsArray().IsDimensioned()) return;
    for (const Variant& entry : ToolBarEntries.AsArray().Elements()) {
      // Index 4 is the first item, so a toolbar without buttons or separators is left out of the
      // run-time list.
      if (detail::IsToolBarList(entry, kToolBarInfoFields + 1)) {
        AddToEnum("ToolBars", enum_item::kToolBar, entry, true, DocType);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw

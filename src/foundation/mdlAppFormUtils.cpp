/*
 * Picks a list box entry by its text, trying the existing entries from the top before it adds one
 * or clears the selection.
 */
#include "foundation/mdlAppFormUtils.h"

#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Strings.h"
#include "platform/ui/ListBox.h"

namespace nrvsw {

using platform::automation::Trim;
using platform::automation::Variant;

namespace {
constexpr char kModule[] = "mdlAppFormUtils";
constexpr const char* kSortedHint =
    "Zur korrekten Anzeige des DB-Feldinhaltes der Auswahlfelder muß vom Entwickler die "
    "'Sorted'-Eigenschaft auf 'False' gesetzt werden!";
}  // namespace

void SetListBoxText(platform::ui::ListBox& ListBox, const std::string& Text, bool CompareLeft,
                    std::int32_t LeftLength, bool AddIfMissing) {
  const std::int32_t selected = ListBox.ListIndex();
  for (std::int32_t i = 0; i < ListBox.ListCount(); ++i) {
    const std::string& entry = ListBox.List(i);
    // With LeftLength 3 the entry "A1 - Pump" is cut to "A1 " and trimmed, so it matches the Text
    // "A1".
    const bool equal = CompareLeft
                           ? Trim(platform::automation::Left(entry, LeftLength)) == Trim(Text)
                           : entry == Text;
    if (equal) {
      ListBox.SetListIndex(i);
      return;
    }
  }
  if (AddIfMissing) {
    ListBox.AddItem(Text);
    // The new entry's index is known only in an unsorted list, where it is the last one; sorting
    // may have placed it anywhere.
    if (ListBox.Sorted()) {
      ListBox.SetListIndex(-1);
      App_MsgToUser(Variant(kSortedHint), kModule, "SetListBoxText", vbOKOnly);
    } else {
      ListBox.SetListIndex(ListBox.ListCount() - 1);
    }
  } else if (selected != -1) {
    ListBox.SetListIndex(-1);
  }
}

}  // namespace nrvsw

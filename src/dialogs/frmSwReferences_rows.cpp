// What the user does with the rows: a click marks the row, a column click sorts, a double-click
// chooses the replacement file of the clicked row or one folder for all selected rows.
#include <vector>

#include "dialogs/frmSwReferences.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Error.h"
#include "platform/automation/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "dialogs/mdlswSaveAs_selectfile.h"

namespace nrvsw {

using platform::automation::Variant;
namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "frmSwReferences";

// Empty as long as no replacement has been chosen for the row.
std::string NewReference(const ui::ListItem& row) {
  return row.subItems.empty() ? "" : row.subItems[0].text;
}
std::string ReferencingDoc(const ui::ListItem& row) {
  return row.subItems.size() < 2 ? "" : row.subItems[1].text;
}
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Any runtime error from the lookup counts as "no such row", so callers can use Item with the same
// key afterwards without expecting it to throw.
bool HasItem(ui::ListView& list, const std::string& key) {
  try {
    list.Item(key);
    return true;
  } catch (const platform::automation::RuntimeError&) {
    return false;
  }
}
}  // namespace

void frmSwReferences::LstVwObsoleteReferences_ColumnClick(const ui::ColumnHeader& Column) {
  ui::ListView& list = *lstVwObsoleteReferences_;
  std::int32_t k = 0;
  // The sort key is the column's position, found through its key. A column that matches none
  // leaves k at 0, the row text.
  for (std::size_t i = 0; i < list.Columns().size(); ++i)
    if (list.Columns()[i].key == Column.key) k = static_cast<std::int32_t>(i);
  if (!list.Sorted()) {
    // Order and key are set before sorting is switched on, so the first sort already uses them.
    list.SetSortOrder(ui::list_view::kAscending);
    list.SetSortKey(k);
    list.SetSorted(true);
  } else if (list.SortKey() == k) {
    list.SetSortOrder(list.SortOrder() == ui::list_view::kAscending ? ui::list_view::kDescending
                                                                    : ui::list_view::kAscending);
  } else {
    // Another column keeps the current direction: after two clicks on column 0 the order is
    // descending, and a click on column 1 then sorts that one descending too.
    list.SetSortKey(k);
  }
}

// The key is kept rather than the row, so the choice still finds its row after sorting.
void frmSwReferences::LstVwObsoleteReferences_ItemClick(ui::ListItem& Item) {
  RunReportingEachStep(kModule, "LstVwObsoleteReferences_ItemClick",
                       {[&] { SelectedObsoleteReference = Item.key; }});
}

void frmSwReferences::LstVwObsoleteReferences_MouseUp(std::int32_t Button, std::int32_t,
                                                      std::int32_t x, std::int32_t y) {
  const bool left = Button == ui::mouse::kLeft;
  // A button other than the left one stores -1, which lies left of the list's edge and so fails
  // the position test in ChooseFileForClickedRow.
  LastMouseUpX = left ? x : -1;
  LastMouseUpY = left ? y : -1;
}

void frmSwReferences::LstVwObsoleteReferences_DblClick() {
  RunReportingEachStep(kModule, "LstVwObsoleteReferences_DblClick", {[&] {
                         ui::ListView& list = *lstVwObsoleteReferences_;
                         std::int32_t selected = 0;
                         for (std::int32_t i = 1; i <= list.Count(); ++i) {
                           ui::ListItem& row = list.ItemAt(i);
                           if (!list.Selected(row.key)) continue;
                           // Ghosting marks the selected rows while the file dialog is open.
                           row.ghosted = true;
                           ++selected;
                         }
                         // With two or more selected rows one folder is chosen for them all; with
                         // one or none the clicked row gets a file of its own.
                         if (selected >= 2) {
                           ChooseFolderForSelectedRows();
                         } else {
                           ChooseFileForClickedRow();
                         }
                       }});
}

void frmSwReferences::ChooseFolderForSelectedRows() {
  ui::ListView& list = *lstVwObsoleteReferences_;
  // The current row: the one clicked last, else the first selected.
  const ui::ListItem* current = nullptr;
  bool confirmed = false;
  if (!SelectedObsoleteReference.empty() && HasItem(list, SelectedObsoleteReference))
    current = &list.Item(SelectedObsoleteReference);
  if (!current) current = list.SelectedItem();
  // With no current row, or one that is not selected, no dialog opens. The loop below then only
  // takes the ghosting away.
  if (current && list.Selected(current->key)) {
    std::string title =
        "Replace selected obsolete references of: " + Quoted(GetFileName(ReferencingDoc(*current)));
    const std::string base =
        NewReference(*current).empty() ? current->text : NewReference(*current);
    // The dialog starts in the folder of the current row's replacement if it has one, else in that
    // of its obsolete reference.
    LastChosenFolder = GetFilePath(base, true);
    std::string noName;
    std::int32_t owner = static_cast<std::int32_t>(hWnd());
    bool mustExist = true;
    // Only whether a name came back counts. The name itself is dropped, and the target folder is
    // read from LastChosenFolder after the call.
    confirmed =
        !SelectFile(LastChosenFolder, noName, Variant(std::string()), title, owner, mustExist)
             .empty();
  }
  for (std::int32_t i = 1; i <= list.Count(); ++i) {
    ui::ListItem& row = list.ItemAt(i);
    // A cancelled file dialog changes no row.
    if (confirmed && list.Selected(row.key)) {
      // Each row keeps its own file name and changes only its folder: with D:\New chosen,
      // C:\Old\part.sldprt becomes D:\New\part.sldprt. A replacement chosen earlier supplies the
      // name instead of the obsolete reference.
      const std::string base = NewReference(row).empty() ? row.text : NewReference(row);
      const std::string newRef = SetTrailingBackslash(LastChosenFolder, true) + GetFileName(base);
      if (!newRef.empty()) list.SetSubItem(row.key, 2, newRef, "ColNewReferences");
    }
    row.ghosted = false;
  }
}

void frmSwReferences::ChooseFileForClickedRow() {
  ui::ListView& list = *lstVwObsoleteReferences_;
  // The clicked key may be empty or have no row, and Item would throw for a missing one.
  if (SelectedObsoleteReference.empty() || !HasItem(list, SelectedObsoleteReference)) return;
  ui::ListItem& row = list.Item(SelectedObsoleteReference);
  const ui::TwipsRect rect = list.ItemRect(row.key);
  // A double-click outside the row's rectangle, such as in the blank area below the rows, must not
  // open the file dialog for the row clicked last.
  const bool onRow = LastMouseUpY >= rect.top && LastMouseUpY <= rect.top + rect.height &&
                     LastMouseUpX >= list.left && LastMouseUpX <= list.left + list.width;
  if (!list.Selected(row.key) || !onRow) {
    row.ghosted = false;
    return;
  }
  std::string title =
      "Replace Obsolete Reference: " + Quoted(GetFileName(SelectedObsoleteReference));
  const std::string ext = GetFileExtension(SelectedObsoleteReference);
  // The part before the colon is the label and the part after it the pattern; for the extension
  // sldprt this gives "SolidWorks File (*.sldprt):*.sldprt".
  const Variant filter("SolidWorks File (*." + ext + "):*." + ext);
  std::string proposed;
  const std::string current = NewReference(row);
  if (!current.empty()) {
    LastChosenFolder = GetFilePath(current, true);
    proposed = GetFileName(current);
  } else {
    // The folder of an earlier choice is kept for the next row; the obsolete reference's own
    // folder is used only when there is none.
    if (LastChosenFolder.empty()) LastChosenFolder = GetFilePath(SelectedObsoleteReference, true);
    proposed = GetFileName(SelectedObsoleteReference);
  }
  std::int32_t owner = static_cast<std::int32_t>(hWnd());
  bool mustExist = true;
  const std::string chosen =
      SelectFile(LastChosenFolder, proposed, filter, title, owner, mustExist);
  // An empty result leaves any earlier replacement in place.
  if (!chosen.empty()) list.SetSubItem(row.key, 2, chosen, "ColNewReferences");
  row.ghosted = false;
}

}  // namespace nrvsw

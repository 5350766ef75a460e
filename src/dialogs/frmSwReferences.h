#pragma once
// The reference-repair dialog: lists the saved references that point to no file, one row per
// obsolete reference with the document that holds it, and lets the user choose a replacement file
// per row (double-click on one row) or a folder for several selected rows at once. OK returns the
// rows with a replacement as (referencing document, obsolete reference, new reference); Cancel
// and any other closing return Empty.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class ListView;
class TabbedDialog;
struct ColumnHeader;
struct ListItem;
}  // namespace platform::ui

namespace nrvsw {

class frmSwReferences : public platform::ui::Form {
 public:
  frmSwReferences();

  // Entries (reference, referencing document, found, level); shows the not-found ones modally
  // and returns the chosen replacements, or Empty.
  platform::automation::Variant DisplayObsoleteReferences(
      const platform::automation::Variant& DocumentTraverseInfos);

  std::string SelectedObsoleteReference;
  std::string LastChosenFolder;
  std::int32_t LastMouseUpX = -1;  // twips of the list
  std::int32_t LastMouseUpY = -1;
  platform::automation::Variant ChosenReferences;

 protected:
  void BuildLayout() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  void FillObsoleteListView(const platform::automation::Variant& ObsoleteRefs,
                            const platform::automation::Variant& ReferencingDocs);
  void InitSSTabs(std::int32_t TabCount);
  void InitListView();
  void OnOK();
  void OnCancel();

  void LstVwObsoleteReferences_ColumnClick(const platform::ui::ColumnHeader& Column);
  void LstVwObsoleteReferences_ItemClick(platform::ui::ListItem& Item);
  void LstVwObsoleteReferences_MouseUp(std::int32_t Button, std::int32_t Shift, std::int32_t x,
                                       std::int32_t y);
  void LstVwObsoleteReferences_DblClick();
  // The double-click's two cases: a folder for the selected rows, a file for the clicked one.
  void ChooseFolderForSelectedRows();
  void ChooseFileForClickedRow();
  void CmdOK_Click();
  void CmdCancel_Click();
  void CmdHelp_Click();

  platform::ui::TabbedDialog* ssTabReferences_ = nullptr;
  platform::ui::ListView* lstVwObsoleteReferences_ = nullptr;
  platform::ui::CommandButton* cmdOK_ = nullptr;
  platform::ui::CommandButton* cmdCancel_ = nullptr;
  platform::ui::CommandButton* cmdHelp_ = nullptr;
};

}  // namespace nrvsw

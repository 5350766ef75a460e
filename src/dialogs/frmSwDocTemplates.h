#pragma once
// The template choice for a new document: one tab per document-template folder that holds
// templates of the asked types, the folder's templates in a list shown as large icons, a list or
// details, the preview of the template clicked last, and the RapidDraft option for drawings. The
// opener sets DocTemplateTypes, shows the dialog modally and reads the results when CancelDlg is
// False; view mode and tab are remembered for the next opening.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CheckBox;
class CommandButton;
class Frame;
class ImageList;
class Label;
class ListView;
class PictureBox;
class TabStrip;
class TabbedDialog;
struct ListItem;
}  // namespace platform::ui

namespace nrvsw {

class frmSwDocTemplates : public platform::ui::Form {
 public:
  frmSwDocTemplates();

  // The document types to offer: 2 part, 4 assembly, 8 drawing.
  std::int32_t DocTemplateTypes = 0;
  std::string SelectedTemplate;
  // 1 part, 2 assembly, 3 drawing, 0 none.
  std::int32_t SelectedDocType = 0;
  bool RapidDraft = false;
  bool CancelDlg = false;
  // The session's Document Manager access object.
  platform::automation::ObjectRef DocumentManager;
  // One list per tab of (template file, document type) pairs, built at each opening.
  platform::automation::Variant TemplateLists;
  std::int32_t LastMouseUpX = -1;  // twips of the list
  std::int32_t LastMouseUpY = -1;
  std::int32_t LastViewMode = 0;
  std::int32_t LastTabIndex = 0;
  bool TabChangeBusy = false;

 protected:
  void BuildLayout() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  void ScanTemplates();
  void InitTabStrip(std::int32_t ViewMode);
  void InitSSTabs(std::int32_t TabCount);
  void InitListView();
  void FillListView(const platform::automation::Variant& TemplateList);
  void OnTabChange(std::int16_t PreviousTab);
  bool ShowPreview(const std::string& DocFullName);
  void OnOK(bool UseSelectedItem);
  void OnCancel();
  // The view mode and tab kept for the next opening.
  void RememberViewAndTab();

  void TbStrpViews_Click();
  void LstVwTemplates_ItemClick(platform::ui::ListItem& Item);
  void LstVwTemplates_MouseUp(std::int32_t Button, std::int32_t Shift, std::int32_t x,
                              std::int32_t y);
  void LstVwTemplates_DblClick();
  void ChkRapidDraft_Click();
  void CmdOK_Click();
  void CmdCancel_Click();
  void CmdHelp_Click();

  // The template list of a tab; Empty for a tab without one.
  platform::automation::Variant TemplateListOf(std::int32_t tab) const;
  std::int32_t TabListCount() const;

  platform::ui::TabbedDialog* ssTabTemplates_ = nullptr;
  platform::ui::ListView* lstVwTemplates_ = nullptr;
  platform::ui::TabStrip* tbStrpViews_ = nullptr;
  platform::ui::Label* lblPreview_ = nullptr;
  platform::ui::Frame* fraPreview_ = nullptr;
  platform::ui::PictureBox* picPreview_ = nullptr;
  platform::ui::CheckBox* chkRapidDraft_ = nullptr;
  platform::ui::CommandButton* cmdOK_ = nullptr;
  platform::ui::CommandButton* cmdCancel_ = nullptr;
  platform::ui::CommandButton* cmdHelp_ = nullptr;
};

}  // namespace nrvsw

/*
 * Lets the user pick a template for a new document and leaves the template, its document type and
 * the RapidDraft choice in fields for the caller. Form_Load clears the previous outcome, scans the
 * templates, and only then sets up tabs and list, which depend on that scan. LastViewMode and
 * LastTabIndex carry the view and the tab from one showing to the next. OK derives the document
 * type from the chosen template, while Cancel or any close not started by code empties the outcome
 * and sets CancelDlg.
 */
#include "dialogs/frmSwDocTemplates.h"

#include <algorithm>
#include <initializer_list>

#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ProcScope.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TabControls.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "frmSwDocTemplates";
constexpr const char* kNoPreviewPicture = "NoPreviewAvailable";
}  // namespace

frmSwDocTemplates::frmSwDocTemplates() : Form("frmSwDocTemplates") {}

void frmSwDocTemplates::BuildLayout() {
  UseDialogWindowStyle(*this, false, 8865, 5430);
  startUpPosition = ui::StartUpPosition::CenterScreen;
  SetCaption("Neues Solidworks Dokument");

  ssTabTemplates_ = &Add<ui::TabbedDialog>("SSTabTemplates");
  Place(*ssTabTemplates_, 105, 150, 8640, 4590);
  // A single tab for the layout; Form_Load sets the real number through InitSSTabs once the
  // templates are scanned.
  ssTabTemplates_->SetTabs(1);
  ssTabTemplates_->SetTabCaption(0, "Vorlagen");
  lstVwTemplates_ = &Add<ui::ListView>("LstVwTemplates");
  Place(*lstVwTemplates_, 180, 450, 5190, 3930);
  tbStrpViews_ = &Add<ui::TabStrip>("TbStrpViews");
  Place(*tbStrpViews_, 5520, 480, 1080, 315);
  lblPreview_ = &Add<ui::Label>("LblPreview");
  Place(*lblPreview_, 5505, 1200, 1095, 255);
  lblPreview_->SetCaption("Vorschau:");
  fraPreview_ = &Add<ui::Frame>("FraPreview");
  Place(*fraPreview_, 5505, 1365, 2925, 2235);
  for (ui::Control* onTab :
       std::initializer_list<ui::Control*>{lstVwTemplates_, tbStrpViews_, lblPreview_, fraPreview_})
    onTab->MoveInto(ssTabTemplates_, 0);
  picPreview_ = &Add<ui::PictureBox>("PicPreView");
  // Placed within the frame: 105 + 2130 gives 2235, the frame's full height, and the width of 2925
  // matches as well.
  Place(*picPreview_, 0, 105, 2925, 2130);
  picPreview_->picture = kNoPreviewPicture;
  picPreview_->MoveInto(fraPreview_);
  chkRapidDraft_ = &Add<ui::CheckBox>("ChkRapidDraft");
  Place(*chkRapidDraft_, 195, 4830, 2655, 255);
  chkRapidDraft_->SetCaption("&RapidDraft Zeichnung erstellen");
  // Hidden in the layout and hidden again at loading, where its value is also set to 0, so each
  // load begins without a RapidDraft choice.
  chkRapidDraft_->visible = false;
  const DialogButtons cmds = AddOkCancelHelpButtons(*this, 4920, 4845, 6225, 7575);
  cmdOK_ = cmds.ok;
  cmdCancel_ = cmds.cancel;
  cmdHelp_ = cmds.help;

  AddDocTypeImageLists(*this);
  auto& buttons = Add<ui::ImageList>("ImgLstButtons");
  buttons.imageWidth = 16;
  buttons.imageHeight = 15;
  buttons.Add("BtnIcon", "ViewLargeIcons");
  buttons.Add("BtnList", "ViewList");
  buttons.Add("BtnReport", "ViewDetails");

  ssTabTemplates_->onTabClick = [this](std::int32_t previousTab) {
    OnTabChange(static_cast<std::int16_t>(previousTab));
  };
  tbStrpViews_->onClick = [this] { TbStrpViews_Click(); };
  lstVwTemplates_->onItemClick = [this](ui::ListItem& item) { LstVwTemplates_ItemClick(item); };
  lstVwTemplates_->onMouseUp = [this](std::int32_t button, std::int32_t shift, std::int32_t x,
                                      std::int32_t y) {
    LstVwTemplates_MouseUp(button, shift, x, y);
  };
  lstVwTemplates_->onDblClick = [this] { LstVwTemplates_DblClick(); };
  chkRapidDraft_->onClick = [this] { ChkRapidDraft_Click(); };
  cmdOK_->onClick = [this] { CmdOK_Click(); };
  cmdCancel_->onClick = [this] { CmdCancel_Click(); };
  cmdHelp_->onClick = [this] { CmdHelp_Click(); };
}

void frmSwDocTemplates::Form_Initialize() {
  ProcScope scope(kModule, "Form_Initialize");
  RunReportingEachStep(kModule, "Form_Initialize", {[&] {
                         // A manager that is already set is kept; without gSldWorks4EDM the field
                         // stays null and no error is raised.
                         if (!DocumentManager && gSldWorks4EDM)
                           DocumentManager = gSldWorks4EDM->DocumentManager();
                       }});
}

void frmSwDocTemplates::Form_Terminate() {
  ProcScope scope(kModule, "Form_Terminate");
  DocumentManager = nullptr;
}

void frmSwDocTemplates::Form_Load() {
  // The order matters. ScanTemplates comes before InitSSTabs because TabListCount gives the number
  // of tabs, and a count of 0 still makes one tab, so index 0 is valid. The remembered tab is then
  // checked against that number: index 3 with two tabs becomes 0. FillListView comes after this
  // and so uses the corrected index.
  RunReportingEachStep(
      kModule, "Form_Load",
      {[&] {
         SelectedDocType = 0;
         SelectedTemplate.clear();
         RapidDraft = false;
       },
       [&] { SetCaption(DialogText(423)); }, [&] { LoadConnectionIcon(*this); },
       [&] { chkRapidDraft_->SetCaption(DialogText(431)); }, [&] { chkRapidDraft_->SetValue(0); },
       [&] { chkRapidDraft_->visible = false; }, [&] { cmdOK_->SetCaption(DialogText(85)); },
       [&] { cmdCancel_->SetCaption(DialogText(382)); },
       [&] { cmdHelp_->SetCaption(DialogText(432)); }, [&] { ScanTemplates(); },
       [&] { InitTabStrip(LastViewMode); }, [&] { InitSSTabs(std::max(TabListCount(), 1)); },
       [&] { InitListView(); },
       [&] {
         // A remembered tab that this opening does not have falls back to the first.
         if (LastTabIndex < 0 || LastTabIndex >= ssTabTemplates_->Tabs()) LastTabIndex = 0;
         ssTabTemplates_->SetTab(LastTabIndex);
       },
       [&] { FillListView(TemplateListOf(LastTabIndex)); }, [&] { BringToForeground(*this); }});
}

// Only the value 1 counts as ticked; any other state gives false.
void frmSwDocTemplates::ChkRapidDraft_Click() { RapidDraft = chkRapidDraft_->Value() == 1; }

// Called at the start of both OnOK and OnCancel, while the controls still exist to be read. View
// and tab are separate steps, so they can fail separately.
void frmSwDocTemplates::RememberViewAndTab() {
  RunReportingEachStep(kModule, "RememberViewAndTab",
                       {[&] { LastViewMode = lstVwTemplates_->view; },
                        [&] { LastTabIndex = ssTabTemplates_->Tab(); }});
}

// Stores the outcome and closes. With UseSelectedItem false, or with nothing selected in the list,
// SelectedTemplate keeps the value it already has, which is empty after loading unless other code
// has set it. The document type is worked out after the template because it is derived from it,
// and Unload comes last so that the fields are complete when the caller goes on.
void frmSwDocTemplates::OnOK(bool UseSelectedItem) {
  CancelDlg = false;
  RememberViewAndTab();
  RunReportingEachStep(
      kModule, "OnOK",
      {[&] {
         const ui::ListItem* selected = lstVwTemplates_->SelectedItem();
         // The list item's key, not its visible text, identifies the template.
         if (UseSelectedItem && selected) SelectedTemplate = selected->key;
       },
       [&] { SelectedDocType = GetDocTypeByTemplate(SelectedTemplate); }, [&] { Unload(); }});
}

// Empties the outcome but does not unload, because Form_QueryUnload also calls it when a close is
// already under way. View and tab are remembered even on Cancel.
void frmSwDocTemplates::OnCancel() {
  RememberViewAndTab();
  CancelDlg = true;
  SelectedDocType = 0;
  SelectedTemplate.clear();
  RapidDraft = false;
}

void frmSwDocTemplates::CmdOK_Click() { OnOK(true); }

void frmSwDocTemplates::CmdCancel_Click() {
  OnCancel();
  // This unload reaches Form_QueryUnload as kCode, so OnCancel does not run a second time.
  RunReportingEachStep(kModule, "CmdCancel_Click", {[&] { Unload(); }});
}

// The Help button shows nothing of its own: no help topic is set for it.
void frmSwDocTemplates::CmdHelp_Click() {}

void frmSwDocTemplates::Form_QueryUnload(std::int32_t&, std::int32_t UnloadMode) {
  // A closing that the dialog's code did not start counts as Cancel.
  if (UnloadMode != ui::unload_mode::kCode) OnCancel();
}

}  // namespace nrvsw

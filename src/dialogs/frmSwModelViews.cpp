/*
 * Offers a model's view names in a list box and returns the one picked. SetForm loads the form,
 * fills the list and shows it modally; the button handlers leave the outcome in viewName_ and
 * canceled_ before they unload the form. These two members are read after the form has closed.
 */
#include "dialogs/frmSwModelViews.h"

#include "dialogs/mdlDialogHelpers.h"
#include "platform/automation/Convert.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"

namespace nrvsw {

using platform::automation::Variant;
namespace ui = platform::ui;

frmSwModelViews::frmSwModelViews() : Form("frmSwModelViews") {}

void frmSwModelViews::BuildLayout() {
  UseDialogWindowStyle(*this, false, 4515, 3615);

  lstModelViews_ = &Add<ui::ListBox>("LstModelViews");
  Place(*lstModelViews_, 240, 240, 2655, 2205);
  cmdOK_ = &Add<ui::CommandButton>("CmdOK");
  Place(*cmdOK_, 3120, 720, 1215, 375);
  cmdOK_->SetCaption("OK");
  cmdCancel_ = &Add<ui::CommandButton>("CmdCancel");
  Place(*cmdCancel_, 3120, 1560, 1215, 375);
  cmdCancel_->SetCaption("Abbrechen");
  lblModelViews_ = &Add<ui::Label>("LblModelViews");
  Place(*lblModelViews_, 240, 2760, 4095, 615);
  defaultButton = cmdOK_;
  cancelButton = cmdCancel_;

  cmdOK_->onClick = [this] { CmdOK_Click(); };
  cmdCancel_->onClick = [this] { CmdCancel_Click(); };
}

std::string frmSwModelViews::SetForm(const Variant& ModelViewNames) {
  // Loading comes first because the list box must exist before it is cleared and filled.
  Load();
  lstModelViews_->Clear();
  const std::int32_t last = platform::automation::UBound(ModelViewNames);
  for (std::int32_t i = 0; i <= last; ++i) {
    lstModelViews_->AddItem(platform::automation::CStr(ModelViewNames.AsArray().At(i)));
  }
  Show(true);
  return viewName_;
}

void frmSwModelViews::Form_Load() {
  lblModelViews_->SetCaption(DialogText(381));
  cmdOK_->SetCaption(DialogText(85));
  cmdCancel_->SetCaption(DialogText(382));
  SetCaption(DialogText(380));
  LoadConnectionIcon(*this);
  BringToForeground(*this);
}

void frmSwModelViews::CmdOK_Click() {
  const std::int32_t selected = lstModelViews_->ListIndex();
  // OK without a selected row also returns an empty name; Canceled() tells this apart from a
  // cancel.
  viewName_ = selected < 0 ? std::string() : lstModelViews_->List(selected);
  canceled_ = false;
  Unload();
}

void frmSwModelViews::CmdCancel_Click() {
  // Cleared so that the name from an earlier showing is not returned.
  viewName_.clear();
  canceled_ = true;
  Unload();
}

// For kCode the values set by the button handlers must stay.
void frmSwModelViews::Form_QueryUnload(std::int32_t&, std::int32_t UnloadMode) {
  // A close the dialog's own code did not start counts as Cancel.
  if (UnloadMode == ui::unload_mode::kCode) return;
  viewName_.clear();
  canceled_ = true;
}

void frmSwModelViews::Form_Unload(std::int32_t&) { FrontCadWindow(); }

}  // namespace nrvsw

/*
 * Lets the user choose a configuration name or keep the active one, and hands the outcome back
 * through result_. SelectConfig stores its input in members, shows the dialog modally and returns
 * result_ once it is closed. Form_Load builds the texts and the list from those members, the
 * option buttons write a provisional result, and OK or Cancel writes the final one before
 * unloading. A close from outside the dialog's code is turned into Null in Form_QueryUnload.
 */
#include "dialogs/frmSwModelConfigs.h"

#include "dialogs/mdlDialogHelpers.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"

namespace nrvsw {

using platform::automation::Variant;
namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "FrmSwModelConfigs";
// The option's caption wraps after this many characters.
constexpr std::int32_t kCharsPerLine = 60;
}  // namespace

frmSwModelConfigs::frmSwModelConfigs() : Form("frmSwModelConfigs") {}

void frmSwModelConfigs::BuildLayout() {
  UseDialogWindowStyle(*this, false, 5910, 4725);
  const ui::Font controlFont{"MS Sans Serif", 9.75, false};

  // Both option buttons carry the same name and differ by their index, 0 for the list and 1 for
  // the active configuration; the click handler gets this index.
  optNamed_ = &Add<ui::OptionButton>("OptUseNamedConfig", 0);
  Place(*optNamed_, 120, 120, 5605, 255);
  lstConfigNames_ = &Add<ui::ListBox>("LstConfigNames");
  Place(*lstConfigNames_, 330, 420, 5400, 2460);
  optActive_ = &Add<ui::OptionButton>("OptUseNamedConfig", 1);
  Place(*optActive_, 120, 3000, 5605, 255);
  cmdOK_ = &Add<ui::CommandButton>("CmdOK");
  Place(*cmdOK_, 1200, 3420, 1200, 420);
  cmdOK_->SetCaption("OK");
  cmdCancel_ = &Add<ui::CommandButton>("CmdCancel");
  Place(*cmdCancel_, 3600, 3420, 1200, 420);
  cmdCancel_->SetCaption("Abbrechen");
  fraComment_ = &Add<ui::Frame>("FraComment");
  Place(*fraComment_, 120, 3900, 5620, 750);
  lblConfigNames_ = &Add<ui::Label>("LblConfigNames");
  Place(*lblConfigNames_, 120, 150, 5400, 480);
  lblConfigNames_->MoveInto(fraComment_);
  // Runs after the last Add so that it reaches all the controls.
  for (const auto& control : Controls()) control->font = controlFont;
  defaultButton = cmdOK_;
  cancelButton = cmdCancel_;

  optNamed_->onClick = [this] { OptUseNamedConfig_Click(0); };
  optActive_->onClick = [this] { OptUseNamedConfig_Click(1); };
  cmdOK_->onClick = [this] { CmdOK_Click(); };
  cmdCancel_->onClick = [this] { CmdCancel_Click(); };
}

Variant frmSwModelConfigs::SelectConfig(const Variant& ModelConfigNames,
                                        std::string& ActiveConfigName) {
  // Stored before Show, because Form_Load reads both members while the dialog opens.
  configNames_ = ModelConfigNames;
  activeConfigName_ = ActiveConfigName;
  Show(true);
  return result_;
}

// Makes room for a long caption by moving everything below the option down. The line count is
// rounded up: 60 characters give (60 + 59) / 60 = 1 and change nothing, 61 give 120 / 60 = 2. With
// a height of 255 the frame and the buttons then move by 510, and the option becomes 765 high.
void frmSwModelConfigs::GrowForOptionCaption(const std::string& caption) {
  const std::int32_t length = platform::automation::Len(caption);
  const std::int32_t lines = (length + kCharsPerLine - 1) / kCharsPerLine;
  if (lines <= 1) return;
  // Read before the option grows, since the moves are multiples of the old height.
  const std::int32_t h = optActive_->height;
  height += lines * h;
  fraComment_->top += lines * h;
  cmdOK_->top += lines * h;
  cmdCancel_->top += lines * h;
  optActive_->height = (lines + 1) * h;
}

void frmSwModelConfigs::Form_Load() {
  std::string activeCaption;
  RunReportingEachStep(
      kModule, "Form_Load",
      {[&] { SetCaption(DialogText(390)); }, [&] { optNamed_->SetCaption(DialogText(391)); },
       [&] {
         activeCaption = DialogText(392);
         if (!activeConfigName_.empty()) activeCaption += "\r\n [\"" + activeConfigName_ + "\"]";
       },
       [&] { GrowForOptionCaption(activeCaption); }, [&] { optActive_->SetCaption(activeCaption); },
       [&] { lblConfigNames_->SetCaption(DialogText(393)); },
       [&] { cmdOK_->SetCaption(DialogText(85)); }, [&] { cmdOK_->toolTipText = DialogText(394); },
       [&] { cmdCancel_->SetCaption(DialogText(382)); },
       [&] { cmdCancel_->toolTipText = DialogText(395); },
       [&] {
         lstConfigNames_->Clear();
         // The last index is included; -1 leaves the list empty.
         const std::int32_t last = platform::automation::UBound(configNames_);
         for (std::int32_t i = 0; i <= last; ++i) {
           const std::string name = platform::automation::CStr(configNames_.AsArray().At(i));
           lstConfigNames_->AddItem(name);
           // Preselects the active configuration by exact, case-sensitive comparison. The
           // ListIndex test keeps the first match if the name occurs twice; without a match this
           // step selects nothing.
           if (!activeConfigName_.empty() && name == activeConfigName_ &&
               lstConfigNames_->ListIndex() < 0) {
             lstConfigNames_->SetListIndex(lstConfigNames_->NewIndex());
           }
         }
       },
       [&] { optNamed_->SetValue(true); }, [&] { LoadConnectionIcon(*this); }});
}

void frmSwModelConfigs::Form_Activate() { BringToForeground(*this); }

// Empty when no row is selected, because ListIndex is then negative.
std::string frmSwModelConfigs::SelectedName() const {
  const std::int32_t selected = lstConfigNames_->ListIndex();
  return selected < 0 ? std::string() : lstConfigNames_->List(selected);
}

void frmSwModelConfigs::OptUseNamedConfig_Click(std::int32_t Index) {
  if (Index == 0) {
    lstConfigNames_->enabled = true;
    result_ = Variant(SelectedName());
  } else {
    // The disabled list keeps its selection, so a return to the first option finds it again.
    lstConfigNames_->enabled = false;
    result_ = Variant(activeConfigName_);
  }
}

// Decides anew from the controls, because the list selection may have changed since the last
// option click. With no row selected, the active name is returned even under the first option.
void frmSwModelConfigs::CmdOK_Click() {
  const bool fromList = optNamed_->Value() && lstConfigNames_->ListIndex() >= 0;
  result_ = Variant(fromList ? SelectedName() : activeConfigName_);
  Unload();
}

void frmSwModelConfigs::CmdCancel_Click() {
  // Null, not an empty text, marks the cancel: an empty name can also come from OK when no active
  // name was given.
  result_ = Variant::Null();
  Unload();
}

// The buttons' own Unload calls arrive with kCode and keep the result just set.
void frmSwModelConfigs::Form_QueryUnload(std::int32_t&, std::int32_t UnloadMode) {
  // A close the dialog's own code did not start counts as Cancel.
  if (UnloadMode != ui::unload_mode::kCode) result_ = Variant::Null();
}

void frmSwModelConfigs::Form_Unload(std::int32_t&) { FrontCadWindow(); }

}  // namespace nrvsw

/*
 * Offers three rebuild scopes and leaves the choice as a number in RebuildOption. BuildLayout
 * creates the controls with English captions, and Form_Load replaces these with DialogText entries
 * and preselects the first option. OK and Cancel both write RebuildOption before they unload the
 * form, and Form_QueryUnload turns a close by other means into Cancel. The caller can therefore
 * rely on the number once the modal showing has ended.
 */
#include "dialogs/frmRebuildOptionsDialog.h"

#include "dialogs/mdlDialogHelpers.h"
#include "platform/automation/Error.h"
#include "platform/ui/Controls.h"

namespace nrvsw {

namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "frmRebuildOptionsDialog";
constexpr std::int32_t kControlArrayElementDoesNotExist = 340;
}  // namespace

frmRebuildOptionsDialog::frmRebuildOptionsDialog() : Form("frmRebuildOptionsDialog") {}

void frmRebuildOptionsDialog::BuildLayout() {
  UseDialogWindowStyle(*this, true, 7425, 3120);
  font = ui::Font{"MS Sans Serif", 12, false};
  SetCaption("Rebuild options");

  auto& frame = Add<ui::Frame>("FraRebuildOptions");
  // Reaches from -120 to 7455 across and from -120 to 3255 down, past the 7425 by 3120 of the
  // window on every side, so the frame's border stays out of view.
  Place(frame, -120, -120, 7575, 3375);
  frame.font = ui::Font{"MS Sans Serif", 8.25, false};
  static const char* const kLayoutCaptions[] = {
      // Three captions; the parentheses keep each long one whole over two lines.
      "Rebuilds only those features in the model that need a rebuild.",
      ("Rebuilds all of the features in the top level of the assembly,                  "
       "regardless if they need a rebuild or not."),
      ("Rebuilds all of the features in the top level assembly and all subassemblies, regardless "
       "if they need a rebuild or not.")};
  for (std::int32_t i = 1; i <= 3; ++i) {
    auto& option = Add<ui::OptionButton>("OptRebuild", i);
    // The tops are 240, 840 and 1440, so the last option ends at 2040, above the buttons at 2280.
    // Control indexes start at 1, caption indexes at 0.
    Place(option, 240, 240 + (i - 1) * 600, 7215, 600);
    option.font = ui::Font{"MS Sans Serif", 9.75, false};
    option.SetCaption(kLayoutCaptions[i - 1]);
    option.MoveInto(&frame);
  }
  auto& ok = Add<ui::CommandButton>("CmdOK");
  Place(ok, 1680, 2280, 1560, 660);
  ok.SetCaption("OK");
  auto& cancel = Add<ui::CommandButton>("CmdCancel");
  Place(cancel, 4320, 2280, 1560, 660);
  cancel.SetCaption("Cancel");
  for (ui::Control* button : {static_cast<ui::Control*>(&ok), static_cast<ui::Control*>(&cancel)}) {
    button->font = font;
    button->MoveInto(&frame);
  }
  ok.onClick = [this] { CmdOK_Click(); };
  cancel.onClick = [this] { CmdCancel_Click(); };
}

ui::OptionButton& frmRebuildOptionsDialog::OptRebuild(std::int32_t Index) const {
  // A missing control and one of another type both give null here, and both end in the raised
  // error, so callers get a usable reference or none.
  auto* option = dynamic_cast<ui::OptionButton*>(Find("OptRebuild", Index));
  if (!option) platform::automation::Raise(kControlArrayElementDoesNotExist);
  return *option;
}

void frmRebuildOptionsDialog::Form_Load() {
  // Each caption is a step of its own, so a failure can be reported for that control alone.
  // Selecting option 1 last gives OK a valid choice from the start.
  RunReportingEachStep(
      kModule, "Form_Load",
      {[&] { SetCaption(DialogText(461)); }, [&] { OptRebuild(1).SetCaption(DialogText(462)); },
       [&] { OptRebuild(2).SetCaption(DialogText(463)); },
       [&] { OptRebuild(3).SetCaption(DialogText(464)); },
       [&] { Find("CmdOK")->SetCaption(DialogText(84)); },
       [&] { Find("CmdCancel")->SetCaption(DialogText(87)); },
       [&] { OptRebuild(1).SetValue(true); }});
}

void frmRebuildOptionsDialog::OnOK() {
  // An option whose state cannot be read counts as chosen.
  auto chosen = [this](std::int32_t index) {
    // Stays true if the read fails; a failure on option 1 therefore ends in 1, the smallest
    // rebuild.
    bool value = true;
    RunReportingEachStep(kModule, "OnOK", {[&] { value = OptRebuild(index).Value(); }});
    return value;
  };
  if (chosen(1)) {
    RebuildOption = 1;
  } else if (chosen(2)) {
    RebuildOption = 2;
  } else {
    // Option 3 is not read: it is what remains when neither 1 nor 2 is chosen.
    RebuildOption = 3;
  }
}

void frmRebuildOptionsDialog::OnCancel() {
  RunReportingEachStep(kModule, "OnCancel", {[&] { RebuildOption = 0; }});
}

void frmRebuildOptionsDialog::CmdOK_Click() {
  // The choice is stored before Unload. That unload arrives in Form_QueryUnload as kCode, so the
  // number is not reset there.
  RunReportingEachStep(kModule, "CmdOK_Click", {[&] { OnOK(); }, [&] { Unload(); }});
}

void frmRebuildOptionsDialog::CmdCancel_Click() {
  RunReportingEachStep(kModule, "CmdCancel_Click", {[&] { OnCancel(); }, [&] { Unload(); }});
}

void frmRebuildOptionsDialog::Form_QueryUnload(std::int32_t&, std::int32_t UnloadMode) {
  // RebuildOption keeps the number of an earlier showing until it is written, so without the reset
  // a window closed by other means could pass on an old choice.
  RunReportingEachStep(kModule, "Form_QueryUnload",
                       {[&] {
                          // A close the dialog's own code did not start counts as Cancel.
                          if (UnloadMode != ui::unload_mode::kCode) OnCancel();
                        },
                        [&] { FrontCadWindow(); }});
}

}  // namespace nrvsw

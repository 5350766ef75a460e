/*
 * Lets the user pick a drawing's sheet format, either a format file from a list or a free paper
 * width and height. The Dwg fields are both input and output: the caller sets them before loading,
 * Form_Load turns them into control states, and the option buttons write the kind of choice back
 * at once. OK closes the dialog only if OnOK accepts the entries, while Cancel and any closing
 * from outside the code reset the fields. CancelDlg tells the caller which of the two happened.
 */
#include "dialogs/frmSwSheetFormat.h"

#include <initializer_list>

#include "app/clsApp.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Pictures.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::Variant;
namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "frmSwSheetFormat";
constexpr const char* kDefaultPreview = "SheetFormatPreview";

// Active boxes show window text on the window background, inactive ones grey text on the
// scroll-bar colour.
void UseBoxColours(ui::Control& box, bool active) {
  box.enabled = active;
  box.foreColor = active ? "vbWindowText" : "vbGrayText";
  box.backColor = active ? "vbWindowBackground" : "vbScrollBars";
}
}  // namespace

frmSwSheetFormat::frmSwSheetFormat() : Form("frmSwSheetFormat") {}

// The captions given here are replaced in Form_Load, for the form, the options and the buttons, by
// DialogText entries.
void frmSwSheetFormat::BuildLayout() {
  UseDialogWindowStyle(*this, false, 8310, 4185);
  startUpPosition = ui::StartUpPosition::CenterOwner;
  SetCaption("Blattformat");

  // Both option buttons carry the same name and differ by index, 0 for a standard format and 1 for
  // a user size. OptSheetFormatType_Click receives the same numbers.
  optStandard_ = &Add<ui::OptionButton>("OptSheetFormatType", 0);
  Place(*optStandard_, 105, 165, 3000, 255);
  optStandard_->SetCaption("&Standardblattgröße");
  lstSheetFormats_ = &Add<ui::ListBox>("LstSheetFormats");
  Place(*lstSheetFormats_, 360, 600, 2190, 1650);
  // Keeps the list at the height given above instead of letting it shrink to whole rows.
  lstSheetFormats_->integralHeight = false;
  txtSheetFormat_ = &Add<ui::TextBox>("TxtSheetFormat");
  Place(*txtSheetFormat_, 360, 2400, 2190, 360);
  cmdCustomSheetFormat_ = &Add<ui::CommandButton>("CmdCustomSheetFormat");
  Place(*cmdCustomSheetFormat_, 3240, 2400, 1500, 360);
  cmdCustomSheetFormat_->SetCaption("&Durchsuchen...");
  chkShowSheetFormat_ = &Add<ui::CheckBox>("ChkShowSheetFormat");
  Place(*chkShowSheetFormat_, 360, 2880, 2700, 255);
  chkShowSheetFormat_->SetCaption("Blattformat anzeigen");
  optUserSize_ = &Add<ui::OptionButton>("OptSheetFormatType", 1);
  Place(*optUserSize_, 105, 3300, 3000, 255);
  optUserSize_->SetCaption("&Benutzerdefinierte Blattgröße");
  lblPaperWidth_ = &Add<ui::Label>("LblPaperWidth");
  Place(*lblPaperWidth_, 330, 3780, 600, 255);
  lblPaperWidth_->SetCaption("B&reite:");
  txtPaperWidth_ = &Add<ui::TextBox>("TxtPaperWidth");
  Place(*txtPaperWidth_, 1005, 3735, 1095, 360);
  lblPaperHeight_ = &Add<ui::Label>("LblPaperHeight");
  Place(*lblPaperHeight_, 2460, 3780, 600, 255);
  lblPaperHeight_->SetCaption("H&öhe:");
  txtPaperHeight_ = &Add<ui::TextBox>("TxtPaperHeight");
  Place(*txtPaperHeight_, 3120, 3735, 1095, 360);
  cmdOK_ = &Add<ui::CommandButton>("CmdOK");
  Place(*cmdOK_, 3240, 150, 1350, 360);
  cmdOK_->SetCaption("OK");
  cmdCancel_ = &Add<ui::CommandButton>("CmdCancel");
  Place(*cmdCancel_, 3240, 600, 1350, 360);
  cmdCancel_->SetCaption("Abbrechen");
  cmdHelp_ = &Add<ui::CommandButton>("CmdHelp");
  Place(*cmdHelp_, 3240, 1050, 1350, 360);
  cmdHelp_->SetCaption("&Hilfe");
  lblPreview_ = &Add<ui::Label>("LblPreview");
  Place(*lblPreview_, 4860, 240, 1815, 255);
  lblPreview_->SetCaption("Vorschau:");
  fraPreview_ = &Add<ui::Frame>("FraPreview");
  Place(*fraPreview_, 4830, 600, 3330, 2340);
  fraPreview_->backColor = "vbWindowFrame";
  imgPreview_ = &Add<ui::Image>("ImgPreView");
  Place(*imgPreview_, 15, 15, 3300, 2310);
  imgPreview_->MoveInto(fraPreview_);
  imgPreview_->stretch = true;
  imgPreview_->picture = kDefaultPreview;
  lblSheetFormatWidthCaption_ = &Add<ui::Label>("LblSheetFormatWidthCaption");
  Place(*lblSheetFormatWidthCaption_, 4860, 3060, 600, 255);
  lblSheetFormatWidthCaption_->SetCaption("B&reite:");
  lblSheetFormatWidth_ = &Add<ui::Label>("LblSheetFormatWidth");
  Place(*lblSheetFormatWidth_, 5460, 3060, 1035, 255);
  lblSheetFormatHeightCaption_ = &Add<ui::Label>("LblSheetFormatHeightCaption");
  Place(*lblSheetFormatHeightCaption_, 6495, 3060, 600, 255);
  lblSheetFormatHeightCaption_->SetCaption("H&öhe:");
  lblSheetFormatHeight_ = &Add<ui::Label>("LblSheetFormatHeight");
  Place(*lblSheetFormatHeight_, 7095, 3060, 1035, 255);
  comDlg_ = &Add<ui::CommonDialog>("ComDlgCustomDwgTemplates");

  const ui::Font controlFont{"MS Sans Serif", 9.75, false};
  font = controlFont;
  // Reaches only the controls added so far, so a new control has to be added above this loop to
  // get the font.
  for (const auto& control : Controls()) control->font = controlFont;
  // No button makes the other controls validate.
  for (ui::Control* button :
       std::initializer_list<ui::Control*>{cmdCustomSheetFormat_, cmdOK_, cmdCancel_, cmdHelp_})
    button->causesValidation = false;
  // Enter then acts as OK and Escape as Cancel.
  defaultButton = cmdOK_;
  cancelButton = cmdCancel_;

  optStandard_->onClick = [this] { OptSheetFormatType_Click(0); };
  optUserSize_->onClick = [this] { OptSheetFormatType_Click(1); };
  lstSheetFormats_->onClick = [this] { LstSheetFormats_Click(); };
  txtSheetFormat_->onChange = [this] { TxtSheetFormat_Change(); };
  cmdCustomSheetFormat_->onClick = [this] { CmdCustomSheetFormat_Click(); };
  cmdOK_->onClick = [this] { CmdOK_Click(); };
  cmdCancel_->onClick = [this] { CmdCancel_Click(); };
  cmdHelp_->onClick = [this] { CmdHelp_Click(); };
}

// Collects the Dwg fields for the log, with the caller's own pairs in front. The values are copies
// taken at the time of the call, so a method that changes the fields must call it again to log the
// new state.
NameValues frmSwSheetFormat::DlgValues(NameValues first) const {
  first.insert(first.end(), {{"DwgTemplateFile", Variant(DwgTemplateFile)},
                             {"DwgTemplateType", Variant(DwgTemplateType)},
                             {"DwgPaperSize", Variant(DwgPaperSize)},
                             {"DwgPaperWidth", Variant(DwgPaperWidth)},
                             {"DwgPaperHeight", Variant(DwgPaperHeight)}});
  return first;
}

void frmSwSheetFormat::Form_Initialize() { ProcScope scope(kModule, "Form_Initialize"); }

void frmSwSheetFormat::Form_Terminate() { ProcScope scope(kModule, "Form_Terminate"); }

// Needs the Dwg fields set by the caller beforehand, since they decide which option is
// preselected. A failure is reported and skips the remaining steps, but does not leave this
// method.
void frmSwSheetFormat::Form_Load() {
  ProcScope scope(kModule, "Form_Load", DlgValues());
  try {
    SetCaption(DialogText(433));
    LoadConnectionIcon(*this);
    SheetFormatPaths = GetSheetFormatPaths();
    SheetFormats = GetSheetFormats(SheetFormatPaths);
    // The sorted array replaces the unsorted one and must keep the same order as the list box,
    // because LstSheetFormats_Click uses the list index directly as the array index.
    SheetFormats = GetSheetFormatsSorted(SheetFormats, *lstSheetFormats_, StdSheetFormats,
                                         StdSheetFormatNames);
    optStandard_->SetCaption(DialogText(434));
    optUserSize_->SetCaption(DialogText(435));
    chkShowSheetFormat_->SetCaption(DialogText(436));
    cmdCustomSheetFormat_->SetCaption(DialogText(437));
    lblPaperHeight_->SetCaption(DialogText(439));
    lblSheetFormatHeightCaption_->SetCaption(DialogText(439));
    lblPaperWidth_->SetCaption(DialogText(440));
    lblSheetFormatWidthCaption_->SetCaption(DialogText(440));
    cmdOK_->SetCaption(DialogText(84));
    cmdCancel_->SetCaption(DialogText(87));
    cmdHelp_->SetCaption(DialogText(8));
    // The remembered file is not offered to the list: no entry could lead back to it.
    // An empty list has no entry 0 to take; the opening goes on without it.
    const bool hasEntries = lstSheetFormats_->ListCount() > 0;
    // Any type from 0 up to kSheetFormatFromFile is treated as a format from a file. A type that
    // is neither in this range nor kSheetFormatNone selects no option here.
    if (DwgTemplateType >= 0 && DwgTemplateType <= kSheetFormatFromFile) {
      DwgTemplateType = kSheetFormatFromFile;
      optStandard_->SetValue(true);
      if (hasEntries) lstSheetFormats_->SetListIndex(0);
    } else if (DwgTemplateType == kSheetFormatNone) {
      DwgPaperSize = kPaperSizeUserDefined;
      optUserSize_->SetValue(true);
      // The list gets an entry for a user size too, so one is already selected if the user
      // switches to a standard format.
      if (hasEntries) lstSheetFormats_->SetListIndex(0);
      txtPaperWidth_->SetText(SizeText(DwgPaperWidth));
      txtPaperHeight_->SetText(SizeText(DwgPaperHeight));
    }
    BringToForeground(*this);
  } catch (...) {
    scope.ReportError();
  }
  // Stands after the catch so that the final values are logged even when loading failed halfway.
  for (auto& [name, value] : DlgValues()) scope.Var(name, value);
}

// The two halves of the dialog exclude each other: index 0 enables the list, the file box and the
// browse button and disables width and height, and index 1 does the reverse.
void frmSwSheetFormat::OptSheetFormatType_Click(std::int32_t Index) {
  if (Index != 0 && Index != 1) return;
  const bool standard = Index == 0;
  RunReportingEachStep(
      kModule, "OptSheetFormatType_Click",
      {[&] {
         // Written at the click and not at OK, so the field follows the option while the dialog is
         // open. Cancel relies on ResetDlgResults to undo it.
         DwgTemplateType = standard ? kSheetFormatFromFile : kSheetFormatNone;
         if (!standard) DwgPaperSize = kPaperSizeUserDefined;
       },
       [&] { UseBoxColours(*lstSheetFormats_, standard); },
       [&] { UseBoxColours(*txtSheetFormat_, standard); },
       [&] { cmdCustomSheetFormat_->enabled = standard; },
       [&] { lblPaperHeight_->enabled = !standard; }, [&] { lblPaperWidth_->enabled = !standard; },
       [&] { UseBoxColours(*txtPaperHeight_, !standard); },
       [&] { UseBoxColours(*txtPaperWidth_, !standard); }});
}

void frmSwSheetFormat::LstSheetFormats_Click() {
  RunReportingEachStep(kModule, "LstSheetFormats_Click", {[&] {
                         const std::int32_t entry = lstSheetFormats_->ListIndex();
                         // Only the file name goes into the box; the full entry stays in
                         // SheetFormats. The list index counts from 0, so the array has to start
                         // at 0 as well.
                         txtSheetFormat_->SetText(GetFileName(
                             platform::automation::CStr(SheetFormats.AsArray().At(entry))));
                       }});
}

// When OnOK returns false the dialog stays open and CancelDlg keeps its value, so the user can
// correct the entries.
void frmSwSheetFormat::CmdOK_Click() {
  if (!OnOK()) return;
  // Set before Unload, because Form_QueryUnload logs it and leaves the results alone for a closing
  // from code.
  CancelDlg = false;
  Unload();
}

void frmSwSheetFormat::CmdCancel_Click() {
  // The reset has to be done here, since Form_QueryUnload skips it when the closing comes from
  // code.
  ResetDlgResults();
  Unload();
}

void frmSwSheetFormat::CmdHelp_Click() {
  if (ThisApp) ThisApp->ShowHelpFile();
}

// The caller has to look at CancelDlg to recognise a cancelled dialog: kSheetFormatNone alone is
// also the type of a user-defined size.
void frmSwSheetFormat::ResetDlgResults() {
  DwgPaperHeight = 0;
  DwgPaperWidth = 0;
  DwgPaperSize = 0;
  CancelDlg = true;
  DwgTemplateType = kSheetFormatNone;
  DwgTemplateFile.clear();
}

// Cancel is logged but not changed, so this method never holds the dialog open.
void frmSwSheetFormat::Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) {
  ProcScope scope(kModule, "Form_QueryUnload",
                  DlgValues({{"Cancel", Variant(Cancel)}, {"UnloadMode", Variant(UnloadMode)}}));
  try {
    // A closing the dialog did not make itself counts as Cancel.
    if (UnloadMode != ui::unload_mode::kCode) ResetDlgResults();
    // Runs for a closing by OK as well as by Cancel, after any reset.
    FrontCadWindow();
  } catch (...) {
    scope.ReportError();
  }
  // The values are gathered a second time, so the log shows the fields as they were on entry and
  // as the reset left them.
  for (auto& [name, value] :
       DlgValues({{"Cancel", Variant(Cancel)}, {"UnloadMode", Variant(UnloadMode)}}))
    scope.Var(name, value);
  scope.Var("CancelDlg", CancelDlg);
}

}  // namespace nrvsw

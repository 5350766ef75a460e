#include "dialogs/frmAppInfo.h"

#include "dialogs/mdlDialogHelpers.h"
#include "foundation/LibraryModule.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Pictures.h"

namespace nrvsw {

namespace ui = platform::ui;

namespace {
constexpr const char* kProductPicture = "NorvaneInfoAbout";
constexpr const char* kCreditsPointer = "NorvaneHand";

// The library's version as the about box shows it: major, minor, 0 and revision.
std::string LibraryVersionText() {
  const auto version = LibraryVersion();
  return std::to_string(version.major) + "." + std::to_string(version.minor) + ".0." +
         std::to_string(version.revision);
}

std::string NorvaneVersionText() {
  // A null global raises the automation error for an unset object variable instead of being
  // dereferenced. Form_Load does not catch it, so it passes on to the code that loads the form.
  if (!gNRV4CAD3D) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return gNRV4CAD3D->Version();
}
}  // namespace

frmAppInfo::frmAppInfo() : Form("frmAppInfo") {}

void frmAppInfo::BuildLayout() {
  UseDialogWindowStyle(*this, false, 9000, 5475);
  startUpPosition = ui::StartUpPosition::CenterScreen;
  font = ui::Font{"MS Sans Serif", 8.25, true};
  SetCaption("NORVANE Info");

  pctInfoAbout_ = &Add<ui::PictureBox>("PctInfoAbout");
  Place(*pctInfoAbout_, 180, 180, 8700, 2655);
  pctInfoAbout_->picture = kProductPicture;
  // Row tops advance by the label height of 270, as from 3345 to 3615, so the four rows adjoin
  // without overlapping.
  auto label = [this](const char* name, std::int32_t top, const char* caption) {
    auto& added = Add<ui::Label>(name);
    Place(added, 240, top, 4200, 270);
    added.wordWrap = true;
    added.SetCaption(caption);
    return &added;
  };
  lblTitle_ = label("LblTitle", 3345, "NORVANE SolidWorks");
  // This caption and the two version captions hold only control names until Form_Load replaces
  // them.
  lblDLLCopyright_ = label("LblDLLCopyright", 3615, "LblDLLCopyright");
  lblNrvVersion_ = label("LblNrvVersion", 3885, "LblNrvVersion");
  lblDLLVersion_ = label("LblDLLVersion", 4155, "LblDLLVersion");
  lblTrademarksAndCredits_ = &Add<ui::Label>("LblTrademarksAndCredits");
  Place(*lblTrademarksAndCredits_, 4500, 3000, 4200, 285);
  lblTrademarksAndCredits_->mousePointer = ui::mouse_pointer::kCustom;
  lblTrademarksAndCredits_->mouseIcon = kCreditsPointer;
  txtTrademarksAndCredits_ = &Add<ui::TextBox>("TxtTrademarksAndCredits");
  Place(*txtTrademarksAndCredits_, 4500, 3300, 4350, 1590);
  txtTrademarksAndCredits_->multiLine = true;
  txtTrademarksAndCredits_->scrollBars = 2;
  txtTrademarksAndCredits_->locked = true;
  txtTrademarksAndCredits_->backColor = "vbButtonFace";
  txtTrademarksAndCredits_->foreColor = "vbButtonText";
  cmdOK_ = &Add<ui::CommandButton>("CmdOK");
  Place(*cmdOK_, 7650, 4960, 1200, 360);
  cmdOK_->SetCaption("&OK");
  // Runs after the last Add, so that no control misses this font, which differs from the form's
  // own.
  for (const auto& control : Controls())
    control->font = ui::Font{"Microsoft Sans Serif", 8.25, false};

  cmdOK_->onClick = [this] { CmdOK_Click(); };
}

void frmAppInfo::Form_Load() {
  SetCaption(DialogText(74));
  lblTitle_->SetCaption(DialogText(75));
  lblDLLCopyright_->SetCaption(DialogText(78));
  // The number follows the text directly, so any separating blank has to be part of the dialog
  // text.
  lblDLLVersion_->SetCaption(DialogText(76) + LibraryVersionText());
  lblNrvVersion_->SetCaption(DialogText(77) + NorvaneVersionText());
  lblTrademarksAndCredits_->SetCaption(DialogText(79));
  txtTrademarksAndCredits_->SetText(DialogText(80));
  LoadConnectionIcon(*this);
  BringToForeground(*this);
}

void frmAppInfo::CmdOK_Click() { Unload(); }

}  // namespace nrvsw

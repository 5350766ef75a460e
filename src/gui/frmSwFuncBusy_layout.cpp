// The layout of the function progress window (twips) and its three image lists. Pictures are
// named after their list and their key, or their number where they have no key.
#include <string>
#include <vector>

#include "gui/frmSwFuncBusy.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Timer.h"

namespace nrvsw {

using namespace platform::ui;

namespace {

// Returns the control it was given, so that BuildLayout can add, place and remember a control in
// one expression.
template <typename Kind>
Kind& Place(Kind& control, std::int32_t left, std::int32_t top, std::int32_t width,
            std::int32_t height) {
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  return control;
}

// Fills an image list with `count` pictures of `size` pixels; the last keys.size() carry keys.
void FillImageList(ImageList& list, std::int32_t count, std::int32_t size,
                   const std::vector<std::string>& keys) {
  list.imageWidth = size;
  list.imageHeight = size;
  // Number of the first picture with a key. For 27 pictures and 14 keys it is 27 - 14 + 1 = 14, so
  // PRINTDOC names picture 14 and OPENDOC picture 27. There must not be more keys than pictures.
  const std::int32_t firstKeyed = count - static_cast<std::int32_t>(keys.size()) + 1;
  // Counts from 1, matching the picture numbers that GetFuncImgIndex returns.
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::string key = n >= firstKeyed ? keys[static_cast<std::size_t>(n - firstKeyed)] : "";
    list.Add(key, list.Name() + "(" + (key.empty() ? std::to_string(n) : key) + ")");
  }
}

}  // namespace

// Sets the frame alone; the controls come into being in BuildLayout, so their pointers must not be
// used before that has run.
frmSwFuncBusy::frmSwFuncBusy() : Form(kFrmSwFuncBusyModule) {
  SetCaption("Norvane-SolidWorks-Schnittstelle");
  icon = kOwnIcon;
  width = 5370;
  height = 3090;
  borderStyle = BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  startUpPosition = StartUpPosition::CenterOwner;
  closedByCode = true;
}

void frmSwFuncBusy::BuildLayout() {
  picFunc_ = &Place(Add<PictureBox>("PicFunc"), 120, 240, 360, 360);
  lblSwFunc_ = &Place(Add<Label>("LblSwFunc"), 600, 240, 4575, 300);
  lblSwFunc_->SetCaption("SolidWorks-Funktion");
  lblSwFunc_->font.size = 13.5;
  picActiveFile_ = &Place(Add<PictureBox>("PicActiveFile"), 480, 720, 375, 375);
  lblActiveFile_ = &Place(Add<Label>("LblActiveFile"), 960, 780, 4215, 255);
  lblActiveFile_->SetCaption("Aktuelle Datei");
  lblActiveFile_->font.size = 9.75;
  picSW_ = &Place(Add<PictureBox>("PicSW"), 600, 1440, 510, 510);
  picSW_->picture = "SolidWorks";
  // The index is the direction from GetFuncArrowIndex: 0 to Norvane, 1 to SolidWorks. Both arrows
  // share one rectangle, so ShowDirection has to hide one of them.
  for (std::int32_t index = 0; index < 2; ++index) {
    imgArrow_[index] = &Place(Add<Image>("ImgArrow", index), 1800, 1440, 1800, 465);
    imgArrow_[index]->picture = index == 0 ? "ArrowToNorvane" : "ArrowToSolidWorks";
    imgArrow_[index]->stretch = true;
  }
  picNrv_ = &Place(Add<PictureBox>("PicNrv"), 4200, 1440, 510, 510);
  picNrv_->picture = "Norvane";
  imgCmbSW_ = &Place(Add<ImageCombo>("ImgCmbSW"), 240, 2400, 1575, 330);
  imgCmbNrv_ = &Place(Add<ImageCombo>("ImgCmbNrv"), 3600, 2400, 1455, 330);
  callTrigger_ = &Add<Timer>("CallTrigger");
  // The handler captures this form, so the timer must not fire after the form is gone.
  callTrigger_->onTimer = [this] { CallTrigger_Timer(); };

  imgLstNrvSWFuncs_ = &Add<ImageList>("ImgLstNrvSWFuncs");
  // The order is fixed by the numbers in the picture lookup: moving, adding or removing a picture
  // here shifts what those numbers show.
  FillImageList(
      *imgLstNrvSWFuncs_, 27, 22,
      {"PRINTDOC", "SAVEASTONORVANE", "CLEANREFSAFTERSAVEAS", "PRINTSAVEASREPORT",
       "DOCSTRUCTURETONORVANE", "UPDATEDOCINFOS", "EDITSELECTEDRECORD", "EDITSELECTEDLINK", "HELP",
       "INFO", "REPLACESELECTEDCOMPONENT", "REPLACEBYCOPY", "NEWDOC", "OPENDOC"});
  imgLstNrvSWItems_ = &Add<ImageList>("ImgLstNrvSWItems");
  // The keys are upper-case extensions; ShowFile and AddItem convert the extension before they
  // search for it.
  FillImageList(*imgLstNrvSWItems_, 3, 16, {"SLDPRT", "SLDASM", "SLDDRW"});
  imgLstNrvSWApps_ = &Add<ImageList>("ImgLstNrvSWApps");
  // Two pictures and one key: the first goes by its number, the second by SW.
  FillImageList(*imgLstNrvSWApps_, 2, 32, {"SW"});
}

}  // namespace nrvsw

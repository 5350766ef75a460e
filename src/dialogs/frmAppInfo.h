#pragma once
// The about box: the add-in's title, a legal notice, the versions of the library and of Norvane,
// and the trademarks and credits. The caller only shows it modally; it has no error handling of
// its own, so a failure while loading reaches the caller.
#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class Label;
class PictureBox;
class TextBox;
}  // namespace platform::ui

namespace nrvsw {

class frmAppInfo : public platform::ui::Form {
 public:
  frmAppInfo();

 protected:
  void BuildLayout() override;
  void Form_Load() override;

 private:
  void CmdOK_Click();

  platform::ui::PictureBox* pctInfoAbout_ = nullptr;
  platform::ui::Label* lblTitle_ = nullptr;
  platform::ui::Label* lblDLLCopyright_ = nullptr;
  platform::ui::Label* lblNrvVersion_ = nullptr;
  platform::ui::Label* lblDLLVersion_ = nullptr;
  platform::ui::Label* lblTrademarksAndCredits_ = nullptr;
  platform::ui::TextBox* txtTrademarksAndCredits_ = nullptr;
  platform::ui::CommandButton* cmdOK_ = nullptr;
};

}  // namespace nrvsw

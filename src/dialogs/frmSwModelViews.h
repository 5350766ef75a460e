#pragma once
// The model-view choice: the user picks one named view of a model.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class Label;
class ListBox;
}  // namespace platform::ui

namespace nrvsw {

class frmSwModelViews : public platform::ui::Form {
 public:
  frmSwModelViews();

  // Lists the view names (a zero-based array) in their order, shows the dialog and returns the
  // chosen name; empty after Cancel or a close by the window.
  std::string SetForm(const platform::automation::Variant& ModelViewNames);
  // Whether the showing just ended was cancelled (Cancel or a close by the window).
  bool Canceled() const { return canceled_; }

 protected:
  void BuildLayout() override;
  void Form_Load() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;
  void Form_Unload(std::int32_t& Cancel) override;

 private:
  void CmdOK_Click();
  void CmdCancel_Click();

  std::string viewName_;
  bool canceled_ = false;

  platform::ui::ListBox* lstModelViews_ = nullptr;
  platform::ui::CommandButton* cmdOK_ = nullptr;
  platform::ui::CommandButton* cmdCancel_ = nullptr;
  platform::ui::Label* lblModelViews_ = nullptr;
};

}  // namespace nrvsw

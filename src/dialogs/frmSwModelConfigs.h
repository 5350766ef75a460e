#pragma once
// The configuration choice: the user picks one configuration of a document from a list, or keeps
// the document's active configuration.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class Frame;
class Label;
class ListBox;
class OptionButton;
}  // namespace platform::ui

namespace nrvsw {

class frmSwModelConfigs : public platform::ui::Form {
 public:
  frmSwModelConfigs();

  // Shows the configuration names (a zero-based array) and returns the chosen name, the active
  // name when the user keeps it, or Null after Cancel or a close by the window. ActiveConfigName
  // is not changed.
  platform::automation::Variant SelectConfig(const platform::automation::Variant& ModelConfigNames,
                                             std::string& ActiveConfigName);

  // The outcome of the last showing: Empty before the first.
  const platform::automation::Variant& Result() const { return result_; }

 protected:
  void BuildLayout() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;
  void Form_Unload(std::int32_t& Cancel) override;

 private:
  void OptUseNamedConfig_Click(std::int32_t Index);
  void CmdOK_Click();
  void CmdCancel_Click();
  std::string SelectedName() const;
  void GrowForOptionCaption(const std::string& caption);

  platform::automation::Variant configNames_;
  std::string activeConfigName_;
  platform::automation::Variant result_;

  platform::ui::OptionButton* optNamed_ = nullptr;   // OptUseNamedConfig(0)
  platform::ui::OptionButton* optActive_ = nullptr;  // OptUseNamedConfig(1)
  platform::ui::ListBox* lstConfigNames_ = nullptr;
  platform::ui::CommandButton* cmdOK_ = nullptr;
  platform::ui::CommandButton* cmdCancel_ = nullptr;
  platform::ui::Frame* fraComment_ = nullptr;
  platform::ui::Label* lblConfigNames_ = nullptr;
};

}  // namespace nrvsw

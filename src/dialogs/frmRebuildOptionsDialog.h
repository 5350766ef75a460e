#pragma once
// The rebuild choice after components were replaced: only what needs it (1), the whole top level
// (2), or all levels (3); 0 when the user cancelled or closed the dialog.
#include <cstdint>

#include "platform/ui/Form.h"

namespace platform::ui {
class OptionButton;
}  // namespace platform::ui

namespace nrvsw {

class frmRebuildOptionsDialog : public platform::ui::Form {
 public:
  frmRebuildOptionsDialog();

  // The outcome of the last showing, read by the caller after the modal showing.
  std::int32_t RebuildOption = 0;

 protected:
  void BuildLayout() override;
  void Form_Load() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;

 private:
  void CmdOK_Click();
  void CmdCancel_Click();
  void OnOK();
  void OnCancel();
  platform::ui::OptionButton& OptRebuild(std::int32_t Index) const;
};

}  // namespace nrvsw

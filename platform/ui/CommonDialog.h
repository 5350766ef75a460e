#pragma once
// The common dialog control's open-file dialog: filter and filter index, file name, initial
// folder, flags and a title. Its form's user answers it with one line: "file <name>" or "cancel"
// (a user with nothing left cancels). Cancel leaves the file name as it was, or raises 32755 when
// CancelError is set.
#include <cstdint>
#include <string>

#include "platform/ui/Control.h"

namespace platform::ui {

inline constexpr std::int32_t kCancelWasSelected = 32755;

class CommonDialog : public Control {
 public:
  CommonDialog(Form* form, std::string name, std::int32_t index = -1);
  // Shows the open-file dialog; true when the user chose a file (now in fileName).
  bool ShowOpen();

  std::string dialogTitle;
  std::string filter;  // "Parts (*.sldprt)|*.sldprt|All (*.*)|*.*"
  std::int32_t filterIndex = 1;
  std::string fileName;
  std::string initDir;
  std::int32_t flags = 0;
  bool cancelError = false;
};

}  // namespace platform::ui

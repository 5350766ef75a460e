/*
 * Plays the open-file dialog as a loop over the lines that the form's user gives, until one
 * cancels or names a file.
 */
#include "platform/ui/CommonDialog.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormActions.h"

namespace platform::ui {

CommonDialog::CommonDialog(Form* form, std::string name, std::int32_t index)
    : Control("CommonDialog", form, std::move(name), index) {
  visible = false;  // shown only while ShowOpen runs
}

bool CommonDialog::ShowOpen() {
  std::optional<std::string> chosen;
  // A control without a form never enters the loop and ends as cancelled.
  while (Owner()) {
    const std::optional<std::string> line = Owner()->AskUser();
    if (!line) break;
    const std::vector<std::string> words = ActionWords(*line);
    if (words.size() == 1 && automation::CompareNoCase(words[0], "cancel") == 0) {
      Owner()->RecordAnswer(*line);
      break;
    }
    chosen = FileOfAnswer(*line);
    if (chosen) {
      // Only the line that settles the dialog is recorded; lines passed over are not.
      Owner()->RecordAnswer(*line);
      break;
    }
    // Any other line does not answer the file dialog; it asks again.
  }
  if (!chosen) {
    // Comes before fileName is assigned, so the old name survives a cancel on both paths, raised
    // error or false.
    if (cancelError) automation::Raise(kCancelWasSelected, "CommonDialog", "Cancel was selected.");
    return false;
  }
  fileName = *chosen;
  return true;
}

}  // namespace platform::ui

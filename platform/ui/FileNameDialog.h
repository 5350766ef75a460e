#pragma once
// The common dialog that asks the user for a file name to save under: a title, the suggested
// name and the file types offered. Answered like the message boxes: by a script in tests, on the
// terminal by the command-line host. Nobody at the machine (no answerer) cancels it, so nothing is
// written where no one chose. Every dialog shown is recorded.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct ShownFileNameDialog {
  std::string title;
  std::string suggestedName;
  std::string filter;                 // "Part (*.sldprt)|*.sldprt"
  std::optional<std::string> answer;  // nothing when cancelled
};

std::optional<std::string> ShowSaveFileNameDialog(std::string_view title,
                                                  std::string_view suggestedName,
                                                  std::string_view filter);
// A file choice that has an answer of its own when nobody is at the machine (no answerer):
// `unattended`, recorded as the answer.
std::optional<std::string> ShowChooseFileNameDialog(std::string_view title,
                                                    std::string_view suggestedName,
                                                    std::string_view filter,
                                                    std::optional<std::string> unattended);

// Who answers: a file name for Save, nothing for Cancel. Null (the start) cancels.
using FileNameDialogAnswerer =
    std::function<std::optional<std::string>(const ShownFileNameDialog& dialog)>;
void SetFileNameDialogAnswerer(FileNameDialogAnswerer answerer);

const std::vector<ShownFileNameDialog>& ShownFileNameDialogs();
void ClearShownFileNameDialogs();

// A test's user: answers from a list in order (nothing = Cancel), then cancels. Installs itself
// and clears the record while it lives.
class FileNameDialogScript {
 public:
  explicit FileNameDialogScript(std::vector<std::optional<std::string>> answers = {});
  ~FileNameDialogScript();
  FileNameDialogScript(const FileNameDialogScript&) = delete;
  FileNameDialogScript& operator=(const FileNameDialogScript&) = delete;

  const std::vector<ShownFileNameDialog>& Shown() const { return ShownFileNameDialogs(); }

 private:
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace platform::ui

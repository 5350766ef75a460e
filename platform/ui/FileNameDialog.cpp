/*
 * Answers file name dialogs through one replaceable function and keeps a record of them. Both Show
 * functions end in ShowChooseFileNameDialog, which asks the answerer, or takes the unattended
 * answer when there is none, and records the result. The answerer and the record are shared by the
 * whole program, and a FileNameDialogScript takes over both while it lives.
 */
#include "platform/ui/FileNameDialog.h"

#include <utility>

namespace platform::ui {

namespace {
struct FileNameDialogState {
  FileNameDialogAnswerer answerer;
  std::vector<ShownFileNameDialog> shown;
};

FileNameDialogState& State() {
  static FileNameDialogState* state = new FileNameDialogState();
  return *state;
}
}  // namespace

std::optional<std::string> ShowSaveFileNameDialog(std::string_view title,
                                                  std::string_view suggestedName,
                                                  std::string_view filter) {
  return ShowChooseFileNameDialog(title, suggestedName, filter, std::nullopt);
}

std::optional<std::string> ShowChooseFileNameDialog(std::string_view title,
                                                    std::string_view suggestedName,
                                                    std::string_view filter,
                                                    std::optional<std::string> unattended) {
  ShownFileNameDialog dialog{std::string(title), std::string(suggestedName), std::string(filter),
                             std::nullopt};
  // Copy the answerer: answering may show nested dialogs or replace it.
  FileNameDialogAnswerer answerer = State().answerer;
  // An answerer's cancel stands: the unattended answer is used only when no answerer is set.
  dialog.answer = answerer ? answerer(dialog) : std::move(unattended);
  if (dialog.answer && dialog.answer->empty()) dialog.answer.reset();
  // Recorded after the answer, so a dialog shown while answering comes before this one in the
  // list.
  State().shown.push_back(dialog);
  return dialog.answer;
}

void SetFileNameDialogAnswerer(FileNameDialogAnswerer answerer) {
  State().answerer = std::move(answerer);
}

const std::vector<ShownFileNameDialog>& ShownFileNameDialogs() { return State().shown; }

void ClearShownFileNameDialogs() { State().shown.clear(); }

FileNameDialogScript::FileNameDialogScript(std::vector<std::optional<std::string>> answers)
    : answers_(answers.begin(), answers.end()) {
  ClearShownFileNameDialogs();
  // The answerer holds this script's address, so it must not stay installed longer than the script
  // lives; the destructor takes it out.
  SetFileNameDialogAnswerer([this](const ShownFileNameDialog&) -> std::optional<std::string> {
    if (answers_.empty()) return std::nullopt;
    auto next = answers_.front();
    answers_.pop_front();
    return next;
  });
}

FileNameDialogScript::~FileNameDialogScript() {
  // Leaves no answerer at all, not the one set before the script.
  SetFileNameDialogAnswerer(nullptr);
  ClearShownFileNameDialogs();
}

}  // namespace platform::ui

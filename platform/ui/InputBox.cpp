/*
 * Builds a box, asks the installed answerer, records the outcome and returns the text.
 * InputBoxScript is an answerer that takes its replies from a queue; the answerer and the record
 * are shared by the whole process.
 */
#include "platform/ui/InputBox.h"

#include <utility>

namespace platform::ui {

namespace {
struct InputBoxState {
  InputBoxAnswerer answerer;
  std::vector<ShownInputBox> shown;
};

InputBoxState& State() {
  static InputBoxState* state = new InputBoxState();
  return *state;
}
}  // namespace

std::string ShowInputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText) {
  ShownInputBox box{std::string(prompt), std::string(title), std::string(defaultText), {}, false};
  // Copy the answerer: answering may show nested boxes or replace it.
  InputBoxAnswerer answerer = State().answerer;
  // No value means Cancel: the answer becomes empty and cancelled is set. An OK with empty text
  // returns the same string, so only the record tells them apart.
  std::optional<std::string> answer =
      answerer ? answerer(box) : std::optional<std::string>(box.defaultText);
  box.answer = answer.value_or(std::string());
  box.cancelled = !answer;
  // Recorded after answering, so a box shown from within the answerer comes earlier in the list.
  State().shown.push_back(box);
  return box.answer;
}

void SetInputBoxAnswerer(InputBoxAnswerer answerer) { State().answerer = std::move(answerer); }

const std::vector<ShownInputBox>& ShownInputBoxes() { return State().shown; }

void ClearShownInputBoxes() { State().shown.clear(); }

InputBoxScript::InputBoxScript(std::vector<std::optional<std::string>> answers)
    : answers_(answers.begin(), answers.end()) {
  ClearShownInputBoxes();
  // Captures this, so the script must stay in place until its destructor uninstalls the lambda.
  SetInputBoxAnswerer([this](const ShownInputBox& box) -> std::optional<std::string> {
    if (answers_.empty()) return box.defaultText;
    auto next = answers_.front();
    answers_.pop_front();
    return next;
  });
}

InputBoxScript::~InputBoxScript() {
  SetInputBoxAnswerer(nullptr);
  ClearShownInputBoxes();
}

}  // namespace platform::ui

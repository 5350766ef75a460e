/*
 * Passes each message box to one process-wide answerer, or to the box's default button when none
 * is installed, then appends the box with its answer to a shared record. The script class plugs
 * into the same state: its constructor empties the record and installs itself, and its destructor
 * undoes both, so one script at a time can be in charge.
 */
#include "platform/ui/MessageBox.h"

#include <array>
#include <utility>

namespace platform::ui {

namespace {
struct MessageBoxState {
  MessageBoxAnswerer answerer;
  std::vector<ShownMessageBox> shown;
};

// Allocated once and never freed, so the state stays usable while other static objects are being
// destroyed.
MessageBoxState& State() {
  static MessageBoxState* state = new MessageBoxState();
  return *state;
}
}  // namespace

std::vector<std::int32_t> ButtonsOf(std::int32_t style) {
  using namespace answer;
  // The buttons of each button set, left to right.
  static const std::array<std::vector<std::int32_t>, 6> kButtons = {{
      {kOk},
      {kOk, kCancel},
      {kAbort, kRetry, kIgnore},
      {kYes, kNo, kCancel},
      {kYes, kNo},
      {kRetry, kCancel},
  }};
  // The low three bits pick the set: style 0x24 gives 4, Yes and No. Values 6 and 7 have no row
  // and yield an empty list.
  const std::int32_t set = style & 0x7;
  if (set >= static_cast<std::int32_t>(kButtons.size())) return {};
  return kButtons[static_cast<std::size_t>(set)];
}

std::int32_t DefaultButtonAnswer(std::int32_t style) {
  const std::vector<std::int32_t> buttons = ButtonsOf(style);
  if (buttons.empty()) return answer::kNone;
  // Bits 8 and 9 hold the 0-based position of the default button: 0x104 gives position 1 of Yes
  // and No, so the answer is 7.
  const std::size_t index = static_cast<std::size_t>((style & 0x300) >> 8);
  // A default button beyond the set falls back to the first one, as Windows does.
  return index < buttons.size() ? buttons[index] : buttons.front();
}

std::int32_t ShowMessageBox(std::string_view text, std::string_view caption, std::int32_t style,
                            std::string_view helpFile, std::int32_t helpContext) {
  ShownMessageBox box{std::string(text),     std::string(caption), style,
                      std::string(helpFile), helpContext,          0};
  // Copy the answerer: answering may show nested boxes or replace it.
  MessageBoxAnswerer answerer = State().answerer;
  box.answer = answerer ? answerer(box) : DefaultButtonAnswer(style);
  // Recorded once the answer is known, so a box shown by the answerer comes before the one it was
  // nested in.
  State().shown.push_back(box);
  return box.answer;
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { State().answerer = std::move(answerer); }

bool AnybodyCanAnswer() { return static_cast<bool>(State().answerer); }

const std::vector<ShownMessageBox>& ShownMessageBoxes() { return State().shown; }

void ClearShownMessageBoxes() { State().shown.clear(); }

MessageBoxScript::MessageBoxScript(std::vector<std::int32_t> answers)
    : answers_(answers.begin(), answers.end()) {
  ClearShownMessageBoxes();
  // The lambda captures this, so the destructor must remove it before answers_ goes away.
  SetMessageBoxAnswerer([this](const ShownMessageBox& box) {
    if (answers_.empty()) return DefaultButtonAnswer(box.style);
    const std::int32_t next = answers_.front();
    answers_.pop_front();
    return next;
  });
}

MessageBoxScript::~MessageBoxScript() {
  SetMessageBoxAnswerer(nullptr);
  ClearShownMessageBoxes();
}

}  // namespace platform::ui

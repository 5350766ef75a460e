#pragma once
// The standard message box of the simulated machine: a modal box with a text, a caption, a style
// word (buttons, icon, default button, flags) and an optional help file and context. Who answers is
// set by the host: a test answers from a script, the command-line host asks on the terminal. Every
// box shown is recorded, so a test can read back what the user saw.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// Answers as Windows numbers them.
namespace answer {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kOk = 1;
inline constexpr std::int32_t kCancel = 2;
inline constexpr std::int32_t kAbort = 3;
inline constexpr std::int32_t kRetry = 4;
inline constexpr std::int32_t kIgnore = 5;
inline constexpr std::int32_t kYes = 6;
inline constexpr std::int32_t kNo = 7;
}  // namespace answer

struct ShownMessageBox {
  std::string text;
  std::string caption;
  std::int32_t style = 0;
  std::string helpFile;
  std::int32_t helpContext = 0;
  std::int32_t answer = 0;
};

// Shows a modal message box and returns the button the user chose.
std::int32_t ShowMessageBox(std::string_view text, std::string_view caption, std::int32_t style,
                            std::string_view helpFile = {}, std::int32_t helpContext = 0);

// The answers of the box's buttons, left to right; none for a style without buttons.
std::vector<std::int32_t> ButtonsOf(std::int32_t style);
// The answer of the box's default button (the one Enter chooses); 0 for a style without buttons.
std::int32_t DefaultButtonAnswer(std::int32_t style);

// Who answers the boxes. Null (the start) answers with the default button.
using MessageBoxAnswerer = std::function<std::int32_t(const ShownMessageBox& box)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
// Whether anybody answers the boxes (a script, a person at the terminal); when nobody does, a
// box only returns its default button, and a question that would repeat on that answer must not
// be asked.
bool AnybodyCanAnswer();

// The boxes shown so far, in order, with their answers.
const std::vector<ShownMessageBox>& ShownMessageBoxes();
void ClearShownMessageBoxes();

// A test's user: answers boxes from a list in order, then with the default button. Installs itself
// and clears the record while it lives.
class MessageBoxScript {
 public:
  explicit MessageBoxScript(std::vector<std::int32_t> answers = {});
  ~MessageBoxScript();
  MessageBoxScript(const MessageBoxScript&) = delete;
  MessageBoxScript& operator=(const MessageBoxScript&) = delete;

  void Answer(std::int32_t answer) { answers_.push_back(answer); }
  const std::vector<ShownMessageBox>& Shown() const { return ShownMessageBoxes(); }
  std::size_t Unused() const { return answers_.size(); }

 private:
  std::deque<std::int32_t> answers_;
};

}  // namespace platform::ui

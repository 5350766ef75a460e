#pragma once
// The runtime's input box: a prompt, a title and a default text; the user's text comes back, an
// empty text when the user cancels. Answered like the message boxes: by a script in tests, on the
// terminal by the command-line host; every box shown is recorded.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct ShownInputBox {
  std::string prompt;
  std::string title;
  std::string defaultText;
  std::string answer;  // empty when cancelled
  bool cancelled = false;
};

std::string ShowInputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText = {});

// Who answers: a text for OK, nothing for Cancel. Null (the start) answers OK with the default.
using InputBoxAnswerer = std::function<std::optional<std::string>(const ShownInputBox& box)>;
void SetInputBoxAnswerer(InputBoxAnswerer answerer);

const std::vector<ShownInputBox>& ShownInputBoxes();
void ClearShownInputBoxes();

// A test's user: answers from a list in order (nothing = Cancel), then OK with the default text.
// Installs itself and clears the record while it lives.
class InputBoxScript {
 public:
  explicit InputBoxScript(std::vector<std::optional<std::string>> answers = {});
  ~InputBoxScript();
  InputBoxScript(const InputBoxScript&) = delete;
  InputBoxScript& operator=(const InputBoxScript&) = delete;

  void Answer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  const std::vector<ShownInputBox>& Shown() const { return ShownInputBoxes(); }

 private:
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace platform::ui

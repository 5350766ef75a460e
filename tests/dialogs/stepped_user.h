#pragma once
// A user of the dialogs who acts in steps: an action line, or work done between two actions
// (changing the disk, looking at the dialog). A user whose steps have run out closes the dialog by
// its close box. Installs itself while it lives.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/FormUser.h"

namespace nrvtest {

struct UserStep {
  std::string line;
  std::function<void(const platform::ui::Form&)> work;
};
inline UserStep Do(std::string line) { return UserStep{std::move(line), nullptr}; }
inline UserStep Meanwhile(std::function<void(const platform::ui::Form&)> work) {
  return UserStep{"", std::move(work)};
}
// A step that keeps the form's snapshot of that moment.
inline UserStep Look(std::string& into) {
  return Meanwhile([&into](const platform::ui::Form& form) { into = form.Snapshot(); });
}

class SteppedUser {
 public:
  explicit SteppedUser(std::vector<UserStep> steps) {
    auto pending = std::make_shared<std::deque<UserStep>>(steps.begin(), steps.end());
    platform::ui::ClearShownForms();
    platform::ui::SetFormAnswerer(
        [pending](const platform::ui::Form& form) -> std::optional<std::string> {
          while (!pending->empty()) {
            UserStep step = std::move(pending->front());
            pending->pop_front();
            if (!step.work) return step.line;
            step.work(form);
          }
          return std::nullopt;
        });
  }
  ~SteppedUser() { platform::ui::SetFormAnswerer(nullptr); }
  SteppedUser(const SteppedUser&) = delete;
  SteppedUser& operator=(const SteppedUser&) = delete;
};

// The line of a control in a snapshot ("TextBox TxtPaperWidth ..."), empty when not shown.
inline std::string LineOf(const std::string& snapshot, const std::string& kindAndName) {
  const std::size_t at = snapshot.find(kindAndName + " ");
  if (at == std::string::npos) return {};
  const std::size_t end = snapshot.find('\n', at);
  return snapshot.substr(at, end - at);
}

}  // namespace nrvtest

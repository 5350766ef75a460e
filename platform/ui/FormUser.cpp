/*
 * Keeps one process-wide answerer and one list of shown forms behind free functions. FormScript
 * plugs into both: its constructor queues lines by form name and installs a lambda that hands out
 * one line a call. RecordShownForm returns an index through which ShownFormRecord reaches the
 * entry later.
 */
#include "platform/ui/FormUser.h"

#include <utility>

#include "platform/ui/Form.h"

namespace platform::ui {

namespace {
struct FormUserState {
  FormAnswerer answerer;
  std::vector<ShownForm> shown;
};

// Created on first use and never deleted, so destructors of static objects can still reach it at
// exit.
FormUserState& State() {
  static FormUserState* state = new FormUserState();
  return *state;
}
}  // namespace

void SetFormAnswerer(FormAnswerer answerer) { State().answerer = std::move(answerer); }
const FormAnswerer& CurrentFormAnswerer() { return State().answerer; }

const std::vector<ShownForm>& ShownForms() { return State().shown; }
void ClearShownForms() { State().shown.clear(); }

std::size_t RecordShownForm(const std::string& name, const std::string& snapshot) {
  State().shown.push_back(ShownForm{name, snapshot, {}, {}, {}, std::nullopt});
  return State().shown.size() - 1;
}

// Keep the index, not the reference: recording another form can move the entries. A stale index
// after ClearShownForms makes at() throw.
ShownForm& ShownFormRecord(std::size_t index) { return State().shown.at(index); }

FormScript::FormScript(std::map<std::string, std::vector<std::string>> actions) {
  for (auto& [form, lines] : actions) Add(form, std::move(lines));
  ClearShownForms();
  // The lambda holds this, so the destructor must uninstall it before actions_ goes.
  SetFormAnswerer([this](const Form& form) -> std::optional<std::string> {
    auto found = actions_.find(form.Name());
    if (found == actions_.end() || found->second.empty()) return std::nullopt;
    std::string next = std::move(found->second.front());
    found->second.pop_front();
    return next;
  });
}

FormScript::~FormScript() {
  SetFormAnswerer(nullptr);
  ClearShownForms();
}

void FormScript::Add(const std::string& formName, std::vector<std::string> actions) {
  auto& queue = actions_[formName];
  for (auto& line : actions) queue.push_back(std::move(line));
}

std::size_t FormScript::Unused(const std::string& formName) const {
  auto found = actions_.find(formName);
  return found == actions_.end() ? 0 : found->second.size();
}

}  // namespace platform::ui

#include "platform/ui/FormActions.h"

#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/automation/Unicode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControls.h"
#include "platform/ui/Timer.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"

namespace platform::ui {

std::vector<std::string> ActionWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    words.push_back(word);
    if (words.size() == 2 && automation::CompareNoCase(words[0], "type") == 0) {
      std::string rest;
      std::getline(in, rest);
      if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      words.push_back(rest);
      break;
    }
  }
  return words;
}

std::optional<std::string> FileOfAnswer(const std::string& line) {
  const std::vector<std::string> words = ActionWords(line);
  if (words.size() < 2 || automation::CompareNoCase(words[0], "file") != 0) return std::nullopt;
  const std::size_t name = line.find_first_not_of(' ', line.find(words[0]) + words[0].size());
  return line.substr(name);
}

namespace {

using Words = std::vector<std::string>;

[[noreturn]] void Reject(const std::string& why) { throw std::invalid_argument(why); }

std::int32_t Number(const Words& words, std::size_t at) {
  if (at >= words.size()) Reject("'" + words[0] + "' needs more words");
  try {
    std::size_t used = 0;
    const int value = std::stoi(words[at], &used);
    if (used == words[at].size()) return value;
  } catch (const std::exception&) {
  }
  Reject("not a number: " + words[at]);
}

template <typename Kind>
Kind& As(Form& form, const Words& words) {
  if (words.size() < 2) Reject("'" + words[0] + "' needs a control");
  Control& control = form.Named(words[1]);
  auto* kind = dynamic_cast<Kind*>(&control);
  if (!kind) Reject("'" + words[0] + "' does not fit " + control.Kind() + " " + control.DisplayName());
  return *kind;
}

// Lets `millis` pass: the message loop runs what falls due meanwhile (also the form's timers).
void Wait(std::int32_t millis) {
  bool reached = false;
  platform::win::PostThreadWork(platform::win::GetCurrentThreadId(), millis, [&] { reached = true; });
  while (!reached) platform::win::ProcessPendingMessages();
}

using Action = std::function<void(Form&, const Words&)>;

const std::map<std::string, Action>& Actions() {
  static const auto* actions = new std::map<std::string, Action>{
      {"click", [](Form& f, const Words& w) { As<Control>(f, w).UserClick(); }},
      {"dblclick",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         if (control.TakesFocus() && !control.SetFocus()) return;
         ui::Raise(control.onDblClick);
       }},
      {"enter", [](Form& f, const Words&) { f.PressEnter(); }},
      {"esc", [](Form& f, const Words&) { f.PressEsc(); }},
      {"type",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         if (!dynamic_cast<TextBox*>(&control) && !dynamic_cast<ComboBox*>(&control)) {
           Reject("cannot type into " + control.Kind() + " " + control.DisplayName());
         }
         if (auto* text = dynamic_cast<TextBox*>(&control); text && text->locked) {
           Reject(control.DisplayName() + " is locked");
         }
         if (!control.SetFocus()) return;
         control.SetCaption(w.size() > 2 ? w[2] : std::string());
       }},
      {"focus",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         if (!control.CanGetFocus()) Reject(control.DisplayName() + " cannot take the focus");
         control.SetFocus();
       }},
      {"select",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         if (auto* combo = dynamic_cast<ImageCombo*>(&control)) {
           combo->UserSelect(Number(w, 2));
         } else {
           As<ListBox>(f, w).UserSelect(Number(w, 2));
         }
       }},
      {"check",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         if (auto* box = dynamic_cast<CheckBox*>(&control)) {
           if (box->SetFocus()) box->SetValue(Number(w, 2));
         } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
           list->UserCheck(Number(w, 2), w.size() < 4 || Number(w, 3) != 0);
         } else {
           Reject("cannot check " + control.DisplayName());
         }
       }},
      {"tab", [](Form& f, const Words& w) { As<TabbedDialog>(f, w).UserChooseTab(Number(w, 2)); }},
      {"press",
       [](Form& f, const Words& w) {
         if (w.size() < 3) Reject("'press' needs a button key");
         As<TabStrip>(f, w).UserPress(w[2]);
       }},
      {"item",
       [](Form& f, const Words& w) {
         if (w.size() < 3) Reject("'item' needs an item key");
         As<ListView>(f, w).UserClickItem(w[2]);
       }},
      {"column", [](Form& f, const Words& w) { As<ListView>(f, w).UserClickColumn(Number(w, 2)); }},
      {"mouseup",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         ui::Raise(control.onMouseUp, Number(w, 2), Number(w, 3), Number(w, 4), Number(w, 5));
       }},
      {"close", [](Form& f, const Words& w) { f.Unload(Number(w, 1)); }},
      {"wait", [](Form&, const Words& w) { Wait(Number(w, 1)); }},
  };
  return *actions;
}

}  // namespace

void Form::Act(const std::string& action) {
  const Words words = ActionWords(action);
  if (words.empty()) Reject("an empty line");
  std::string verb = words[0];
  for (char& c : verb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto found = Actions().find(verb);
  if (found == Actions().end()) Reject("unknown action: " + words[0]);
  found->second(*this, words);
}

}  // namespace platform::ui

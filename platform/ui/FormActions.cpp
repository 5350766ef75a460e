/*
 * Turns one line of text from the form's user into calls on the form and its controls. Form::Act
 * splits the line, finds the verb in a table and runs its entry, which looks up the control,
 * checks kind and numbers, and then calls the method that stands for the user's deed. A line that
 * does not fit is refused with std::invalid_argument, which a modal showing catches, records as
 * rejected and answers by asking again. Entries therefore do their checks before they touch a
 * control.
 */
#include "platform/ui/FormActions.h"

#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/automation/Unicode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/KeyedItems.h"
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
    // The rest of a "type" line is one word, so its spaces survive: "type TxtName  two words"
    // drops one separating space and keeps " two words". With nothing after the name, the third
    // word is empty.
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
  // Cut from the line itself, not joined from the words, so spaces inside the name are kept: "file
  // my part.txt" gives "my part.txt". The second word checked above ensures that a name is found.
  const std::size_t name = line.find_first_not_of(' ', line.find(words[0]) + words[0].size());
  return line.substr(name);
}

namespace {

using Words = std::vector<std::string>;
// 86,400,000, which fits in 32 bits.
constexpr std::int32_t kLongestWait = 24 * 3600 * 1000;  // a day

// The exception type matters: RunModal catches std::invalid_argument only, and other errors leave
// the modal loop.
[[noreturn]] void Reject(const std::string& why) { throw std::invalid_argument(why); }

// The user names an entry the control has; code's errors for a bad entry stay code's own.
std::int32_t InRange(std::int32_t value, std::int32_t first, std::int32_t last,
                     const std::string& what) {
  // For an empty list the callers pass 0 to -1, so every entry is refused.
  if (value < first || value > last) {
    Reject(what + " takes " + std::to_string(first) + " to " + std::to_string(last) + ", not " +
           std::to_string(value));
  }
  return value;
}

std::int32_t Number(const Words& words, std::size_t at) {
  if (at >= words.size()) Reject("'" + words[0] + "' needs more words");
  try {
    std::size_t used = 0;
    const int value = std::stoi(words[at], &used);
    // The whole word must be a number: "12x" uses 2 of its 3 characters and is refused. A value
    // too large for int throws in stoi and ends in the same refusal.
    if (used == words[at].size()) return value;
  } catch (const std::exception&) {
  }
  Reject("not a number: " + words[at]);
}

template <typename Kind>
Kind& As(Form& form, const Words& words) {
  if (words.size() < 2) Reject("'" + words[0] + "' needs a control");
  Control& control = form.Named(words[1]);
  // The user reaches only what is shown and enabled.
  if (!control.visible) Reject(control.DisplayName() + " is not visible");
  if (!control.enabled) Reject(control.DisplayName() + " is disabled");
  // As<Control> takes any control, so entries that serve several kinds start with it and tell them
  // apart themselves.
  auto* kind = dynamic_cast<Kind*>(&control);
  if (!kind)
    Reject("'" + words[0] + "' does not fit " + control.Kind() + " " + control.DisplayName());
  return *kind;
}

// Lets `millis` pass: the message loop runs what falls due meanwhile (also the form's timers).
void Wait(std::int32_t millis) {
  // The posted work sets this local through a reference, so the function has to stay in its loop
  // until that work has run.
  bool reached = false;
  platform::win::PostThreadWork(platform::win::GetCurrentThreadId(), millis,
                                [&] { reached = true; });
  while (!reached) platform::win::ProcessPendingMessages();
}

using Action = std::function<void(Form&, const Words&)>;

const std::map<std::string, Action>& Actions() {
  // Built at the first call and kept until the program ends. The keys are in lower case because
  // Act lowers the verb before it looks it up.
  static const auto* actions = new std::map<std::string, Action>{
      {"click", [](Form& f, const Words& w) { As<Control>(f, w).UserClick(); }},
      {"dblclick",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         // A control that takes no focus still gets the double click; one whose focus is refused
         // does not.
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
         if (auto* combo = dynamic_cast<ComboBox*>(&control); combo && combo->style == 2) {
           Reject(control.DisplayName() + " takes no typing");
         }
         // When Validate holds the focus elsewhere nothing is typed, yet the line counts as
         // carried out, not as rejected.
         if (!control.SetFocus()) return;
         // Replaces the whole text instead of adding to it; a text box raises Change only if the
         // text differs.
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
           const auto count = static_cast<std::int32_t>(combo->Items().size());
           // Entries count from 0: with 3 items, 0 to 2 are taken.
           combo->UserSelect(InRange(Number(w, 2), 0, count - 1, control.DisplayName()));
         } else {
           ListBox& list = As<ListBox>(f, w);
           list.UserSelect(InRange(Number(w, 2), 0, list.ListCount() - 1, control.DisplayName()));
         }
       }},
      {"check",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         if (auto* box = dynamic_cast<CheckBox*>(&control)) {
           // Read before the focus moves, so a bad number raises no focus events.
           const std::int32_t value = InRange(Number(w, 2), 0, 2, control.DisplayName());
           if (box->SetFocus()) box->SetValue(value);
         } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
           // Here the number names an entry, and an optional fourth word gives the state: "check
           // LstParts 3" passes true for entry 3, "check LstParts 3 0" passes false.
           list->UserCheck(InRange(Number(w, 2), 0, list->ListCount() - 1, control.DisplayName()),
                           w.size() < 4 || Number(w, 3) != 0);
         } else {
           Reject("cannot check " + control.DisplayName());
         }
       }},
      {"tab",
       [](Form& f, const Words& w) {
         TabbedDialog& tabs = As<TabbedDialog>(f, w);
         tabs.UserChooseTab(InRange(Number(w, 2), 0, tabs.Tabs() - 1, tabs.DisplayName()));
       }},
      {"press",
       [](Form& f, const Words& w) {
         if (w.size() < 3) Reject("'press' needs a button key");
         TabStrip& strip = As<TabStrip>(f, w);
         // Looked up first, so an unknown key is refused as a bad line and never reaches
         // UserPress.
         if (FindKey(strip.Buttons(), w[2]) < 0)
           Reject(strip.DisplayName() + " has no button " + w[2]);
         strip.UserPress(w[2]);
       }},
      {"item",
       [](Form& f, const Words& w) {
         if (w.size() < 3) Reject("'item' needs an item key");
         ListView& view = As<ListView>(f, w);
         bool found = false;
         // Items count from 1, unlike list entries; the loop stops at the first matching key.
         for (std::int32_t i = 1; i <= view.Count() && !found; ++i)
           found = view.ItemAt(i).key == w[2];
         if (!found) Reject(view.DisplayName() + " has no item " + w[2]);
         view.UserClickItem(w[2]);
       }},
      {"column",
       [](Form& f, const Words& w) {
         ListView& view = As<ListView>(f, w);
         const auto columns = static_cast<std::int32_t>(view.Columns().size());
         // Columns count from 1 as well, so a view without columns refuses every number.
         view.UserClickColumn(InRange(Number(w, 2), 1, columns, view.DisplayName()));
       }},
      {"mouseup",
       [](Form& f, const Words& w) {
         Control& control = As<Control>(f, w);
         // All four numbers are required; a missing one throws before the event is raised.
         ui::Raise(control.onMouseUp, Number(w, 2), Number(w, 3), Number(w, 4), Number(w, 5));
       }},
      {"close", [](Form& f, const Words& w) { f.Unload(InRange(Number(w, 1), 0, 4, "close")); }},
      {"wait", [](Form&, const Words& w) { Wait(InRange(Number(w, 1), 0, kLongestWait, "wait")); }},
  };
  return *actions;
}

}  // namespace

void Form::Act(const std::string& action) {
  const Words words = ActionWords(action);
  if (words.empty()) Reject("an empty line");
  std::string verb = words[0];
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold.
  for (char& c : verb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto found = Actions().find(verb);
  if (found == Actions().end()) Reject("unknown action: " + words[0]);
  // The entry may unload this form or show another one before it returns.
  found->second(*this, words);
}

}  // namespace platform::ui

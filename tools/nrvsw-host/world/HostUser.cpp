/*
 * Plays the person at the machine by installing four answerers in the ui layer, for message boxes,
 * forms, input boxes and file dialogs. They all draw from one stream through NextLine, so lines
 * are used up in the order in which the dialogs appear. The answerers capture this object, which
 * is why it cannot be copied and why the destructor takes them out again.
 */
#include "world/HostUser.h"

#include <array>
#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "platform/automation/Strings.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormActions.h"
#include "platform/ui/FormUser.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"

namespace nrvhost {

namespace ui = platform::ui;

namespace {

// The index is the answer's number, so "Cancel" is 2 and "Yes" is 6. Slot 0 is a filler that both
// the name search and AnswerName skip.
constexpr std::array<const char*, 8> kAnswerNames = {"",      "OK",     "Cancel", "Abort",
                                                     "Retry", "Ignore", "Yes",    "No"};

// The button a line names among the box's buttons; none for a line that names no button of it.
std::optional<std::int32_t> ButtonOfLine(const std::string& line,
                                         const std::vector<std::int32_t>& buttons) {
  std::int32_t named = 0;
  for (std::size_t i = 1; i < kAnswerNames.size(); ++i)
    if (platform::automation::UCase(line) == platform::automation::UCase(kAnswerNames[i]))
      named = static_cast<std::int32_t>(i);
  if (named == 0) {
    // A number must fill the whole line: "6" reads as 6, but "6x" or "6 " is refused.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), named);
    if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  }
  // A known name is not enough, as the box must have that button: "Yes" on a box with OK and
  // Cancel gives none.
  for (const std::int32_t button : buttons)
    if (button == named) return named;
  return std::nullopt;
}

std::string ButtonNames(const std::vector<std::int32_t>& buttons) {
  std::string names;
  for (const std::int32_t button : buttons)
    names += (names.empty() ? "" : ", ") + AnswerName(button);
  return names;
}

}  // namespace

std::string AnswerName(std::int32_t answer) {
  // Numbers outside 1 to 7 have no name here and come back as digits, which also keeps the index
  // within the array.
  if (answer > 0 && answer < static_cast<std::int32_t>(kAnswerNames.size()))
    return kAnswerNames[answer];
  return std::to_string(answer);
}

HostUser::HostUser(std::istream* in, std::ostream& out, bool ask, ShownReport* report)
    : in_(in), out_(out), ask_(ask), report_(report) {
  if (!in_) return;  // nobody at the machine: every answerer stays unset
  ui::SetMessageBoxAnswerer([this](const ui::ShownMessageBox& box) {
    if (ask_) out_ << "message \"" << box.caption << "\"\n" << box.text << "\n";
    return AnswerBox(box.style);
  });
  ui::SetFormAnswerer([this](const ui::Form& form) -> std::optional<std::string> {
    if (ask_) {
      out_ << form.Snapshot();
      if (!form.LastRejection().empty()) out_ << "? " << form.LastRejection() << "\n";
    }
    return NextLine();
  });
  ui::SetInputBoxAnswerer([this](const ui::ShownInputBox& box) -> std::optional<std::string> {
    if (ask_)
      out_ << "input \"" << box.title << "\"\n" << box.prompt << "\n[" << box.defaultText << "]\n";
    const auto line = NextLine();
    if (line && platform::automation::UCase(*line) == platform::automation::UCase(kCancelInputLine))
      return std::nullopt;
    // An empty line is an answer and returns empty text; the suggested text is used only when no
    // line is left.
    return line ? *line : box.defaultText;
  });
  ui::SetFileNameDialogAnswerer(
      [this](const ui::ShownFileNameDialog& dialog) -> std::optional<std::string> {
        if (ask_)
          out_ << "save \"" << dialog.title << "\" " << dialog.filter << "\n["
               << dialog.suggestedName << "]\n";
        const auto line = NextLine();
        return line ? ui::FileOfAnswer(*line) : std::nullopt;
      });
}

HostUser::~HostUser() {
  // Without an input stream nothing was installed, so answerers set elsewhere are left alone.
  if (!in_) return;
  ui::SetMessageBoxAnswerer(nullptr);
  ui::SetFormAnswerer(nullptr);
  ui::SetInputBoxAnswerer(nullptr);
  ui::SetFileNameDialogAnswerer(nullptr);
}

std::optional<std::string> HostUser::NextLine() {
  if (usedUp_) return std::nullopt;
  if (ask_) out_ << "> " << std::flush;
  std::string line;
  if (std::getline(*in_, line)) {
    // getline strips only the line feed, so a file with CRLF endings would otherwise leave a
    // carriage return that spoils every comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  usedUp_ = true;
  Remark("(no more answers: the defaults from here on)");
  // Boxes that nobody answers are not asked again and again.
  ui::SetMessageBoxAnswerer(nullptr);
  return std::nullopt;
}

void HostUser::Remark(const std::string& text) {
  // What the report still holds is printed first, so the remark appears after the box it refers
  // to.
  if (report_) report_->PrintNew(out_);
  out_ << text << "\n";
}

std::int32_t HostUser::AnswerBox(std::int32_t style) {
  const std::vector<std::int32_t> buttons = ui::ButtonsOf(style);
  // With ask_ a wrong word leads to another prompt. From a file, "Maybe" on a Yes/No box is used
  // up, remarked on, and the box takes its default, so the next line stays for the next dialog.
  while (const auto line = NextLine()) {
    if (line->empty()) break;
    if (const auto button = ButtonOfLine(*line, buttons)) return *button;
    Remark("? not a button of this box: " + *line + " (" + ButtonNames(buttons) +
           " or its number)");
    if (!ask_) break;
  }
  return ui::DefaultButtonAnswer(style);
}

}  // namespace nrvhost

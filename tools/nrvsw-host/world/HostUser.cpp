#include "world/HostUser.h"

#include <array>
#include <charconv>
#include <istream>
#include <ostream>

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

constexpr std::array<const char*, 8> kAnswerNames = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};

// The button a line names; none for a line that names no button.
std::optional<std::int32_t> ButtonOfLine(const std::string& line) {
  for (std::size_t i = 1; i < kAnswerNames.size(); ++i)
    if (platform::automation::UCase(line) == platform::automation::UCase(kAnswerNames[i]))
      return static_cast<std::int32_t>(i);
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
  if (error == std::errc() && end == line.data() + line.size()) return number;
  return std::nullopt;
}

}  // namespace

std::string AnswerName(std::int32_t answer) {
  if (answer > 0 && answer < static_cast<std::int32_t>(kAnswerNames.size())) return kAnswerNames[answer];
  return std::to_string(answer);
}

HostUser::HostUser(std::istream* in, std::ostream& out, bool ask) : in_(in), out_(out), ask_(ask) {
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
    if (ask_) out_ << "input \"" << box.title << "\"\n" << box.prompt << "\n[" << box.defaultText << "]\n";
    const auto line = NextLine();
    return line ? *line : box.defaultText;
  });
  ui::SetFileNameDialogAnswerer([this](const ui::ShownFileNameDialog& dialog) -> std::optional<std::string> {
    if (ask_) out_ << "save \"" << dialog.title << "\" " << dialog.filter << "\n[" << dialog.suggestedName << "]\n";
    const auto line = NextLine();
    return line ? ui::FileOfAnswer(*line) : std::nullopt;
  });
}

HostUser::~HostUser() {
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  usedUp_ = true;
  out_ << "(no more answers: the defaults from here on)\n";
  // Boxes that nobody answers are not asked again and again.
  ui::SetMessageBoxAnswerer(nullptr);
  return std::nullopt;
}

std::int32_t HostUser::AnswerBox(std::int32_t style) {
  while (const auto line = NextLine()) {
    if (line->empty()) break;
    if (const auto button = ButtonOfLine(*line)) return *button;
    out_ << "? not a button: " << *line << " (OK, Cancel, Abort, Retry, Ignore, Yes, No or a number)\n";
    if (!ask_) break;
  }
  return ui::DefaultButtonAnswer(style);
}

}  // namespace nrvhost

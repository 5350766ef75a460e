/*
 * Connects the forms, message boxes, input boxes and save dialogs to a pair of text streams. The
 * constructor installs one answerer for each kind; each prints what is shown and, except for a
 * form that code closes, reads replies through ReadLine. When the input ends, the message box
 * falls back to its default button and the others return no answer. The answerers capture this, so
 * the object must outlive their use and the destructor removes them.
 */
#include "platform/ui/TerminalUser.h"

#include <istream>
#include <map>
#include <ostream>
#include <string>

#include "platform/ui/FileNameDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormActions.h"
#include "platform/ui/FormUser.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"

namespace platform::ui {

namespace {
// Ignores case, so "Yes" gives 6. An unknown word gives kNone, which the message box answerer
// takes as a reason to ask again.
std::int32_t ButtonOfWord(const std::string& word) {
  static const std::map<std::string, std::int32_t> kButtons = {
      {"ok", answer::kOk},       {"cancel", answer::kCancel}, {"abort", answer::kAbort},
      {"retry", answer::kRetry}, {"ignore", answer::kIgnore}, {"yes", answer::kYes},
      {"no", answer::kNo}};
  std::string lower = word;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto found = kButtons.find(lower);
  return found == kButtons.end() ? answer::kNone : found->second;
}
}  // namespace

TerminalUser::TerminalUser(std::istream& in, std::ostream& out) : in_(in), out_(out) {
  SetFormAnswerer([this](const Form& form) -> std::optional<std::string> {
    if (form.closedByCode) {
      // A window that code closes is only read: shown whenever it changes, never asked.
      std::string snapshot = form.Snapshot();
      // Compared with the last snapshot printed for such a window, so repeated calls without a
      // visible change print nothing.
      if (snapshot != lastRead_) out_ << snapshot;
      lastRead_ = std::move(snapshot);
      return std::nullopt;
    }
    out_ << form.Snapshot();
    // Tells the user why the previous action was refused before the next one is read.
    if (!form.LastRejection().empty()) out_ << "? " << form.LastRejection() << "\n";
    std::string line;
    if (!ReadLine(line)) return std::nullopt;
    return line;
  });
  SetMessageBoxAnswerer([this](const ShownMessageBox& box) {
    out_ << "message \"" << box.caption << "\"\n" << box.text << "\n";
    std::string line;
    // Both an empty line and the end of input leave the loop and reach the default button below;
    // an unknown word prints the hint and reads again.
    while (ReadLine(line) && !line.empty()) {
      if (const std::int32_t button = ButtonOfWord(line); button != answer::kNone) return button;
      out_ << "? a button: ok, cancel, yes, no, abort, retry or ignore\n";
    }
    return DefaultButtonAnswer(box.style);
  });
  SetInputBoxAnswerer([this](const ShownInputBox& box) -> std::optional<std::string> {
    out_ << "input \"" << box.title << "\"\n" << box.prompt << "\n[" << box.defaultText << "]\n";
    std::string line;
    if (!ReadLine(line)) return std::nullopt;
    return line;
  });
  SetFileNameDialogAnswerer(
      [this](const ShownFileNameDialog& dialog) -> std::optional<std::string> {
        out_ << "save \"" << dialog.title << "\" " << dialog.filter << "\n[" << dialog.suggestedName
             << "]\n";
        std::string line;
        if (!ReadLine(line)) return std::nullopt;
        return FileOfAnswer(line);
      });
}

TerminalUser::~TerminalUser() {
  SetFormAnswerer(nullptr);
  SetMessageBoxAnswerer(nullptr);
  SetInputBoxAnswerer(nullptr);
  SetFileNameDialogAnswerer(nullptr);
}

bool TerminalUser::ReadLine(std::string& line) {
  // Flushed because the read may block, and the prompt has to be visible by then.
  out_ << "> " << std::flush;
  if (!std::getline(in_, line)) return false;
  // Input with Windows line ends leaves a carriage return, which would keep "ok" from matching and
  // make an empty line look filled.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace platform::ui

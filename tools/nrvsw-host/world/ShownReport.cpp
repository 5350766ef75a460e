/*
 * Prints the user interface elements shown since the previous call, kind by kind and not in the
 * order in which they appeared across kinds. Each kind has a global list and a member counter that
 * marks how far it has been printed; PrintNew moves the counters to the ends of the lists. The
 * lists may therefore only grow while one ShownReport is in use.
 */
#include "world/ShownReport.h"

#include <ostream>

#include "platform/norvane/NorvaneDialogs.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/FormUser.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "world/HostUser.h"

namespace nrvhost {

namespace ui = platform::ui;

namespace {

constexpr std::int32_t kIconBits = 0x70;
constexpr std::int32_t kCriticalIcon = 16;
constexpr std::int32_t kExclamationIcon = 48;

bool IsAlarm(std::int32_t style) {
  // The icon is a number within these bits, not a flag for each icon, so it is compared whole: 48
  // contains the bit of 16. Style 52 (48 + 4) gives 48 and is an alarm, 36 (32 + 4) gives 32 and
  // is not.
  const std::int32_t icon = style & kIconBits;
  return icon == kCriticalIcon || icon == kExclamationIcon;
}

}  // namespace

void ShownReport::PrintNew(std::ostream& out) {
  const auto& boxes = ui::ShownMessageBoxes();
  // The member itself is the loop variable, so the next call goes on where this one stopped and
  // counts no alarm twice.
  for (; boxes_ < boxes.size(); ++boxes_) {
    const auto& box = boxes[boxes_];
    if (IsAlarm(box.style)) ++alarms_;
    out << "message \"" << box.caption << "\" -> " << AnswerName(box.answer) << "\n";
    if (!shownWhenAsked_) out << box.text << "\n";
  }
  const auto& dialogs = platform::norvane::ShownNorvaneDialogs();
  for (; dialogs_ < dialogs.size(); ++dialogs_) {
    const auto& dialog = dialogs[dialogs_];
    out << "norvane dialog " << dialog.kind << " \"" << dialog.title << "\"";
    for (const auto& type : dialog.fileTypes) out << " " << type;
    out << " -> " << (dialog.record.empty() ? "(none)" : dialog.record) << "\n";
  }
  const auto& forms = ui::ShownForms();
  for (; forms_ < forms.size(); ++forms_) {
    const auto& form = forms[forms_];
    out << "form " << form.name << "\n";
    if (!shownWhenAsked_) out << form.atShowing;
    for (const auto& action : form.actions) out << "> " << action << "\n";
    for (const auto& rejected : form.rejected) out << "? " << rejected << "\n";
    // A form that has no closing action recorded gets no such line.
    if (form.closedBy) out << "closed (" << *form.closedBy << ")\n";
  }
  const auto& inputs = ui::ShownInputBoxes();
  for (; inputs_ < inputs.size(); ++inputs_) {
    const auto& input = inputs[inputs_];
    out << "input \"" << input.title << "\" -> " << (input.cancelled ? "Cancel" : "OK") << "\n";
    if (!shownWhenAsked_) out << input.prompt << "\n";
    out << "[" << input.answer << "]\n";
  }
  const auto& fileDialogs = ui::ShownFileNameDialogs();
  for (; fileDialogs_ < fileDialogs.size(); ++fileDialogs_) {
    const auto& dialog = fileDialogs[fileDialogs_];
    out << "save \"" << dialog.title << "\" -> " << dialog.answer.value_or("Cancel") << "\n";
  }
}

}  // namespace nrvhost

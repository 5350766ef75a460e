#pragma once
// Norvane's dialogs on the record in context (a call without a record is refused):
//   ChangeModal, ShowElementLinkDialogModal   the modal record and link dialogs: an input box
//                          (answered like NorvaneDialogs.h) whose "FIELD=value" lines the user
//                          saves (answer 1); a cancel, also unattended, changes nothing (answer 0)
//   m_Change, ShowElementLinkDialog           the modeless record and link dialogs: they stay
//                          open, listed with their record, until the user saves or closes one
//                          (answer 1 at once)
// Saving a modeless dialog writes the user's fields and then runs the variable CallOnSave,
// OXA_CALL("PROGID" "FUNC" "ARG" ...), as Oxa_Call in the record's context; each item that is a
// Norvane expression (#(DOCNAME0:t)) is evaluated there first.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/norvane/NorvaneDialogs.h"

namespace platform::norvane {

class NorvaneInterpreter;

void DefineRecordDialogFunctions(NorvaneInterpreter& norvane);

struct OpenRecordDialog {
  std::string kind;    // "m_Change" or "ShowElementLinkDialog"
  std::string record;  // the record's key
};

// The modeless dialogs open now, oldest first.
std::vector<OpenRecordDialog> OpenRecordDialogs();
// The user saves the open dialog `index` with the field changes and the dialog closes; the
// answer of CallOnSave's call (0 without one). Raises kNorvaneRefused for no such dialog or a
// field the record refuses (nothing is written then).
std::int32_t SaveOpenRecordDialog(std::size_t index, const RecordFields& changes);
// The user closes the dialog without saving; false for no such dialog.
bool CloseOpenRecordDialog(std::size_t index);
// Norvane ends: its dialogs close.
void CloseRecordDialogsOf(const NorvaneInterpreter& norvane);

}  // namespace platform::norvane

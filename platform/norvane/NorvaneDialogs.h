#pragma once
// Norvane's own dialogs. They are shown on the road of the machine's message boxes, so the same
// answerer serves them: a test's script, the command-line host's terminal, or, unattended, the
// default button. Every dialog shown is recorded with its kind, title, file types and record.
//   SelectDocument   the modal document selection: the records of the file types are offered one
//                    by one (Yes picks the record, No offers the next, Cancel ends; the default
//                    button is Cancel, so an unattended selection chooses nothing)
//   RecordBuffer     the record window over a record set; shown without waiting for an answer
//   ChangeModal, ShowElementLinkDialogModal   the modal record and link dialogs on a record: an
//                    input box for the user's "FIELD=value" lines, empty at first, so that an
//                    empty answer, also unattended, cancels
//   NewRecord        the new-record dialog: an input box whose text holds the record's fields as
//                    "FIELD=value" lines. The user confirms them as they stand, answers lines of
//                    changes (each replaces the field it names) or cancels (an empty answer);
//                    unattended it confirms the record as filled. The record is the saved one.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::norvane {

struct NorvaneDialog {
  std::string kind;
  std::string title;                   // the title; the view configuration of a record window
  std::vector<std::string> fileTypes;  // the file types a selection offers
  std::string record;                  // the chosen or shown record's key; empty after a cancel
};

// A record the selection offers: its key and how the user sees it.
struct SelectableRecord {
  std::string key;
  std::string fullName;
  std::string configName;  // empty for a record that is no configuration
};

// The modal selection; returns the index of the chosen record, -1 after a cancel.
int ShowSelectDocumentDialog(const std::string& title, const std::vector<std::string>& fileTypes,
                             const std::vector<SelectableRecord>& records);
// The record window over a record (key), shown with a view configuration.
void ShowRecordWindow(const std::string& key, const std::string& viewConfig);

// The fields of a new record, in order.
using RecordFields = std::vector<std::pair<std::string, std::string>>;
// The new-record dialog over the fields; on confirmation `save` makes the record from the fields
// as the user left them and returns its key. Returns that key, empty after a cancel.
std::string ShowNewRecordDialog(const std::string& title, const std::vector<std::string>& fileTypes,
                                RecordFields fields,
                                const std::function<std::string(const RecordFields&)>& save);

// A modal dialog (kind) on the record `key`: the user's field lines; none after a cancel.
std::optional<RecordFields> ShowRecordDialog(const std::string& kind, const std::string& key);

const std::vector<NorvaneDialog>& ShownNorvaneDialogs();
void ClearShownNorvaneDialogs();

}  // namespace platform::norvane

/*
 * Shows the record and link dialogs and writes what the user changes into the record they were
 * opened on. The modal kinds do this within one call; the modeless kinds only add an entry to one
 * list, from which a later save or close picks it by position. Each entry keeps its interpreter
 * and process, so a save runs as the Norvane that opened the dialog. The entries hold a plain
 * pointer to the interpreter, so CloseRecordDialogsOf must run before that interpreter is
 * destroyed.
 */
#include "platform/norvane/NorvaneRecordDialogs.h"

#include <optional>

#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"
#include "platform/norvane/OxaCallClient.h"
#include "platform/win/Processes.h"

namespace platform::norvane {

namespace {

constexpr auto kSource = "Norvane";

struct ModelessDialog {
  OpenRecordDialog dialog;
  NorvaneInterpreter* owner = nullptr;
  std::int32_t process = 0;  // Norvane's process, in which its calls run
};

// One list serves every interpreter. Erasing an entry moves the later ones down, so an index holds
// only until an earlier dialog closes.
std::vector<ModelessDialog>& Open() {
  static auto* open = new std::vector<ModelessDialog>();  // never destroyed
  return *open;
}

[[noreturn]] void Refused(const std::string& what) {
  automation::Raise(kNorvaneRefused, kSource, what);
}

const std::string& NeedRecord(const std::string& function, const std::string& recordKey) {
  if (recordKey.empty()) Refused(function + " needs a record");
  return recordKey;
}

// Writes the fields into the record: all of them or, when one is refused, none.
void WriteFields(NorvaneInterpreter& norvane, const std::string& key, const RecordFields& fields) {
  const auto& records = norvane.Records();
  if (!records) Refused("Norvane has no records");
  // The names are checked before the first write, so an unknown field stops the save while the
  // record is still unchanged.
  for (const auto& [name, value] : fields) {
    if (!records->FieldDefinition(key, name)) Refused("the record has no field " + name);
  }
  try {
    for (const auto& [name, value] : fields) records->SetField({key}, name, value);
  } catch (const RecordsRefused& e) {
    Refused(e.what());
  }
}

std::int32_t ModalDialog(NorvaneInterpreter& norvane, const std::string& kind,
                         const std::string& key) {
  const std::optional<RecordFields> changes = ShowRecordDialog(kind, key);
  // No value means a cancel; a save without any field lines is still a save and answers 1.
  if (!changes) return 0;
  WriteFields(norvane, key, *changes);
  return 1;
}

// CallOnSave's items: OXA_CALL("PROGID" "FUNC" "ARG" ...) read as its quoted words.
std::vector<std::string> CallOnSaveItems(const std::string& request) {
  const std::string text = automation::Trim(request);
  constexpr std::string_view kOpen = "OXA_CALL(";
  // The shortest text to pass is "OXA_CALL()", 10 characters, which yields no words. The length is
  // tested first because back() needs a non-empty text.
  if (text.size() < kOpen.size() + 1 ||
      !automation::EqualsNoCase(text.substr(0, kOpen.size()), kOpen) || text.back() != ')') {
    return {};
  }
  return OxaCallWords(text.substr(kOpen.size(), text.size() - kOpen.size() - 1));
}

bool IsExpression(const std::string& item) {
  return !item.empty() && (item.front() == '#' || item.front() == '$' || item.front() == '@');
}

std::int32_t RunCallOnSave(NorvaneInterpreter& norvane, const std::string& key) {
  std::vector<std::string> items = CallOnSaveItems(norvane.Variable("CallOnSave"));
  if (items.size() < 2) return 0;
  std::string arguments;
  for (std::string& item : items) {
    // With DOCNAME0 C:\w\a.prt, the item #(DOCNAME0:t) becomes that path before the items are
    // quoted again for Oxa_Call.
    if (IsExpression(item)) item = norvane.Evaluate(item, key);
    arguments += (arguments.empty() ? "\"" : " \"") + item + "\"";
  }
  return norvane.Call("Oxa_Call", arguments, key);
}

void Drop(std::size_t index) { Open().erase(Open().begin() + static_cast<std::ptrdiff_t>(index)); }

}  // namespace

void DefineRecordDialogFunctions(NorvaneInterpreter& norvane) {
  for (const char* kind : {"ChangeModal", "ShowElementLinkDialogModal"}) {
    norvane.DefineFunction(kind, [&norvane, kind](const std::string&, const std::string& key) {
      return ModalDialog(norvane, kind, NeedRecord(kind, key));
    });
  }
  for (const char* kind : {"m_Change", "ShowElementLinkDialog"}) {
    norvane.DefineFunction(kind, [&norvane, kind](const std::string&, const std::string& key) {
      Open().push_back({{kind, NeedRecord(kind, key)}, &norvane, win::GetCurrentProcessId()});
      return 1;
    });
  }
}

std::vector<OpenRecordDialog> OpenRecordDialogs() {
  std::vector<OpenRecordDialog> dialogs;
  for (const ModelessDialog& open : Open()) dialogs.push_back(open.dialog);
  return dialogs;
}

std::int32_t SaveOpenRecordDialog(std::size_t index, const RecordFields& changes) {
  if (index >= Open().size()) Refused("no such open dialog");
  // A copy, because Drop erases the entry while its owner and record are still needed for the
  // call.
  const ModelessDialog open = Open()[index];
  win::ProcessContextScope context(open.process);
  WriteFields(*open.owner, open.dialog.record, changes);
  // A refused write raises before this, so the dialog stays open for another try. It is off the
  // list before CallOnSave runs, so the called code no longer finds it there.
  Drop(index);
  return RunCallOnSave(*open.owner, open.dialog.record);
}

bool CloseOpenRecordDialog(std::size_t index) {
  if (index >= Open().size()) return false;
  Drop(index);
  return true;
}

void CloseRecordDialogsOf(const NorvaneInterpreter& norvane) {
  std::erase_if(Open(), [&](const ModelessDialog& open) { return open.owner == &norvane; });
}

}  // namespace platform::norvane

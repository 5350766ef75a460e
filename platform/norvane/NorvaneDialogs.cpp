/*
 * Shows Norvane's dialogs as message boxes and input boxes and appends an entry for each to one
 * process-wide list that callers can read and clear. Field values travel as text: fields become
 * FIELD=value lines, the user's answer is parsed back into pairs, and those are merged into the
 * fields before the record is saved. The functions that wait for the user return a cancel as an
 * empty key, -1 or no value.
 */
#include "platform/norvane/NorvaneDialogs.h"

#include "platform/automation/Unicode.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"

namespace platform::norvane {

namespace {

std::vector<NorvaneDialog>& Shown() {
  static auto* shown = new std::vector<NorvaneDialog>();  // never destroyed
  return *shown;
}

// Yes, No and Cancel with a question mark; Cancel is the default button.
constexpr std::int32_t kOfferStyle = 3 | 0x20 | 0x200;

std::string OfferText(const SelectableRecord& record) {
  std::string text = "Dokument \"" + record.fullName + "\"";
  if (!record.configName.empty()) text += " Konfiguration \"" + record.configName + "\"";
  return text + " auswählen?";
}

std::string FieldLines(const RecordFields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    text += (text.empty() ? "" : "\r\n") + name + "=" + value;
  }
  return text;
}

// The user's "FIELD=value" lines; other lines change nothing.
RecordFields ParseFieldLines(const std::string& answer) {
  RecordFields lines;
  std::size_t start = 0;
  // With <= an empty last line still gets its turn, and setting start past the end stops the loop.
  while (start <= answer.size()) {
    std::size_t end = answer.find('\n', start);
    if (end == std::string::npos) end = answer.size();
    std::string line = answer.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    const std::size_t equals = line.find('=');
    // A line needs a name before its first equals sign: "=x" is skipped, "A=" gives an empty
    // value, and "A=b=c" gives A the value "b=c".
    if (equals == 0 || equals == std::string::npos) continue;
    lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
  return lines;
}

// The user's lines replace the fields they name.
void ApplyFieldLines(const std::string& answer, RecordFields& fields) {
  for (const auto& [name, value] : ParseFieldLines(answer)) {
    bool found = false;
    for (auto& field : fields) {
      // Case is ignored, and if several fields share the name, each takes the value.
      if (automation::EqualsNoCase(field.first, name)) {
        field.second = value;
        found = true;
      }
    }
    if (!found) fields.emplace_back(name, value);
  }
}

}  // namespace

std::string ShowNewRecordDialog(const std::string& title, const std::vector<std::string>& fileTypes,
                                RecordFields fields,
                                const std::function<std::string(const RecordFields&)>& save) {
  std::string types;
  for (const std::string& type : fileTypes) types += (types.empty() ? "" : " ") + type;
  const std::string filled = FieldLines(fields);
  const std::string answer = ui::ShowInputBox("Dateitypen: " + types, title, filled);
  Shown().push_back({"NewRecord", title, fileTypes, {}});
  if (answer.empty()) return {};
  // Unchanged text is not parsed back, so a value that itself contains a line break stays whole
  // instead of being cut at it.
  if (answer != filled) ApplyFieldLines(answer, fields);
  const std::string key = save(fields);
  Shown().back().record = key;
  return key;
}

int ShowSelectDocumentDialog(const std::string& title, const std::vector<std::string>& fileTypes,
                             const std::vector<SelectableRecord>& records) {
  NorvaneDialog dialog{"SelectDocument", title, fileTypes, {}};
  int chosen = -1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::int32_t answer = ui::ShowMessageBox(OfferText(records[i]), title, kOfferStyle);
    if (answer == ui::answer::kYes) {
      chosen = static_cast<int>(i);
      dialog.record = records[i].key;
      break;
    }
    // Whatever is neither Yes nor No ends the offers; No on the last record also leaves -1.
    if (answer != ui::answer::kNo) break;
  }
  Shown().push_back(std::move(dialog));
  return chosen;
}

std::optional<RecordFields> ShowRecordDialog(const std::string& kind, const std::string& key) {
  const std::string answer = ui::ShowInputBox("Datensatz " + key, kind, "");
  Shown().push_back({kind, kind, {}, key});
  // An answer without a usable line is not a cancel: it returns an empty list.
  if (answer.empty()) return std::nullopt;
  return ParseFieldLines(answer);
}

void ShowRecordWindow(const std::string& key, const std::string& viewConfig) {
  Shown().push_back({"RecordBuffer", viewConfig, {}, key});
}

const std::vector<NorvaneDialog>& ShownNorvaneDialogs() { return Shown(); }
void ClearShownNorvaneDialogs() { Shown().clear(); }

}  // namespace platform::norvane

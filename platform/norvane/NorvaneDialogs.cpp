#include "platform/norvane/NorvaneDialogs.h"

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

}  // namespace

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
    if (answer != ui::answer::kNo) break;
  }
  Shown().push_back(std::move(dialog));
  return chosen;
}

void ShowRecordWindow(const std::string& key, const std::string& viewConfig) {
  Shown().push_back({"RecordBuffer", viewConfig, {}, key});
}

const std::vector<NorvaneDialog>& ShownNorvaneDialogs() { return Shown(); }
void ClearShownNorvaneDialogs() { Shown().clear(); }

}  // namespace platform::norvane

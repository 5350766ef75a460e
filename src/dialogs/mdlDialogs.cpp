#include "dialogs/mdlDialogs.h"

#include <map>
#include <memory>

#include "app/AppNeighbours.h"
#include "dialogs/frmRebuildOptionsDialog.h"
#include "dialogs/frmSwModelConfigs.h"
#include "dialogs/frmSwModelViews.h"

namespace nrvsw {

namespace {
// The form objects by form name; each library has its own.
std::map<std::string, std::unique_ptr<platform::ui::Form>>& Dialogs() {
  static auto* dialogs = new std::map<std::string, std::unique_ptr<platform::ui::Form>>();
  return *dialogs;
}

template <typename Dialog>
Dialog& DialogOf(const std::string& formName) {
  auto& slot = Dialogs()[formName];
  if (!slot) slot = std::make_unique<Dialog>();
  return static_cast<Dialog&>(*slot);
}
}  // namespace

frmSwModelConfigs& SwModelConfigsForm() { return DialogOf<frmSwModelConfigs>("frmSwModelConfigs"); }
frmSwModelViews& SwModelViewsForm() { return DialogOf<frmSwModelViews>("frmSwModelViews"); }
frmRebuildOptionsDialog& RebuildOptionsDialogForm() {
  return DialogOf<frmRebuildOptionsDialog>("frmRebuildOptionsDialog");
}

void UnloadDialog(const std::string& formName) {
  auto found = Dialogs().find(formName);
  if (found == Dialogs().end()) return;
  std::unique_ptr<platform::ui::Form> form = std::move(found->second);
  Dialogs().erase(found);
  if (form) form->Terminate();
}

void InstallDialogs() { TheAppNeighbours().UnloadForm = &UnloadDialog; }

}  // namespace nrvsw

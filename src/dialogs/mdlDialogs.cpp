/*
 * Keeps at most one form object per form name, made at the first request and handed out by
 * reference until it is unloaded. The typed accessors go through DialogOf to DialogForm, which
 * fills the map; UnloadDialog empties the slot again, after which earlier references are invalid
 * and the next request makes a new form.
 */
#include "dialogs/mdlDialogs.h"

#include <map>
#include <memory>

#include "app/AppSeams.h"
#include "dialogs/frmAppInfo.h"
#include "dialogs/frmNrvNew.h"
#include "dialogs/frmRebuildOptionsDialog.h"
#include "dialogs/frmSwDocTemplates.h"
#include "dialogs/frmSwModelConfigs.h"
#include "dialogs/frmSwModelViews.h"
#include "dialogs/frmSwSheetFormat.h"
#include "nrv/NrvDialogProcs.h"

namespace nrvsw {

namespace {
// The form objects by form name; each library has its own.
std::map<std::string, std::unique_ptr<platform::ui::Form>>& Dialogs() {
  // Allocated once and not deleted, so forms still in the map are not destroyed during static
  // destruction at exit.
  static auto* dialogs = new std::map<std::string, std::unique_ptr<platform::ui::Form>>();
  return *dialogs;
}

template <typename Dialog>
Dialog& DialogOf(const std::string& formName) {
  // The cast is unchecked, so a form name must go with the same type at each use.
  return static_cast<Dialog&>(DialogForm(formName, [] { return std::make_unique<Dialog>(); }));
}
}  // namespace

platform::ui::Form& DialogForm(const std::string& formName,
                               const std::function<std::unique_ptr<platform::ui::Form>()>& make) {
  auto& slot = Dialogs()[formName];
  if (!slot) slot = make();
  return *slot;
}

frmSwModelConfigs& SwModelConfigsForm() { return DialogOf<frmSwModelConfigs>("frmSwModelConfigs"); }
frmSwModelViews& SwModelViewsForm() { return DialogOf<frmSwModelViews>("frmSwModelViews"); }
frmRebuildOptionsDialog& RebuildOptionsDialogForm() {
  return DialogOf<frmRebuildOptionsDialog>("frmRebuildOptionsDialog");
}
frmAppInfo& AppInfoForm() { return DialogOf<frmAppInfo>("frmAppInfo"); }
frmSwSheetFormat& SwSheetFormatForm() { return DialogOf<frmSwSheetFormat>("frmSwSheetFormat"); }
frmSwDocTemplates& SwDocTemplatesForm() { return DialogOf<frmSwDocTemplates>("frmSwDocTemplates"); }
frmNrvNew& NrvNewForm() { return DialogOf<frmNrvNew>("frmNrvNew"); }

void UnloadDialog(const std::string& formName) {
  auto found = Dialogs().find(formName);
  if (found == Dialogs().end()) return;
  // The form leaves the map before Terminate runs, so a request for the name meanwhile makes a new
  // form instead of returning this one.
  std::unique_ptr<platform::ui::Form> form = std::move(found->second);
  Dialogs().erase(found);
  if (form) form->Terminate();
}

void DropNrvNewForm() { UnloadDialog("frmNrvNew"); }

void InstallDialogs() { TheAppSeams().UnloadForm = &UnloadDialog; }

}  // namespace nrvsw

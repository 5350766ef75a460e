#pragma once
// The library's dialogs: one form object each, made on first use and kept, with what it
// remembers, until the application's stop unloads it by name.
#include <functional>
#include <memory>
#include <string>

#include "app/AppSeamsTable.h"

namespace platform::ui {
class Form;
}

namespace nrvsw {

class frmAppInfo;
class frmNrvNew;
class frmRebuildOptionsDialog;
class frmSwDocTemplates;
class frmSwModelConfigs;
class frmSwModelViews;
class frmSwSheetFormat;

// The library's form object of that name, made by `make` on first use; every dialog of the
// library is kept here, so that the stop can unload it by name.
platform::ui::Form& DialogForm(const std::string& formName,
                               const std::function<std::unique_ptr<platform::ui::Form>()>& make);

frmSwModelConfigs& SwModelConfigsForm();
frmSwModelViews& SwModelViewsForm();
frmRebuildOptionsDialog& RebuildOptionsDialogForm();
frmAppInfo& AppInfoForm();
frmSwSheetFormat& SwSheetFormatForm();
frmSwDocTemplates& SwDocTemplatesForm();
// The new-record dialog; the connection object's finish drops it.
frmNrvNew& NrvNewForm();

// Unloads the named dialog when it is loaded and drops the library's form object; nothing for a
// dialog that was never made or that this library does not have.
AppSeams::UnloadFormSignature UnloadDialog;

// Fills the application core's slot for unloading the dialogs.
void InstallDialogs();

}  // namespace nrvsw

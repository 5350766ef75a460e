#pragma once
// The library's dialogs: one form object each, made on first use and kept, with what it
// remembers, until the application's stop unloads it by name.
#include <string>

namespace nrvsw {

class frmRebuildOptionsDialog;
class frmSwModelConfigs;
class frmSwModelViews;

frmSwModelConfigs& SwModelConfigsForm();
frmSwModelViews& SwModelViewsForm();
frmRebuildOptionsDialog& RebuildOptionsDialogForm();

// Unloads the named dialog when it is loaded and drops the library's form object; nothing for a
// dialog that was never made or that this library does not have.
void UnloadDialog(const std::string& formName);

// Fills the application core's slot for unloading the dialogs.
void InstallDialogs();

}  // namespace nrvsw

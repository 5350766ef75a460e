#pragma once
// The machine's file-choice automation object "DlgObjs.ChooseFile": properties for the dialog's
// look (Title, Directory, fileName, hwnd, Save, OverwritePrompt, FileMustExist, ReadOnly,
// HideReadOnly, MultiSelect, Center), a Filters collection with Add, and Show, which asks the
// file-name dialog's answerer (FileNameDialog.h) and answers whether the user confirmed. A
// confirmed answer sets fileName and, when it names a folder, Directory. The class is a system
// component: registered by the machine's set-up, unregistered to have creation raise 429.
#include "platform/automation/Guid.h"

namespace platform::ui {

inline constexpr automation::Guid kChooseFileClsid =
    automation::Guid::Literal("{6E4F3A21-8B1D-4C7A-9F02-5D3B7C1E0A44}");
inline constexpr const char* kChooseFileProgId = "DlgObjs.ChooseFile";

void RegisterChooseFileClass();
void UnregisterChooseFileClass();

}  // namespace platform::ui

/*
 * Gives the dialogs their shared building blocks: texts and icon from the application and
 * connection objects, window style and control placement, common buttons and pictures, and a
 * runner for procedures made of steps. The text and icon helpers raise error 91 when their global
 * object is not set, so those objects must exist before a dialog uses them. Controls are created
 * through the form's Add, and callers get pointers to them.
 */
#include "dialogs/mdlDialogHelpers.h"

#include "app/clsApp.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Pictures.h"
#include "platform/win/FileStatements.h"
#include "platform/win/WindowTable.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

std::string DialogText(std::int32_t Index) {
  if (!ThisApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return ThisApp->Text(Index);
}

void LoadConnectionIcon(platform::ui::Form& form) {
  if (!gNRV4CAD3D) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  const std::string icon = gNRV4CAD3D->Icon();
  if (!icon.empty() && FileExists(icon)) form.icon = icon;
}

bool IsExistingFile(const std::string& name) {
  // A negative value means the attributes could not be read, and must be ruled out before the bit
  // test. A folder with attributes 48 (16 + 32) has the directory bit 16 and gives false; a file
  // with 32 gives true.
  const std::int32_t attributes = GetWinFileAttributes(name);
  return attributes >= 0 && (attributes & platform::win::vbattr::kDirectory) == 0;
}

void BringToForeground(const platform::ui::Form& form) {
  if (form.hWnd() != 0) platform::win::SetForegroundWindow(form.hWnd());
}

// The session object's Front: the cached CAD main window to the foreground.
void FrontCadWindow() {
  ResumeNext([] {
    if (gSldWorks4EDM && gSldWorks4EDM->hwnd() != 0)
      platform::win::SetForegroundWindow(gSldWorks4EDM->hwnd());
  });
}

void UseDialogWindowStyle(platform::ui::Form& form, bool toolWindow, std::int32_t width,
                          std::int32_t height) {
  form.width = width;
  form.height = height;
  form.borderStyle = toolWindow ? platform::ui::BorderStyle::FixedToolWindow
                                : platform::ui::BorderStyle::FixedDialog;
  form.minButton = false;
  form.maxButton = false;
  form.showInTaskbar = false;
  form.startUpPosition = platform::ui::StartUpPosition::WindowsDefault;
}

void Place(platform::ui::Control& control, std::int32_t left, std::int32_t top, std::int32_t width,
           std::int32_t height) {
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
}

void AddDocTypeImageLists(platform::ui::Form& form) {
  const auto add = [&form](const char* name, std::int32_t width, std::int32_t height) {
    auto& images = form.Add<platform::ui::ImageList>(name);
    images.imageWidth = width;
    images.imageHeight = height;
    // The order of these three calls fixes the picture indexes that stand for the document types,
    // so a new picture belongs at the end.
    images.Add("Part", "DocTypePart");
    images.Add("Assembly", "DocTypeAssembly");
    images.Add("Drawing", "DocTypeDrawing");
  };
  add("ImgLstTemplatesLarge", 30, 32);
  add("ImgLstTemplatesSmall", 12, 16);
}

DialogButtons AddOkCancelHelpButtons(platform::ui::Form& form, std::int32_t top,
                                     std::int32_t okLeft, std::int32_t cancelLeft,
                                     std::int32_t helpLeft) {
  const platform::ui::Font buttonFont{"MS Sans Serif", 9.75, false};
  const auto add = [&](const char* name, std::int32_t left, const char* caption) {
    auto& button = form.Add<platform::ui::CommandButton>(name);
    Place(button, left, top, 1125, 345);
    button.SetCaption(caption);
    button.font = buttonFont;
    return &button;
  };
  // Braced initialisers are evaluated left to right, so the buttons are created in the order OK,
  // Cancel, Help.
  DialogButtons buttons{add("CmdOK", okLeft, "OK"), add("CmdCancel", cancelLeft, "Abbrechen"),
                        add("CmdHelp", helpLeft, "Hilfe")};
  // Enter then presses OK and Esc presses Cancel.
  form.defaultButton = buttons.ok;
  form.cancelButton = buttons.cancel;
  return buttons;
}

// One scope covers the whole run, so failures in different steps are reported under the same
// procedure name. Since a failed step does not stop the later ones, a step that depends on an
// earlier result must check it itself.
void RunReportingEachStep(const char* module, const char* procName,
                          std::initializer_list<std::function<void()>> steps) {
  ProcScope scope(module, procName, {}, ScopeLines::None);
  for (const auto& step : steps) {
    try {
      step();
    } catch (...) {
      scope.ReportError();
    }
  }
}

}  // namespace nrvsw

#pragma once
// What the library's dialogs share: their texts from the application's text table, the window
// icon from the connection object, bringing a window or the CAD main window to the front, and
// running a procedure's steps so that a failing step is reported and the next one runs.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace platform::ui {
class CommandButton;
class Control;
class Form;
}  // namespace platform::ui

namespace nrvsw {

// The application's text (clsApp.Text); error 91 without an application object.
std::string DialogText(std::int32_t Index);

// Takes the connection object's icon as the form's window icon when it names an existing file.
void LoadConnectionIcon(platform::ui::Form& form);

// True when a file (not a folder) of that name exists.
bool IsExistingFile(const std::string& name);

// Brings the form's window to the foreground when it has one.
void BringToForeground(const platform::ui::Form& form);

// Brings the CAD main window to the foreground, failures ignored.
void FrontCadWindow();

// The window style of the dialogs: a fixed border of the kind given, no minimise or maximise box,
// not in the task bar, placed where Windows places it, with the client size in twips.
void UseDialogWindowStyle(platform::ui::Form& form, bool toolWindow, std::int32_t width,
                          std::int32_t height);

// Places a control of a layout: left, top, width and height in twips.
void Place(platform::ui::Control& control, std::int32_t left, std::int32_t top, std::int32_t width,
           std::int32_t height);

// The list dialogs' document-type pictures (part, assembly, drawing: a type is its picture's
// index): the image lists ImgLstTemplatesLarge (30 x 32) and ImgLstTemplatesSmall (12 x 16).
void AddDocTypeImageLists(platform::ui::Form& form);

// The OK, Cancel and Help buttons of a dialog (1125 x 345 twips at the given top, captions until
// the text table's replace them), OK the default and Cancel the cancel button.
struct DialogButtons {
  platform::ui::CommandButton* ok = nullptr;
  platform::ui::CommandButton* cancel = nullptr;
  platform::ui::CommandButton* help = nullptr;
};
DialogButtons AddOkCancelHelpButtons(platform::ui::Form& form, std::int32_t top,
                                     std::int32_t okLeft, std::int32_t cancelLeft,
                                     std::int32_t helpLeft);

// Runs each step; a step that raises is reported to the central error handler under the module
// and procedure names, and the next step runs.
void RunReportingEachStep(const char* module, const char* procName,
                          std::initializer_list<std::function<void()>> steps);

}  // namespace nrvsw

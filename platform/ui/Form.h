#pragma once
// A form without a window on screen: its design properties, its controls, and its life as the
// runtime runs it (Initialize on first use, Load, Show modal or modeless, Activate, Deactivate,
// Resize, Hide, QueryUnload and Unload, Terminate on release). A loaded form owns a window of the
// machine's window table, titled with its caption, in the current process and thread.
//
// A dialog derives from Form: BuildLayout creates its controls as the layout gives them (at every
// load, so each showing starts from the layout), and the Form_ members are its event procedures.
// A modal showing hands the form to its user (FormUser.h) until it is unloaded or hidden.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/win/WinHandles.h"

namespace platform::ui {

// Why a form is closing (QueryUnload's UnloadMode).
namespace unload_mode {
inline constexpr std::int32_t kCloseBox = 0;  // the close box or the system menu
inline constexpr std::int32_t kCode = 1;      // Unload in code
inline constexpr std::int32_t kWindowsEnding = 2;
inline constexpr std::int32_t kTaskManager = 3;
inline constexpr std::int32_t kOwnerClosing = 4;
}  // namespace unload_mode

enum class BorderStyle {
  None = 0,
  FixedSingle = 1,
  Sizable = 2,
  FixedDialog = 3,
  FixedToolWindow = 4,
  SizableToolWindow = 5
};
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

namespace mouse_pointer {
inline constexpr std::int32_t kDefault = 0;
inline constexpr std::int32_t kHourglass = 11;
inline constexpr std::int32_t kCustom = 99;
}  // namespace mouse_pointer

// The screen the forms are placed on, in twips (a setting of the machine; 1024 x 768 pixels).
struct ScreenSize {
  std::int32_t width = 15360;
  std::int32_t height = 11520;
};
ScreenSize& Screen();

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Design properties.
  std::string icon;           // the picture file of the window's icon; empty for the default
  std::int32_t width = 4800;  // client size in twips
  std::int32_t height = 3600;
  std::int32_t left = 0;  // where the last showing placed it
  std::int32_t top = 0;
  BorderStyle borderStyle = BorderStyle::Sizable;
  bool controlBox = true;
  bool minButton = true;
  bool maxButton = true;
  bool showInTaskbar = true;
  StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
  Font font;
  // A window that code closes (a progress window): while its user has nothing to do, a modal
  // showing runs the machine's message loop, and tries the close box only once nothing is due.
  bool closedByCode = false;

  // The mouse pointer; every change is recorded in order.
  std::int32_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(std::int32_t pointer, const std::string& customIcon = {});
  const std::vector<std::pair<std::int32_t, std::string>>& MousePointerHistory() const {
    return pointerHistory_;
  }

  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }
  platform::win::Hwnd hWnd() const { return window_; }

  // Loads the form (also hidden, driven by code); nothing when it is loaded.
  void Load();
  // Shows the form: modal runs its user until the form is unloaded or hidden, modeless returns.
  void Show(bool modal, const Form* owner = nullptr);
  void Hide();
  // Closes the form for the reason given; false when QueryUnload or Unload refused.
  bool Unload(std::int32_t mode = unload_mode::kCode);
  // The owner releases the form: unloads it when loaded and runs Terminate.
  void Terminate();
  // The form becomes or stops being the active window; a new client size raises Resize.
  void Activate();
  void Deactivate();
  void Resize(std::int32_t newWidth, std::int32_t newHeight);

  // Why the user's last action line was not understood; empty when it was.
  const std::string& LastRejection() const { return lastRejection_; }

  // Controls, in the order the layout created them.
  template <typename Kind, typename... Args>
  Kind& Add(std::string name, std::int32_t index = -1, Args&&... args) {
    auto control =
        std::make_unique<Kind>(this, std::move(name), index, std::forward<Args>(args)...);
    Kind& added = *control;
    added.tabIndex = static_cast<std::int32_t>(controls_.size());
    controls_.push_back(std::move(control));
    if (loaded_) added.FormLoaded();
    return added;
  }
  // The control of that name (without regard to case) and index; null when there is none.
  Control* Find(const std::string& name, std::int32_t index = -1) const;
  // The control a user's line names ("CmdOK", "OptRebuild(2)"); std::invalid_argument when
  // there is none.
  Control& Named(const std::string& displayName) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  // Every visible control in tab order, each container followed by what it holds.
  std::vector<const Control*> ControlsInTabOrder() const;
  Control* ActiveControl() const { return activeControl_; }
  // The form's default (Enter) and cancel (Esc) buttons; null for none.
  Control* defaultButton = nullptr;
  Control* cancelButton = nullptr;

  // The keys that forms answer themselves.
  void PressEnter();
  void PressEsc();

  // Focus moves (Control::SetFocus): runs Validate, LostFocus and GotFocus.
  bool MoveFocus(Control* target);

  // The stable text the user reads (FormSnapshot.cpp).
  std::string Snapshot() const;
  // Applies one action of the user (FormActions.cpp), such as "click CmdOK".
  void Act(const std::string& action);
  // The user's next action line for this form; nothing when the user has none left.
  std::optional<std::string> AskUser() const;
  // Records a line that answered a dialog of this form (a file dialog), after the action that
  // opened it.
  void RecordAnswer(const std::string& line);

 protected:
  virtual void BuildLayout() {}
  virtual void Form_Initialize() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(std::int32_t& cancel, std::int32_t unloadMode) {
    (void)cancel;
    (void)unloadMode;
  }
  virtual void Form_Unload(std::int32_t& cancel) { (void)cancel; }
  virtual void Form_Terminate() {}

 private:
  void RunModal();
  void DropControls();
  void PlaceOnScreen(const Form* owner);

  std::string name_;
  std::string caption_;
  std::int32_t mousePointer_ = mouse_pointer::kDefault;
  std::vector<std::pair<std::int32_t, std::string>> pointerHistory_;
  bool initialized_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool active_ = false;
  platform::win::Hwnd window_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Control>> retired_;
  Control* activeControl_ = nullptr;
  std::optional<std::size_t> shownRecord_;
  std::string lastRejection_;
};

}  // namespace platform::ui

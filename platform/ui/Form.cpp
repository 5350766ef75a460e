/*
 * Runs a form's life against the simulated window table. Show loads the form, places it, activates
 * it, gives a first control the focus and opens a record; a modal showing then stays in RunModal,
 * which applies the user's action lines until the form is unloaded or hidden. Unload asks both
 * event procedures before it changes anything, then completes the record and drops the controls
 * and the window. Event procedures may call back into the form, so the state flags are set before
 * the events that could repeat a step.
 */
#include "platform/ui/Form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/automation/Unicode.h"
#include "platform/ui/FormUser.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/WindowTable.h"

namespace platform::ui {

namespace {
constexpr const char* kFormWindowClass = "ThunderRT6FormDC";
// Where Windows puts a window it places itself.
constexpr std::int32_t kWindowsDefaultLeft = 1980;
// In twips: at 15 to the pixel (15360 for 1024), 1980 is 132 pixels.
constexpr std::int32_t kWindowsDefaultTop = 1980;
}  // namespace

ScreenSize& Screen() {
  static ScreenSize* screen = new ScreenSize();
  return *screen;
}

Form::Form(std::string name) : name_(std::move(name)) {}

// The owner terminates a form before it lets it go; the window goes with the form in any case.
Form::~Form() {
  if (window_ != 0) platform::win::DestroyWindow(window_);
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Before the load the caption is only kept; Load gives it to the new window as its title.
  if (window_ != 0) platform::win::SetWindowTextA(window_, caption_);
}

void Form::SetMousePointer(std::int32_t pointer, const std::string& customIcon) {
  mousePointer_ = pointer;
  pointerHistory_.emplace_back(pointer, customIcon);
}

void Form::Load() {
  if (loaded_) return;
  if (!initialized_) {
    // Set before the call, so a Load from inside Form_Initialize does not run it a second time.
    initialized_ = true;
    Form_Initialize();
  }
  // The controls of the previous showing, kept by DropControls, are freed only here.
  retired_.clear();
  BuildLayout();
  platform::win::WindowSpec window;
  window.className = kFormWindowClass;
  window.title = caption_;
  window.showState = platform::win::SW_HIDE;
  window_ = platform::win::CreateSimulatedWindow(window);
  loaded_ = true;
  // Controls from BuildLayout were added while loaded_ was false, so Add did not notify them. The
  // form's window has to exist by now, because a control's own window takes it as parent.
  for (auto& control : controls_) control->FormLoaded();
  Form_Load();
}

void Form::PlaceOnScreen(const Form* owner) {
  switch (startUpPosition) {
    case StartUpPosition::Manual: return;
    case StartUpPosition::CenterOwner:
      if (owner) {
        left = owner->left + (owner->width - width) / 2;
        top = owner->top + (owner->height - height) / 2;
        return;
      }
      [[fallthrough]];
    case StartUpPosition::CenterScreen:
      // With the default sizes, left is (15360 - 4800) / 2 = 5280 and top is (11520 - 3600) / 2 =
      // 3960.
      left = (Screen().width - width) / 2;
      top = (Screen().height - height) / 2;
      return;
    case StartUpPosition::WindowsDefault:
      left = kWindowsDefaultLeft;
      top = kWindowsDefaultTop;
      return;
  }
}

void Form::Show(bool modal, const Form* owner) {
  Load();
  if (!loaded_) return;  // Form_Load unloaded it again
  // A form that is already visible stays where it is when shown again.
  if (!visible_) PlaceOnScreen(owner);
  visible_ = true;
  modal_ = modal;
  platform::win::ShowWindow(window_, platform::win::SW_SHOWNORMAL);
  Activate();
  // A control that already has the focus, perhaps from Form_Load, keeps it. Otherwise the first
  // tab stop that can take the focus gets it, through MoveFocus, so its GotFocus is raised.
  if (!activeControl_) {
    for (const Control* control : ControlsInTabOrder()) {
      if (control->CanGetFocus() && control->tabStop) {
        MoveFocus(const_cast<Control*>(control));
        break;
      }
    }
  }
  shownRecord_ = RecordShownForm(name_, Snapshot());
  if (modal) RunModal();
}

void Form::RunModal() {
  // Copied because Unload resets shownRecord_, while the action that closed the form still has to
  // be recorded below.
  const std::size_t record = *shownRecord_;
  lastRejection_.clear();
  bool closeRefused = false;
  while (loaded_ && visible_) {
    std::optional<std::string> action = AskUser();
    if (!action) {
      // Messages that were run may have closed the form or given its user something to do, so the
      // loop tests and asks again before it tries the close box.
      if (closedByCode && platform::win::ProcessPendingMessages()) continue;
      // A user with nothing more to do closes the form by its close box.
      if (closeRefused) {
        throw std::logic_error("form " + name_ +
                               " refuses to close and its user has nothing left to do");
      }
      ShownFormRecord(record).actions.push_back("close 0");
      // After a refusal the user is asked once more; if there is still no action, the throw above
      // ends a loop that could otherwise run forever.
      closeRefused = !Unload(unload_mode::kCloseBox);
      continue;
    }
    closeRefused = false;
    try {
      // The action goes before the answers of the dialogs it opened.
      const std::size_t at = ShownFormRecord(record).actions.size();
      Act(*action);
      auto& actions = ShownFormRecord(record).actions;
      // With 2 lines recorded before, a file dialog opened by Act adds its answer at position 2;
      // inserting the action there moves that answer to 3, behind its cause.
      actions.insert(actions.begin() + static_cast<std::ptrdiff_t>(at), *action);
      lastRejection_.clear();
    } catch (const std::invalid_argument& rejected) {
      // A line the form cannot read changes nothing; the user is asked again.
      lastRejection_ = rejected.what();
      ShownFormRecord(record).rejected.push_back(*action);
    }
  }
  modal_ = false;
}

std::optional<std::string> Form::AskUser() const {
  // Copy the answerer: acting may show nested forms or replace it.
  FormAnswerer answerer = CurrentFormAnswerer();
  if (!answerer) return std::nullopt;
  return answerer(*this);
}

void Form::RecordAnswer(const std::string& line) {
  // A record is open from Show until Unload; outside that time the line is dropped.
  if (shownRecord_) ShownFormRecord(*shownRecord_).actions.push_back(line);
}

void Form::Hide() {
  if (!loaded_) Load();
  if (!visible_) return;
  Deactivate();
  // This also ends the loop in RunModal, but the form stays loaded, so its caller can still read
  // the controls.
  visible_ = false;
  platform::win::ShowWindow(window_, platform::win::SW_HIDE);
}

bool Form::Unload(std::int32_t mode) {
  if (!loaded_) return true;
  std::int32_t cancel = 0;
  // Either event procedure can refuse by setting cancel. Nothing has changed up to then, so a
  // refused form goes on as it was.
  Form_QueryUnload(cancel, mode);
  if (cancel != 0) return false;
  Form_Unload(cancel);
  if (cancel != 0) return false;
  if (shownRecord_) {
    ShownForm& record = ShownFormRecord(*shownRecord_);
    // Taken while the controls are still there, since DropControls empties the form.
    record.atClosing = Snapshot();
    record.closedBy = mode;
    shownRecord_.reset();
  }
  if (active_) Deactivate();
  visible_ = false;
  loaded_ = false;
  // Goes before DestroyWindow, so windows owned by controls are destroyed before their parent.
  DropControls();
  platform::win::DestroyWindow(window_);
  window_ = 0;
  return true;
}

void Form::DropControls() {
  // These point into controls_ without owning anything, so they are cleared before the controls
  // leave it. No Validate or LostFocus is raised.
  activeControl_ = nullptr;
  defaultButton = nullptr;
  cancelButton = nullptr;
  // An event procedure of a control may be the one unloading the form: its control lives on
  // until the next load or the form's end.
  for (auto& control : controls_) {
    control->FormUnloading();
    // Moving the pointer leaves the control at its address, so a method of it that is still
    // running can finish.
    retired_.push_back(std::move(control));
  }
  controls_.clear();
}

void Form::Terminate() {
  // A refused unload leaves the form alive, without Form_Terminate.
  if (loaded_ && !Unload(unload_mode::kCode)) return;
  if (!initialized_) return;
  // A later Load starts over with Form_Initialize.
  initialized_ = false;
  Form_Terminate();
}

void Form::Activate() {
  if (active_) return;
  // Set first, so that activating again from Form_Activate does nothing.
  active_ = true;
  Form_Activate();
}

void Form::Deactivate() {
  if (!active_) return;
  active_ = false;
  Form_Deactivate();
}

void Form::Resize(std::int32_t newWidth, std::int32_t newHeight) {
  width = newWidth;
  height = newHeight;
  if (loaded_) Form_Resize();
}

Control* Form::Find(const std::string& name, std::int32_t index) const {
  for (const auto& control : controls_) {
    if (control->Index() == index && automation::CompareNoCase(control->Name(), name) == 0) {
      return control.get();
    }
  }
  return nullptr;
}

Control& Form::Named(const std::string& displayName) const {
  std::string name = displayName;
  std::int32_t index = -1;
  const auto open = displayName.find('(');
  if (open != std::string::npos && displayName.back() == ')') {
    name = displayName.substr(0, open);
    // For "OptRebuild(2)" the bracket is at 10 and the size is 13, so 13 - 10 - 2 = 1 character is
    // taken: "2".
    const std::string number = displayName.substr(open + 1, displayName.size() - open - 2);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
      throw std::invalid_argument("no control " + displayName + " on " + name_);
    }
    index = std::stoi(number);
  }
  Control* control = Find(name, index);
  if (!control) throw std::invalid_argument("no control " + displayName + " on " + name_);
  return *control;
}

std::vector<const Control*> Form::ControlsInTabOrder() const {
  std::vector<const Control*> ordered;
  std::vector<const Control*> all;
  for (const auto& control : controls_) all.push_back(control.get());
  // Stable, so controls with the same tabIndex keep the order in which the layout created them.
  std::stable_sort(all.begin(), all.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
  // Depth first: each container is followed by its own controls.
  auto addChildren = [&](auto&& self, const Control* container) -> void {
    for (const Control* control : all) {
      // Skipping a hidden container also skips all it holds, because the recursion never reaches
      // its children. With tab indexes frame 0, button 1 and a box inside the frame 2, the order
      // is frame, box, button.
      if (control->Container() != container || !control->visible) continue;
      if (container && !container->ShowsChild(*control)) continue;
      ordered.push_back(control);
      self(self, control);
    }
  };
  addChildren(addChildren, nullptr);
  return ordered;
}

bool Form::MoveFocus(Control* target) {
  if (target == activeControl_) return true;
  if (target && !target->CanGetFocus()) return false;
  Control* leaving = activeControl_;
  // The control that would gain the focus decides whether the leaving one is validated; taking the
  // focus away altogether (null) validates too.
  if (leaving && (!target || target->causesValidation)) {
    bool cancel = false;
    ui::Raise(leaving->onValidate, cancel);
    if (cancel) return false;
  }
  if (leaving) ui::Raise(leaving->onLostFocus);
  // Changed between the two events: LostFocus still sees the old active control, GotFocus the new
  // one.
  activeControl_ = target;
  if (target) ui::Raise(target->onGotFocus);
  return true;
}

void Form::PressEnter() {
  // UserClick, not a bare Click event, so the button takes the focus first and a refused Validate
  // stops Enter as it stops the mouse.
  if (defaultButton && defaultButton->visible && defaultButton->enabled) defaultButton->UserClick();
}

void Form::PressEsc() {
  if (cancelButton && cancelButton->visible && cancelButton->enabled) cancelButton->UserClick();
}

}  // namespace platform::ui

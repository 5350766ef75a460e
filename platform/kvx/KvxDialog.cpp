/*
 * Runs a simulated modal dialog that takes a file name from keystrokes and writes the document to
 * it. Run pumps messages until Close has set an outcome; key handlers and the time-out timer, both
 * reached through that pump, are what move it on. An existing file opens a second window for a yes
 * or no first. The timer callback carries no object, so it finds the dialog through a shared
 * pointer that RunPublisherDialog sets before the loop and restores after it.
 */
#include "platform/kvx/KvxDialog.h"

#include "platform/kvx/KvxFile.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/win/Disk.h"
#include "platform/win/Keyboard.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/WindowTable.h"

namespace platform::kvx {
namespace {

using win::Hwnd;
using win::KeyStroke;

bool IsCancelKey(const KeyStroke& key) { return key.Is("ESC") || (key.alt && key.Is("F4")); }

class PublisherDialog {
 public:
  explicit PublisherDialog(automation::ObjectRef document) : document_(std::move(document)) {}

  DialogOutcome Run() {
    window_ = OpenWindow(kDialogTitle, [this](const KeyStroke& key) { return OnDialogKey(key); });
    NotePublisher("Dialog opened");
    RestartTimeout();
    while (!closed_) {
      // A window destroyed by other code sends no key, so the loop has to look for itself or it
      // would wait for the time-out.
      if (!win::IsWindow(window_))
        Close(DialogOutcome::Cancelled);  // closed from outside
      else
        win::ProcessPendingMessages();
    }
    return outcome_;
  }

  static void OnTimeout(Hwnd, std::uint32_t, std::uintptr_t, std::uint32_t);

 private:
  Hwnd OpenWindow(const char* title, win::KeyboardHandler handler) {
    win::WindowSpec setup;
    setup.className = "#32770";
    setup.title = title;
    Hwnd window = win::CreateSimulatedWindow(setup);
    win::SetForegroundWindow(window);
    win::SetKeyboardHandler(window, std::move(handler));
    return window;
  }

  // Takes the handle by reference and zeroes it, so dropping the same window twice does nothing.
  void DropWindow(Hwnd& window) {
    if (window == 0) return;
    win::SetKeyboardHandler(window, nullptr);
    win::DestroyWindow(window);
    window = 0;
  }

  bool OnDialogKey(const KeyStroke& key) {
    // Any key counts as activity, even one that is not handled below.
    RestartTimeout();
    if (IsCancelKey(key)) {
      Close(DialogOutcome::Cancelled);
    } else if (key.Is("ENTER")) {
      Confirm();
    } else if (key.Is("BS")) {
      if (!fileName_.empty()) fileName_.pop_back();
    } else if (key.IsCharacter() && !key.ctrl && !key.alt) {
      fileName_ += key.key;
    } else {
      return false;
    }
    return true;
  }

  // Moves the focus between Yes and No, and ENTER takes the focused answer. Cancelling here
  // answers No and returns to the file name instead of closing the dialog.
  bool OnConfirmKey(const KeyStroke& key) {
    RestartTimeout();
    if (key.Is("LEFT")) {
      yesFocused_ = true;
    } else if (key.Is("RIGHT")) {
      yesFocused_ = false;
    } else if (key.Is("ENTER")) {
      AnswerConfirmation(yesFocused_);
    } else if (IsCancelKey(key)) {
      AnswerConfirmation(false);
    } else {
      return false;
    }
    return true;
  }

  void Confirm() {
    // ENTER on an empty name is ignored and the dialog stays open.
    if (fileName_.empty()) return;
    if (win::TheDisk().Exists(fileName_)) {
      // Reset each time so that No is focused: a plain ENTER never overwrites a file, and LEFT
      // must come first.
      yesFocused_ = false;
      confirm_ =
          OpenWindow(kConfirmTitle, [this](const KeyStroke& key) { return OnConfirmKey(key); });
      NotePublisher("Confirm " + fileName_);
      return;
    }
    Write();
  }

  void AnswerConfirmation(bool yes) {
    DropWindow(confirm_);
    NotePublisher(std::string("Confirmed ") + (yes ? "Yes" : "No"));
    if (yes) {
      Write();
    } else {
      // The typed name is kept, so the user can edit it and try again.
      win::SetForegroundWindow(window_);
    }
  }

  void Write() {
    if (!WriteKvxFile(fileName_, document_, "dialog")) {
      Close(DialogOutcome::WriteFailed);
      return;
    }
    NotePublisher("File " + fileName_);
    // The dialog's own windows go before the result window appears. That window is not tracked
    // here and stays open after Run returns.
    Close(DialogOutcome::Written);
    win::WindowSpec setup;
    setup.className = "#32770";
    setup.title = kResultTitle;
    win::SetForegroundWindow(win::CreateSimulatedWindow(setup));
  }

  void Close(DialogOutcome outcome) {
    // The first outcome stands; later calls change nothing.
    if (closed_) return;
    closed_ = true;
    outcome_ = outcome;
    win::KillTimer(0, timer_);
    DropWindow(confirm_);
    // The window may already be gone when it was closed from outside.
    if (win::IsWindow(window_)) DropWindow(window_);
    NotePublisher(std::string("Dialog closed ") + OutcomeText(outcome));
  }

  static const char* OutcomeText(DialogOutcome outcome) {
    switch (outcome) {
      case DialogOutcome::Written: return "written";
      case DialogOutcome::Cancelled: return "cancelled";
      case DialogOutcome::TimedOut: return "timed out";
      case DialogOutcome::WriteFailed: return "write failed";
    }
    return "";
  }

  // The old timer is killed first, so only one runs for this dialog and the time-out counts from
  // the last key.
  void RestartTimeout() {
    if (timer_ != 0) win::KillTimer(0, timer_);
    const auto millis = PublisherSettings().dialogTimeoutMillis;
    // A setting of zero or less becomes 1 ms, so the dialog still times out, almost at once.
    timer_ = win::SetTimer(0, 0, static_cast<std::uint32_t>(millis > 0 ? millis : 1),
                           &PublisherDialog::OnTimeout);
  }

  automation::ObjectRef document_;
  std::string fileName_;
  Hwnd window_ = 0;
  Hwnd confirm_ = 0;
  bool yesFocused_ = false;
  std::uintptr_t timer_ = 0;
  bool closed_ = false;
  DialogOutcome outcome_ = DialogOutcome::Cancelled;
};

// The dialog that is open; one at a time, as the publisher shows it modally.
PublisherDialog*& OpenDialog() {
  static PublisherDialog* open = nullptr;
  return open;
}

void PublisherDialog::OnTimeout(Hwnd, std::uint32_t, std::uintptr_t, std::uint32_t) {
  if (auto* dialog = OpenDialog()) dialog->Close(DialogOutcome::TimedOut);
}

}  // namespace

DialogOutcome RunPublisherDialog(const automation::ObjectRef& document) {
  PublisherDialog dialog(document);
  PublisherDialog* outer = OpenDialog();
  OpenDialog() = &dialog;
  // Declared after the dialog and so destroyed before it: the shared pointer never outlives its
  // dialog, even when Run throws.
  struct Restore {
    PublisherDialog* outer;
    ~Restore() { OpenDialog() = outer; }
  } restore{outer};
  return dialog.Run();
}

}  // namespace platform::kvx

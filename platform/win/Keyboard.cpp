#include "platform/win/Keyboard.h"

#include <map>

#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"

namespace platform::win {
namespace {

struct KeyboardState {
  std::map<std::int32_t, Hwnd> focusOfThread;
  std::map<Hwnd, KeyboardHandler> handlers;
  std::vector<DeliveredKey> journal;
};

KeyboardState& State() {
  static auto* state = new KeyboardState();  // never destroyed
  return *state;
}

void Deliver(Hwnd window, const KeyStroke& key) {
  if (!IsWindow(window)) return;
  std::string title;
  GetWindowTextA(window, title, GetWindowTextLengthA(window) + 1);
  State().journal.push_back({title, key.Text()});
  bool used = false;
  if (auto it = State().handlers.find(window); it != State().handlers.end()) {
    KeyboardHandler handler = it->second;  // the handler may replace itself
    used = handler(key);
  }
  if (!used && key.alt && !key.ctrl && !key.shift && key.Is("F4"))
    SendMessageA(window, WM_CLOSE, 0, 0);
}

}  // namespace

Hwnd KeyboardFocusWindow() {
  Hwnd foreground = GetForegroundWindow();
  if (foreground == 0 || !IsWindow(foreground)) return 0;
  auto& focus = State().focusOfThread;
  auto it = focus.find(GetWindowThreadProcessId(foreground, nullptr));
  return it != focus.end() && IsWindow(it->second) ? it->second : foreground;
}

Hwnd SetFocus(Hwnd window) {
  if (!IsWindow(window)) return 0;
  auto& slot = State().focusOfThread[GetWindowThreadProcessId(window, nullptr)];
  Hwnd previous = IsWindow(slot) ? slot : 0;
  slot = window;
  return previous;
}

void SetKeyboardHandler(Hwnd window, KeyboardHandler handler) {
  if (handler)
    State().handlers[window] = std::move(handler);
  else
    State().handlers.erase(window);
}

void SendKeys(std::string_view text, bool wait) {
  std::vector<KeyStroke> keys = ParseKeystrokes(text);  // raises before anything is sent
  Hwnd target = KeyboardFocusWindow();
  if (target != 0 && !keys.empty()) {
    // Each key goes to the window that has the focus as it acts: a key that opens a window (a
    // confirmation) sends the keys after it there, as the input queue does.
    PostThreadWork(GetWindowThreadProcessId(target, nullptr), 0, [keys] {
      for (const KeyStroke& key : keys) Deliver(KeyboardFocusWindow(), key);
    });
  }
  if (wait) ProcessPendingMessages();
}

const std::vector<DeliveredKey>& DeliveredKeys() { return State().journal; }

void ResetKeyboard() { State() = KeyboardState{}; }

}  // namespace platform::win

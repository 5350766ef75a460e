#pragma once
// Keyboard input of the simulated machine: keystroke texts in the Windows notation (SendKeys),
// the keyboard focus, windows that take keys through a handler, and a journal of delivered keys.
//
// SendKeys posts the keys to the thread of the window that has the focus when it is called: they
// act when the thread next processes its messages, after SendKeys has returned, each on the window
// that has the focus as it acts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinHandles.h"

namespace platform::win {

// One key as delivered: a key name ("ENTER", "F4", "LEFT", ...) or the character typed, and the
// modifiers held down. Text() writes it as "Alt+F4", "Shift+a", "ENTER".
struct KeyStroke {
  std::string key;
  bool isName = false;  // `key` is a key name, not a character
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  bool IsCharacter() const { return !isName; }
  bool Is(std::string_view name) const { return isName && key == name; }
  std::string Text() const;
};

// Reads a keystroke text: plain characters; key names in braces ({ENTER}, {LEFT}, {F1}..{F16},
// ...); "+", "^" and "%" hold Shift, Ctrl and Alt for the next key or a group in parentheses; "~"
// is Enter; a special character in braces is itself; "{KEY n}" repeats. Raises error 5 for a text
// it cannot read.
std::vector<KeyStroke> ParseKeystrokes(std::string_view text);

// SendKeys: types `text` into the window that has the keyboard focus. Raises error 5 for a text it
// cannot read, then nothing is sent. With `wait` the calling thread processes its messages once,
// so keys to its own windows have acted on return.
void SendKeys(std::string_view text, bool wait = false);

// The window that keys go to: the window the foreground window's thread gave the focus, else the
// foreground window; 0 when there is none.
Hwnd KeyboardFocusWindow();
// SetFocus: gives the keyboard focus of the window's thread to `window`; returns the window that
// had it (0 for none).
Hwnd SetFocus(Hwnd window);

// A window that takes keys: the handler returns whether it used the key. Keys a window does not
// use are only recorded, except Alt+F4, which sends the window WM_CLOSE.
using KeyboardHandler = std::function<bool(const KeyStroke&)>;
void SetKeyboardHandler(Hwnd window, KeyboardHandler handler);

struct DeliveredKey {
  std::string windowTitle;
  std::string key;  // KeyStroke::Text()
};
const std::vector<DeliveredKey>& DeliveredKeys();
void ResetKeyboard();

}  // namespace platform::win

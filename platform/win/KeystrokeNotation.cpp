// The keystroke notation of SendKeys, read into keys.
#include <array>
#include <cctype>

#include "platform/automation/Error.h"
#include "platform/win/Keyboard.h"

namespace platform::win {
namespace {

// One spelling accepted between braces and the name delivered for it; several spellings may share
// one delivered name.
struct KeyName {
  const char* name;  // as written in braces
  const char* key;   // as delivered
};

// Names must stand here in upper case, since NamedKey raises the input to upper case and then
// compares exactly: "{bksp}" becomes "BKSP" and is delivered as "BS".
constexpr std::array kKeyNames = {
    KeyName{"ENTER", "ENTER"},
    KeyName{"TAB", "TAB"},
    KeyName{"ESC", "ESC"},
    KeyName{"ESCAPE", "ESC"},
    KeyName{"BS", "BS"},
    KeyName{"BKSP", "BS"},
    KeyName{"BACKSPACE", "BS"},
    KeyName{"DEL", "DEL"},
    KeyName{"DELETE", "DEL"},
    KeyName{"INS", "INS"},
    KeyName{"INSERT", "INS"},
    KeyName{"HOME", "HOME"},
    KeyName{"END", "END"},
    KeyName{"PGUP", "PGUP"},
    KeyName{"PGDN", "PGDN"},
    KeyName{"UP", "UP"},
    KeyName{"DOWN", "DOWN"},
    KeyName{"LEFT", "LEFT"},
    KeyName{"RIGHT", "RIGHT"},
    KeyName{"BREAK", "BREAK"},
    KeyName{"CAPSLOCK", "CAPSLOCK"},
    KeyName{"NUMLOCK", "NUMLOCK"},
    KeyName{"SCROLLLOCK", "SCROLLLOCK"},
    KeyName{"PRTSC", "PRTSC"},
    KeyName{"HELP", "HELP"},
};

// Ends the parse by raising an invalid procedure call. Being noreturn, it lets NamedKey end
// without a return value.
[[noreturn]] void Unreadable() { automation::Raise(automation::err::kInvalidProcedureCall); }

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The key a braced name stands for: a single character is itself.
KeyStroke NamedKey(std::string_view name) {
  // Taken before the table and before upper-casing, so "{a}" stays a small "a" and "{+}" yields a
  // plus sign instead of a modifier.
  if (name.size() == 1) return KeyStroke{std::string(name), false};
  const std::string upper = Upper(name);
  for (const KeyName& k : kKeyNames)
    if (upper == k.name) return KeyStroke{k.key, true};
  // Function keys F1 to F16: "f12" becomes "F12" and reads as 1 * 10 + 2 = 12. "F0" and "F17" drop
  // out of the range test and are refused below.
  if (upper.size() >= 2 && upper.size() <= 3 && upper[0] == 'F') {
    int number = 0;
    for (char c : upper.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) Unreadable();
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 16) return KeyStroke{upper, true};
  }
  Unreadable();
}

struct Modifiers {
  bool shift = false, ctrl = false, alt = false;
};

// Nested ReadUntil calls share pos_ and keys_, so a group carries on where its caller stopped and
// appends to the same list. The text is only viewed and must outlive the reader. All() moves the
// keys out, so a Reader serves one call.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::vector<KeyStroke> All() {
    ReadUntil(false, {});
    return std::move(keys_);
  }

 private:
  // Reads keys until the end, or until ")" inside a group.
  void ReadUntil(bool inGroup, Modifiers held) {
    // Prefixes collect here until the next key or group, while `held` comes from the enclosing
    // groups. In "+(a^b)" the "a" gets shift and the "b" gets shift and ctrl.
    Modifiers pending;
    bool hasPending = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '+' || c == '^' || c == '%') {
        (c == '+' ? pending.shift : c == '^' ? pending.ctrl : pending.alt) = true;
        hasPending = true;
        ++pos_;
        continue;
      }
      Modifiers now = held;
      now.shift |= pending.shift;
      now.ctrl |= pending.ctrl;
      now.alt |= pending.alt;
      if (c == ')') {
        // Refuses a ")" that closes no group, and one that follows a modifier with no key to apply
        // it to, as in "+(a^)".
        if (!inGroup || hasPending) Unreadable();
        ++pos_;
        return;
      }
      if (c == '(') {
        if (!hasPending) Unreadable();  // a literal parenthesis is written in braces
        ++pos_;
        // Starts behind the "(" and returns with pos_ behind the matching ")".
        ReadUntil(true, now);
      } else if (c == '{') {
        ReadBraced(now);
      } else if (c == '}') {
        Unreadable();
      } else if (c == '~') {
        Add(KeyStroke{"ENTER", true}, now, 1);
        ++pos_;
      } else {
        Add(KeyStroke{std::string(1, c), false}, now, 1);
        ++pos_;
      }
      // A prefix covers just the next key or group: in "+ab" only the "a" is shifted.
      pending = {};
      hasPending = false;
    }
    if (inGroup || hasPending) Unreadable();
  }

  // "{name}", "{name n}", "{}}" and "{{}".
  void ReadBraced(Modifiers held) {
    // A closing brace right after the opening one is the brace itself.
    std::size_t close = text_.find('}', pos_ + 2);
    // For "{}}" the close is the second brace, which leaves "}" as the name. For "{}" it is the
    // brace at pos_ + 1, which the next check refuses as empty.
    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '}')
      close = pos_ + 2 < text_.size() && text_[pos_ + 2] == '}' ? pos_ + 2 : pos_ + 1;
    if (close == std::string_view::npos || close == pos_ + 1) Unreadable();
    std::string_view inside = text_.substr(pos_ + 1, close - pos_ - 1);
    int count = 1;
    // "{LEFT 3}" splits at the last blank into "LEFT" and a count of 3. A blank at index 0 is no
    // separator, so "{ }" remains the space key.
    if (auto blank = inside.rfind(' '); blank != std::string_view::npos && blank > 0) {
      std::string_view digits = inside.substr(blank + 1);
      // Six digits at most keep the count at 999999 or below, so the sum cannot overflow an int.
      if (digits.empty() || digits.size() > 6) Unreadable();
      count = 0;
      for (char d : digits) {
        if (!std::isdigit(static_cast<unsigned char>(d))) Unreadable();
        count = count * 10 + (d - '0');
      }
      inside = inside.substr(0, blank);
    }
    Add(NamedKey(inside), held, count);
    pos_ = close + 1;
  }

  // Appends one copy per repeat; a count of 0, as in "{a 0}", adds nothing.
  void Add(KeyStroke key, Modifiers held, int count) {
    key.shift = held.shift;
    key.ctrl = held.ctrl;
    key.alt = held.alt;
    for (int n = 0; n < count; ++n) keys_.push_back(key);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<KeyStroke> keys_;
};

}  // namespace

// The modifiers come in a fixed order whatever order they were typed in: "+^{END}" gives
// "Ctrl+Shift+END".
std::string KeyStroke::Text() const {
  std::string text;
  if (ctrl) text += "Ctrl+";
  if (alt) text += "Alt+";
  if (shift) text += "Shift+";
  return text + key;
}

std::vector<KeyStroke> ParseKeystrokes(std::string_view text) { return Reader(text).All(); }

}  // namespace platform::win

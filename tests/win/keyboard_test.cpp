// Keystroke texts in the Windows notation, typed into the window that has the keyboard focus when
// that window's thread processes its messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixture.h"
#include "platform/win/Keyboard.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/WindowTable.h"
#include "platform/win/Workspace.h"

namespace pw = platform::win;

namespace {

// Joins the parsed keys with single blanks, so one string shows their order, their modifiers and
// any repeats.
std::string Keys(std::string_view text) {
  std::string joined;
  for (const auto& key : pw::ParseKeystrokes(text))
    joined += (joined.empty() ? "" : " ") + key.Text();
  return joined;
}

// A modifier applies to the next key or to a whole group in parentheses: "+(ab)c" gives Shift+a,
// Shift+b and a plain c. A number in braces repeats the key, and braces also make the special
// characters literal.
TEST(KeystrokeNotation, TextsReadIntoKeys) {
  const struct {
    const char* text;
    const char* keys;
  } cases[] = {
      {"abc{ENTER}", "a b c ENTER"},
      {"%{F4}", "Alt+F4"},
      {"{LEFT}{ENTER}", "LEFT ENTER"},
      {"C:\\x.kvx~", "C : \\ x . k v x ENTER"},
      {"+a^b%c", "Shift+a Ctrl+b Alt+c"},
      {"+(ab)c", "Shift+a Shift+b c"},
      {"^+{TAB}", "Ctrl+Shift+TAB"},
      {"{+}{^}{%}{~}{(}{)}{{}{}}", "+ ^ % ~ ( ) { }"},
      {"{LEFT 3}{x 2}", "LEFT LEFT LEFT x x"},
      {"{bs}{Del}{esc}{F16}{home}{END}{UP}{DOWN}{RIGHT}", "BS DEL ESC F16 HOME END UP DOWN RIGHT"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Keys(c.text), c.keys) << c.text;
}

// The texts cover open and stray brackets, unknown names, a modifier with no key after it, a group
// without a modifier and a count that is no number. F16 is still accepted above; F17 is not.
TEST(KeystrokeNotation, UnreadableTextsRaiseError5) {
  for (const char* text :
       {"{ENTER", "ENTER}", "+(ab", "a)", "{F17}", "{NOSUCHKEY}", "{}", "%", "(ab)", "{LEFT x}"})
    EXPECT_EQ(nrvtest::ErrorOf([&] { pw::ParseKeystrokes(text); }), 5) << text;
}

class KeyboardTest : public nrvtest::MachineTest {
 protected:
  KeyboardTest() { pw::ResetKeyboard(); }
  // Runs before the base class destroys its members, so the windows and handlers go while the
  // pinned clock and the workspace still exist.
  ~KeyboardTest() override { pw::ResetMachine(); }

  pw::Hwnd Window(const char* title) {
    pw::WindowSpec window;
    window.className = "Test";
    window.title = title;
    return pw::CreateSimulatedWindow(window);
  }
  static std::vector<std::string> Journal() {
    std::vector<std::string> lines;
    for (const auto& d : pw::DeliveredKeys()) lines.push_back(d.windowTitle + ":" + d.key);
    return lines;
  }
};

TEST_F(KeyboardTest, KeysReachTheFocusWindowOnlyWhenItsThreadProcessesMessages) {
  auto editor = Window("Editor");
  ASSERT_TRUE(pw::SetForegroundWindow(editor));
  std::string typed;
  pw::SetKeyboardHandler(editor, [&](const pw::KeyStroke& key) {
    typed += key.key;
    return true;
  });
  pw::SendKeys("ab{ENTER}");
  // Without the second argument SendKeys only queues the keys; the handler and the journal see
  // them in the pass below.
  EXPECT_EQ(typed, "");
  EXPECT_TRUE(Journal().empty());
  pw::ProcessPendingMessages();
  EXPECT_EQ(typed, "abENTER");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Editor:a", "Editor:b", "Editor:ENTER"}));
}

TEST_F(KeyboardTest, TheWindowItsThreadGaveTheFocusTakesTheKeys) {
  auto main = Window("Main");
  auto field = Window("Field");
  ASSERT_TRUE(pw::SetForegroundWindow(main));
  EXPECT_EQ(pw::KeyboardFocusWindow(), main);
  pw::SetFocus(field);
  // With true, SendKeys processes the messages before it returns, so the journal can be read
  // straight away.
  pw::SendKeys("x", true);
  EXPECT_EQ(Journal(), std::vector<std::string>{"Field:x"});
}

TEST_F(KeyboardTest, AKeyThatOpensAWindowSendsTheKeysAfterItThere) {
  auto dialog = Window("Dialog");
  ASSERT_TRUE(pw::SetForegroundWindow(dialog));
  pw::SetKeyboardHandler(dialog, [&](const pw::KeyStroke& key) {
    // The receiving window is chosen as each key is delivered, not when the text is queued. LEFT
    // and the second ENTER therefore go to Confirm, which has no handler and so opens nothing
    // further.
    if (key.Is("ENTER")) pw::SetForegroundWindow(Window("Confirm"));
    return true;
  });
  pw::SendKeys("a{ENTER}{LEFT}{ENTER}", true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Dialog:a", "Dialog:ENTER", "Confirm:LEFT",
                                                 "Confirm:ENTER"}));
}

TEST_F(KeyboardTest, AnUnreadableTextSendsNothing) {
  ASSERT_TRUE(pw::SetForegroundWindow(Window("Editor")));
  // The whole text is parsed before anything is queued, so even the readable "ab" is not sent.
  EXPECT_EQ(nrvtest::ErrorOf([] { pw::SendKeys("ab{ENTER"); }), 5);
  pw::ProcessPendingMessages();
  EXPECT_TRUE(Journal().empty());
}

TEST_F(KeyboardTest, AltF4ClosesAWindowWithoutHandlerOtherKeysAreOnlyRecorded) {
  auto window = Window("Result");
  ASSERT_TRUE(pw::SetForegroundWindow(window));
  pw::SendKeys("q{ESC}", true);
  EXPECT_TRUE(pw::IsWindow(window));
  pw::SendKeys("%{F4}", true);
  EXPECT_FALSE(pw::IsWindow(window));
  // Alt+F4 is recorded as well, although it closed the window.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Result:q", "Result:ESC", "Result:Alt+F4"}));
}

}  // namespace

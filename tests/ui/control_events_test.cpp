// What the controls raise: a change made by code raises the user's event at once, nested in the
// code that made it; leaving a control runs its Validate unless the control taking the focus skips
// validation; timers fire while a modal form waits.
#include <gtest/gtest.h>

#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabControls.h"
#include "platform/ui/Timer.h"
#include "platform/win/MessageLoop.h"
#include "support/error_of.h"
#include "ui/form_fixture.h"

namespace {

using namespace platform::ui;
using nrvtest::FormTest;
using nrvtest::TestForm;
using Journal = std::vector<std::string>;

// Changes controls from code and through a scripted user, then checks which events came out and in
// what order. Each test gives the fixture form a layout callback that adds the controls and hooks
// their handlers, and a FormScript, created before the modal showing starts, supplies the user's
// lines. Pointers to controls are assigned inside the layout, so they are usable only after the
// form has loaded. In the first test the notes "step 1" to "step 3" frame the setters: an event
// that was queued instead of raised at once would land behind "step 3" and break the expected
// journal.
TEST_F(FormTest, ChangesMadeByCodeRaiseTheirEventsNestedInTheStepThatMadeThem) {
  form_.layout = [](TestForm& f) {
    auto& first = f.Add<OptionButton>("OptMode", 0);
    auto& second = f.Add<OptionButton>("OptMode", 1);
    auto& list = f.Add<ListBox>("LstNames");
    auto& text = f.Add<TextBox>("TxtName");
    auto& check = f.Add<CheckBox>("ChkAll");
    auto& tabs = f.Add<TabbedDialog>("TabPages");
    first.onClick = [&f] { f.Note("OptMode_Click 0"); };
    second.onClick = [&f] { f.Note("OptMode_Click 1"); };
    list.onClick = [&f, &list] { f.Note("LstNames_Click " + std::to_string(list.ListIndex())); };
    text.onChange = [&f] { f.Note("TxtName_Change"); };
    check.onClick = [&f] { f.Note("ChkAll_Click"); };
    tabs.onTabClick = [&f](std::int32_t previous) {
      f.Note("TabPages_Click " + std::to_string(previous));
    };
  };
  form_.onLoad = [](TestForm& f) {
    auto& first = dynamic_cast<OptionButton&>(*f.Find("OptMode", 0));
    auto& second = dynamic_cast<OptionButton&>(*f.Find("OptMode", 1));
    auto& list = dynamic_cast<ListBox&>(*f.Find("LstNames"));
    f.Note("step 1");
    // This choice raises the second button's Click. When the first button is chosen later, this
    // one is cleared without a Click of its own, so "OptMode_Click 1" stands in the journal only
    // once.
    second.SetValue(true);
    f.Note("step 2");
    first.SetValue(true);
    EXPECT_FALSE(second.Value());  // choosing one clears the others of its container
    list.AddItem("A");
    list.AddItem("B");
    list.SetListIndex(1);
    list.SetListIndex(1);  // no change, no Click
    dynamic_cast<TextBox&>(*f.Find("TxtName")).SetText("x");
    dynamic_cast<CheckBox&>(*f.Find("ChkAll")).SetValue(1);
    // The handler receives the tab being left, not the new one: going from tab 0 to tab 2 notes
    // "TabPages_Click 0".
    dynamic_cast<TabbedDialog&>(*f.Find("TabPages")).SetTab(2);
    f.Note("step 3");
  };
  form_.Load();
  EXPECT_EQ(journal_, (Journal{"Initialize", "Load", "step 1", "OptMode_Click 1", "step 2",
                               "OptMode_Click 0", "LstNames_Click 1", "TxtName_Change",
                               "ChkAll_Click", "TabPages_Click 0", "step 3"}));
}

TEST_F(FormTest, TypingRaisesOneChangePerTextAndSelectionStaysInsideTheText) {
  TextBox* box = nullptr;
  form_.layout = [&](TestForm& f) {
    box = &f.Add<TextBox>("TxtName");
    box->onChange = [&f] { f.Note("Change"); };
  };
  // The text is "ab" when the showing starts. The first line changes it, the repeated line leaves
  // it as it is, and the last, with nothing after the control's name, empties it: two Change
  // events for three lines.
  FormScript user("frmTest", {"type TxtName Welle 12", "type TxtName Welle 12", "type TxtName"});
  form_.Load();
  box->SetText("abcdef");
  box->SetSelStart(4);
  box->SetSelLength(2);
  // The selection covered positions 4 and 5 of "abcdef". With two characters left, the start is
  // pulled back from 4 to 2, the end of the text, and no room remains for a length.
  box->SetText("ab");
  EXPECT_EQ(box->SelStart(), 2);
  EXPECT_EQ(box->SelLength(), 0);
  // Loading and the two SetText calls have already written to the journal. Show does not load a
  // loaded form again, so after this the first entry is Activate.
  journal_.clear();
  form_.Show(true);
  EXPECT_EQ(journal_, (Journal{"Activate", "Change", "Change", "QueryUnload 0", "Unload"}));
  EXPECT_NE(user.Shown()[0].atClosing.find("TextBox TxtName \"\""), std::string::npos);
}

TEST_F(FormTest, ARefusedValidateKeepsTheFocusUnlessTheTargetSkipsValidation) {
  form_.layout = [](TestForm& f) {
    auto& amount = f.Add<TextBox>("TxtAmount");
    auto& ok = f.Add<CommandButton>("CmdOK");
    auto& cancel = f.Add<CommandButton>("CmdCancel");
    cancel.causesValidation = false;
    // Refuses to let the focus go while the box is empty. The note comes first, so a refused
    // attempt is seen in the journal as well.
    amount.onValidate = [&f, &amount](bool& refuse) {
      f.Note("Validate");
      refuse = amount.Text().empty();
    };
    amount.onLostFocus = [&f] { f.Note("LostFocus"); };
    ok.onClick = [&f] { f.Note("CmdOK_Click"); };
    cancel.onClick = [&f] {
      f.Note("CmdCancel_Click");
      // Unloading from code reaches QueryUnload with mode 1, whereas a user's close box gives 0.
      f.Unload();
    };
  };
  // The box starts empty, so the first click on CmdOK yields a lone Validate: no LostFocus and no
  // Click. After "5" is typed the same click yields Validate, LostFocus and CmdOK_Click. The box
  // is then emptied again, yet the click on CmdCancel goes through without a Validate, because
  // that button has causesValidation off; LostFocus is still raised.
  FormScript user("frmTest", {"click CmdOK", "type TxtAmount 5", "click CmdOK", "focus TxtAmount",
                              "type TxtAmount", "click CmdCancel"});
  form_.Show(true);
  EXPECT_EQ(journal_,
            (Journal{"Initialize", "Load", "Activate", "Validate", "Validate", "LostFocus",
                     "CmdOK_Click", "LostFocus", "CmdCancel_Click", "QueryUnload 1", "Unload"}));
}

TEST_F(FormTest, ATimerFiresWhileAModalFormWaitsAndStopsWithTheForm) {
  form_.layout = [](TestForm& f) {
    auto& timer = f.Add<Timer>("TmrPoll");
    timer.SetInterval(1000);
    timer.onTimer = [&f] { f.Note("Timer"); };
  };
  // An interval of 60001 is refused with error 380. The timer sits on a separate form with its own
  // throwaway journal, so nothing it does can reach journal_.
  EXPECT_EQ(nrvtest::ErrorOf([] {
              std::vector<std::string> unused;
              TestForm other(unused);
              Timer timer(&other, "T");
              timer.SetInterval(60001);
            }),
            380);
  // With an interval of 1000 the timer is due at 1000, 2000 and 3000; the next would be at 4000,
  // after the wait has ended, hence three notes. The clock is pinned, so the elapsed time can be
  // compared exactly.
  FormScript user("frmTest", {"wait 3500"});
  const std::int64_t start = runtime_.Clock().TickMillis();
  form_.Show(true);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "Timer"), 3);
  EXPECT_EQ(runtime_.Clock().TickMillis() - start, 3500);
  // The script has run out and the form has closed by now, so a timer still counted here would
  // have outlived its form.
  EXPECT_EQ(platform::win::ActiveTimerCount(), 0);
}

TEST_F(FormTest, TheFileDialogTakesTheUsersNextLineAndCancelCanBeAnError) {
  CommonDialog* dialog = nullptr;
  std::vector<std::string> chosen;
  std::vector<std::int32_t> errors;
  form_.layout = [&](TestForm& f) {
    dialog = &f.Add<CommonDialog>("DlgOpen");
    auto& browse = f.Add<CommandButton>("CmdBrowse");
    browse.onClick = [&] {
      // ErrorOf gives 0 when nothing is raised, so errors gains one entry per click, while chosen
      // grows only when ShowOpen returns true.
      errors.push_back(nrvtest::ErrorOf([&] {
        if (dialog->ShowOpen()) chosen.push_back(dialog->fileName);
      }));
    };
  };
  // The dialog opens inside the click handler and takes the line that follows the click, so "file"
  // and "cancel" answer the dialog and not the form.
  FormScript user("frmTest", {"click CmdBrowse", "file C:\\Work\\Welle 1.sldprt", "click CmdBrowse",
                              "cancel", "click CmdBrowse"});
  // The load event is late enough for the layout to have set the pointer and early enough to
  // precede the first click. With cancelError on, a cancelled dialog raises kCancelWasSelected.
  form_.onLoad = [&](TestForm&) { dialog->cancelError = true; };
  form_.Show(true);
  EXPECT_EQ(chosen, (std::vector<std::string>{"C:\\Work\\Welle 1.sldprt"}));
  // The third showing finds the script at its end: Cancel.
  EXPECT_EQ(errors, (std::vector<std::int32_t>{0, kCancelWasSelected, kCancelWasSelected}));
  // The form's record shows each answer after the click that asked for it.
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].actions,
            (std::vector<std::string>{"click CmdBrowse", "file C:\\Work\\Welle 1.sldprt",
                                      "click CmdBrowse", "cancel", "click CmdBrowse", "close 0"}));
}

}  // namespace

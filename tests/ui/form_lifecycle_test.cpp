// A form's life: events in order, the window it owns, closing by mode and refusing to close, and
// the modal showing that its user drives until the form goes.
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/win/WindowTable.h"
#include "ui/form_fixture.h"

namespace {

using namespace platform::ui;
using nrvtest::FormTest;
using nrvtest::TestForm;
using Journal = std::vector<std::string>;

// Follows a form from loading to termination: the order of its events, the window it owns, how
// each close mode can be refused, and what the record of a showing holds. OkButtonThatUnloads is
// the layout several tests share; its default button unloads the form from code, so Enter or a
// click ends the showing with mode 1. The user's side comes from an answerer callback in the first
// test and from a FormScript in others. Either must be in place before Show(true), which runs
// until the form goes.
void OkButtonThatUnloads(TestForm& form) {
  auto& ok = form.Add<CommandButton>("CmdOK");
  ok.SetCaption("OK");
  form.defaultButton = &ok;
  ok.onClick = [&form] {
    form.Note("CmdOK_Click");
    form.Unload();
  };
}

TEST_F(FormTest, ModalShowingRunsTheEventsInOrderAndOwnsATitledWindowWhileLoaded) {
  form_.layout = OkButtonThatUnloads;
  form_.onLoad = [](TestForm& f) { f.SetCaption("Auswahl"); };
  platform::win::Hwnd window = 0;
  std::string title;
  // The answerer is asked while the form is up, which is the moment to read its window handle and
  // title. Its "enter" presses the default button, and that leads to CmdOK_Click and the unload.
  SetFormAnswerer([&](const Form& form) -> std::optional<std::string> {
    window = form.hWnd();
    platform::win::GetWindowTextA(window, title, 100);
    return "enter";
  });
  form_.Show(true);
  // The callback refers to locals of this test, so it is removed before they go out of scope.
  SetFormAnswerer(nullptr);
  EXPECT_EQ(journal_,
            (Journal{"Initialize", "Load", "Activate", "CmdOK_Click", "QueryUnload 1", "Unload"}));
  EXPECT_EQ(title, "Auswahl");
  EXPECT_FALSE(platform::win::IsWindow(window));
  EXPECT_FALSE(form_.Loaded());
  // Unloading ends the window but not the form object; Terminate is noted only with this separate
  // call.
  form_.Terminate();
  EXPECT_EQ(journal_.back(), "Terminate");
}

TEST_F(FormTest, EachCloseModeReachesQueryUnloadWhichMayRefuse) {
  form_.layout = OkButtonThatUnloads;
  for (std::int32_t mode : {unload_mode::kCloseBox, unload_mode::kWindowsEnding,
                            unload_mode::kTaskManager, unload_mode::kOwnerClosing}) {
    journal_.clear();
    // One refusal is enough to see both outcomes. The scripted close is turned down and uses up
    // the count, then the script is empty, so the user falls back on the close box and is let
    // through. That is why closedBy is kCloseBox for each scripted mode.
    form_.refuseQueryUnload = 1;
    FormScript user("frmTest", {"close " + std::to_string(mode)});
    form_.Show(true);
    if (journal_.front() == "Initialize") journal_.erase(journal_.begin());  // the first showing's
    EXPECT_EQ(journal_, (Journal{"Load", "Activate", "QueryUnload " + std::to_string(mode),
                                 "QueryUnload 0", "Unload"}))
        << mode;
    ASSERT_EQ(user.Shown().size(), 1u);
    EXPECT_EQ(user.Shown()[0].closedBy, unload_mode::kCloseBox);
  }
}

TEST_F(FormTest, AUserWithNothingLeftClosesTheFormByItsCloseBox) {
  form_.layout = OkButtonThatUnloads;
  // A script without lines goes straight to the close box, and that fallback is recorded as an
  // action, "close 0", just like a scripted one.
  FormScript user;
  form_.Show(true);
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].closedBy, unload_mode::kCloseBox);
  EXPECT_EQ(user.Shown()[0].actions, (std::vector<std::string>{"close 0"}));
  EXPECT_EQ(journal_.back(), "Unload");
}

TEST_F(FormTest, AFormThatRefusesToCloseWhenItsUserHasNothingLeftIsAnError) {
  form_.refuseQueryUnload = 1000;
  FormScript user;
  EXPECT_THROW(form_.Show(true), std::logic_error);
  // The failed showing may leave the form loaded; with the count back at 0 its next QueryUnload no
  // longer refuses.
  form_.refuseQueryUnload = 0;
}

TEST_F(FormTest, LinesTheFormCannotReadAreRecordedAndChangeNothing) {
  form_.layout = OkButtonThatUnloads;
  // "klick" is no known action and CmdNo names no control. Both go to the rejected list only, and
  // the script carries on to the third line, which closes the form.
  FormScript user("frmTest", {"klick CmdOK", "click CmdNo", "click CmdOK"});
  form_.Show(true);
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].rejected, (std::vector<std::string>{"klick CmdOK", "click CmdNo"}));
  EXPECT_EQ(user.Shown()[0].actions, (std::vector<std::string>{"click CmdOK"}));
}

TEST_F(FormTest, EachShowingLoadsTheLayoutAfresh) {
  form_.layout = [](TestForm& f) {
    OkButtonThatUnloads(f);
    auto& text = f.Add<TextBox>("TxtName");
    text.SetText("Vorgabe");
  };
  // The first showing uses up both lines, so the second has none and ends by the close box. Its
  // opening text is "Vorgabe" again because the layout has run anew, discarding what was typed.
  FormScript user("frmTest", {"type TxtName geändert", "click CmdOK"});
  form_.Show(true);
  form_.Show(true);
  ASSERT_EQ(user.Shown().size(), 2u);
  EXPECT_NE(user.Shown()[0].atClosing.find("\"geändert\""), std::string::npos);
  EXPECT_NE(user.Shown()[1].atShowing.find("\"Vorgabe\""), std::string::npos);
}

TEST_F(FormTest, StartPositionsPlaceTheFormOnTheScreen) {
  form_.width = 4800;
  form_.height = 3600;
  form_.startUpPosition = StartUpPosition::CenterScreen;
  FormScript user;
  form_.Show(true);
  EXPECT_EQ(form_.left, (Screen().width - 4800) / 2);
  EXPECT_EQ(form_.top, (Screen().height - 3600) / 2);
}

TEST_F(FormTest, MousePointersAreRecorded) {
  form_.SetMousePointer(mouse_pointer::kHourglass);
  form_.SetMousePointer(mouse_pointer::kCustom, "C:\\Norvane\\busy.cur");
  form_.SetMousePointer(mouse_pointer::kDefault);
  ASSERT_EQ(form_.MousePointerHistory().size(), 3u);
  // The history keeps each value together with its cursor file; kCustom is 99, the second entry.
  EXPECT_EQ(form_.MousePointerHistory()[1],
            (std::pair<std::int32_t, std::string>{99, "C:\\Norvane\\busy.cur"}));
  EXPECT_EQ(form_.MousePointer(), mouse_pointer::kDefault);
}

}  // namespace

// The text a person reads: the snapshot of a form, and the terminal user who reads it and answers
// one action a line.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TerminalUser.h"
#include "platform/win/WindowTable.h"
#include "ui/form_fixture.h"

namespace {

using namespace platform::ui;
using nrvtest::FormTest;
using nrvtest::TestForm;

// Compares the text a person reads with the state of the controls, and drives a form through a
// terminal user fed from string streams. Layout builds the form that three of the tests share,
// with a text box inside a frame, a list with check boxes, a hidden label, a disabled default
// button and a cancel button. A TerminalUser has to exist while a form or message box is shown,
// because it supplies the answers. The last test uses its own layout and follows a picture box's
// child window from load to unload.
void Layout(TestForm& f) {
  f.SetCaption("Neues Dokument");
  f.width = 4800;
  f.height = 3000;
  auto& frame = f.Add<Frame>("FraName");
  frame.SetCaption("Name");
  auto& name = f.Add<TextBox>("TxtName");
  name.MoveInto(&frame);
  name.SetText("Welle");
  auto& list = f.Add<ListBox>("LstTypes");
  list.checkBoxStyle = true;
  list.AddItem("Teil");
  list.AddItem("Baugruppe");
  auto& hidden = f.Add<Label>("LblHidden");
  hidden.visible = false;
  auto& picture = f.Add<Image>("ImgPreview");
  picture.picture = "Preview";
  picture.stretch = true;
  auto& ok = f.Add<CommandButton>("CmdOK");
  ok.SetCaption("OK");
  ok.enabled = false;
  auto& cancel = f.Add<CommandButton>("CmdCancel");
  cancel.SetCaption("Abbrechen");
  f.defaultButton = &ok;
  f.cancelButton = &cancel;
  // The terminal test's "esc" line ends here: it presses the cancel button, whose click unloads
  // the form.
  cancel.onClick = [&f] { f.Unload(); };
  frame.tabIndex = 3;  // the frame comes after the list in the tab order, though added first
}

TEST_F(FormTest, SnapshotListsTheVisibleControlsInTabOrderIndentedInTheirContainers) {
  form_.layout = Layout;
  // Checked and selected are separate states, so the snapshot marks a different row for each. The
  // load event runs after the layout, when Find can already reach the list.
  form_.onLoad = [](TestForm& f) {
    auto& list = dynamic_cast<ListBox&>(*f.Find("LstTypes"));
    list.SetChecked(1, true);
    list.SetListIndex(0);
  };
  form_.Load();
  // The list comes first in the tab order and would otherwise hold the focus, as the terminal test
  // shows; here the mark has to move into the frame's text box.
  form_.Find("TxtName")->SetFocus();
  EXPECT_EQ(form_.Snapshot(),
            "form frmTest \"Neues Dokument\" 4800x3000\n"
            "  ListBox LstTypes\n"
            "    [0] \"Teil\" selected\n"
            "    [1] \"Baugruppe\" checked\n"
            "  Frame FraName \"Name\"\n"
            "    TextBox TxtName \"Welle\" focus\n"
            "  Image ImgPreview picture=Preview stretch\n"
            "  CommandButton CmdOK \"OK\" default disabled\n"
            "  CommandButton CmdCancel \"Abbrechen\" cancel\n");
}

TEST_F(FormTest, TheTerminalUserReadsTheSnapshotAndActsOneLineAtATime) {
  form_.layout = Layout;
  // The form takes the first three lines: "check" acts, "bogus" is reported without ending the
  // showing, and "esc" closes it. "ja" is left over for the message box.
  std::istringstream in("check LstTypes 0\nbogus\nesc\nja\n");
  std::ostringstream out;
  {
    TerminalUser user(in, out);
    form_.Show(true);
    // Once "ja" has been turned down the input is at its end, so the box takes its default button,
    // which for style 4 is Yes.
    EXPECT_EQ(ShowMessageBox("Speichern?", "Norvane", 4),
              answer::kYes);  // "ja" is no button: asked again
  }
  const std::string text = out.str();
  // Position 0 means that nothing is written before the form's text.
  EXPECT_EQ(text.find("form frmTest \"Neues Dokument\" 4800x3000\n  ListBox LstTypes focus\n"), 0u);
  EXPECT_NE(text.find("[0] \"Teil\" checked"), std::string::npos);
  EXPECT_NE(text.find("? unknown action: bogus"), std::string::npos);
  EXPECT_NE(text.find("message \"Norvane\"\nSpeichern?\n"), std::string::npos);
  EXPECT_FALSE(form_.Loaded());
}

TEST_F(FormTest, AtTheEndOfItsInputTheTerminalUserClosesFormsAndTakesDefaults) {
  form_.layout = Layout;
  // The very first read finds the end of the input, so the form is closed as by its close box,
  // with mode 0.
  std::istringstream in("");
  std::ostringstream out;
  TerminalUser user(in, out);
  form_.Show(true);
  EXPECT_EQ(journal_.back(), "Unload");
  EXPECT_EQ(journal_[journal_.size() - 2], "QueryUnload 0");
  // Adding 256 makes the second button the default, so the end of the input now answers No instead
  // of Yes.
  EXPECT_EQ(ShowMessageBox("Speichern?", "Norvane", 4 + 256), answer::kNo);
}

}  // namespace

namespace {

using namespace platform::ui;
using nrvtest::FormTest;
using nrvtest::TestForm;

TEST_F(FormTest, PictureBoxesAndFramesOwnChildWindowsThatAnotherHostDrawsInto) {
  PictureBox* preview = nullptr;
  Frame* frame = nullptr;
  form_.layout = [&](TestForm& f) {
    f.SetCaption("Vorlage");
    frame = &f.Add<Frame>("FraPreview");
    preview = &f.Add<PictureBox>("PicPreview");
    preview->MoveInto(frame);
  };
  form_.Load();
  // The handle is kept in a local so that it can still be checked after Unload without going
  // through the control.
  const platform::win::Hwnd window = preview->hWnd();
  ASSERT_NE(window, 0);
  ASSERT_NE(frame->hWnd(), 0);
  // Drawing into the window does not set the control's own picture: the snapshot shows the drawn
  // text beside "picture=(none)".
  EXPECT_TRUE(platform::win::DrawIntoWindow(window, "Vorschau Welle.sldprt"));
  EXPECT_NE(form_.Snapshot().find(
                "    PictureBox PicPreview picture=(none) drawn=Vorschau Welle.sldprt\n"),
            std::string::npos);
  // A control's window is no top-level window, and it goes with its form.
  EXPECT_EQ(platform::win::FindWindowA("PictureBox", nullptr), 0);
  EXPECT_EQ(platform::win::FindWindowA(nullptr, "Vorlage"), form_.hWnd());
  form_.Unload();
  EXPECT_FALSE(platform::win::IsWindow(window));
}

}  // namespace

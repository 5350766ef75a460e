// The about box: its texts by number, the versions of the library and of Norvane, the icon rule,
// and its end at the stop of the add-in.
#include <gtest/gtest.h>

#include "app/AppSeams.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialog_objects.h"
#include "dialogs/frmAppInfo.h"
#include "platform/ui/Form.h"
#include "support/restore_on_exit.h"

namespace {

using nrvtest::DialogTest;
using platform::ui::FormScript;

// Shows the about box to a scripted user and checks both the snapshot taken at showing and the
// fields left on the dialog object. The fixture replaces the plain connection that its base
// constructor installed with one that reports a fixed Norvane version, so it sets the icon file
// again on the new object. Texts are set before the box is shown. The last test instead loads the
// box without showing it and unloads it by name.
class VersionedConnection : public nrvtest::ConnectionDouble {
 public:
  using ConnectionDouble::ConnectionDouble;
  std::string Version() override { return "5.60 SP2"; }
};

class AboutBoxTest : public DialogTest {
 protected:
  AboutBoxTest() {
    connection_ = std::make_shared<VersionedConnection>(journal_);
    connection_->icon = kIconFile;
    nrvsw::gNRV4CAD3D = connection_;
  }
  // Shows the box to a user with these lines; the snapshot at showing.
  std::string Shown(std::vector<std::string> actions = {"click CmdOK"}) {
    // The scripted user has to be in place before Show, because the modal call comes back only
    // after the box is closed.
    FormScript user("frmAppInfo", std::move(actions));
    nrvsw::AppInfoForm().Show(true);
    return user.Shown().at(0).atShowing;
  }
  std::shared_ptr<VersionedConnection> connection_;
};

TEST_F(AboutBoxTest, ShowsTheTextsByNumberAndBothVersionsCentredOnTheScreen) {
  const std::vector<std::pair<std::int32_t, std::string>> texts = {
      {74, "NORVANE Info"},
      {75, "NORVANE für SolidWorks"},
      {76, "Version der DLL: "},
      {77, "NORVANE-Version: "},
      {78, "© Norvane GmbH"},
      {79, "Marken und Dank"},
      {80, "SolidWorks ist eine Marke ihres Herstellers."}};
  for (const auto& [index, text] : texts) nrvsw::AppSetText(index, text);
  EXPECT_EQ(Shown(),
            "form frmAppInfo \"NORVANE Info\" 9000x5475\n"
            "  PictureBox PctInfoAbout picture=NorvaneInfoAbout\n"
            "  Label LblTitle \"NORVANE für SolidWorks\" wordwrap\n"
            "  Label LblDLLCopyright \"© Norvane GmbH\" wordwrap\n"
            "  Label LblNrvVersion \"NORVANE-Version: 5.60 SP2\" wordwrap\n"
            "  Label LblDLLVersion \"Version der DLL: 4.2.0.17\" wordwrap\n"
            "  Label LblTrademarksAndCredits \"Marken und Dank\"\n"
            "  TextBox TxtTrademarksAndCredits \"SolidWorks ist eine Marke ihres Herstellers.\" "
            "multiline locked focus\n"
            "  CommandButton CmdOK \"&OK\"\n");
  const auto& box = nrvsw::AppInfoForm();
  // Integer halves of what the screen leaves over: (15360 - 9000) / 2 = 3180 and (11520 - 5475) /
  // 2 = 3022. The object outlives its window, so its position can still be read here.
  EXPECT_EQ(box.left, (15360 - 9000) / 2);
  EXPECT_EQ(box.top, (11520 - 5475) / 2);
  EXPECT_EQ(box.icon, kIconFile);
  EXPECT_FALSE(box.Loaded());
}

TEST_F(AboutBoxTest, MissingTextsReadTextAndTheirNumber) {
  const std::string shown = Shown({});
  EXPECT_NE(shown.find("form frmAppInfo \"Text_74\""), std::string::npos) << shown;
  // The blank before a version belongs to the text, not to the box. A missing text 77 therefore
  // runs straight into the version: "Text_77" and "5.60 SP2" give "Text_775.60 SP2".
  for (const char* line :
       {"LblTitle \"Text_75\"", "LblDLLCopyright \"Text_78\"", "LblNrvVersion \"Text_775.60 SP2\"",
        "LblDLLVersion \"Text_764.2.0.17\"", "LblTrademarksAndCredits \"Text_79\"",
        "TxtTrademarksAndCredits \"Text_80\"", "CmdOK \"&OK\""}) {
    EXPECT_NE(shown.find(line), std::string::npos) << line;
  }
}

TEST_F(AboutBoxTest, TakesNorvanesIconOnlyFromAnExistingFile) {
  // One connection names no icon file, the other names one that does not exist; both must leave
  // the icon empty.
  for (const std::string icon : {"", "C:\\Program Files\\Norvane\\fehlt.ico"}) {
    connection_->icon = icon;
    Shown();
    EXPECT_EQ(nrvsw::AppInfoForm().icon, "") << icon;
  }
}

TEST_F(AboutBoxTest, TheStopOfTheAddInEndsTheBoxByItsName) {
  auto& box = nrvsw::AppInfoForm();
  box.Load();
  // The handle is copied before the unload, since afterwards neither the window nor the object can
  // be asked for it.
  const platform::win::Hwnd window = box.hWnd();
  nrvtest::RestoreOnExit restore{nrvsw::TheAppSeams()};
  nrvsw::InstallDialogs();
  nrvsw::TheAppSeams().UnloadForm("frmAppInfo");
  EXPECT_FALSE(platform::win::IsWindow(window));
  EXPECT_TRUE(nrvtest::MadeAnewOnNextUse<nrvsw::frmAppInfo>("frmAppInfo"));
}

}  // namespace

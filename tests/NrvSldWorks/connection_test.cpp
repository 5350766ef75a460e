// The Norvane-side library's first connection step: the job-server settings, read only for an
// add-in of a job server, and a setting that is no Boolean.
#include <gtest/gtest.h>

#include <algorithm>

#include "NrvSldWorks/nrvsldworks_fixture.h"

namespace {

using namespace nrvsw;
using platform::automation::Variant;

class ConnectionTest : public nrvtest::NrvSldWorksTest {
 protected:
  // Looks in the journal, so it answers for the time since the last clear. The blank after the key
  // keeps a longer key that merely begins with the same letters from counting.
  bool Asked(const std::string& key) const {
    const auto lines = JournalOf("ConfigValue " + key + " ");
    return !lines.empty();
  }
};

TEST_F(ConnectionTest, AJobServersAddInReadsBothSwitchesOnce) {
  ThisApp->Start();
  config["SOLIDWORKS|NoExitSwApp"] = Variant(true);
  // A text that converts to a Boolean is as good as a Boolean: "1" counts as true.
  config["SOLIDWORKS|NoUnloadOxaAddIn"] = Variant("1");
  auto& connection = HandOverConnection();
  connection.jobserver = true;
  connection.oxaAddIn = true;
  connection.config = config;
  AppEDM_OnConnection();
  EXPECT_TRUE(ThisApp->UnattendedApp());
  EXPECT_TRUE(ThisApp->CAD_NoExitApp());
  EXPECT_TRUE(ThisApp->EDM_NoUnloadAddIn());
  journal->clear();
  // The journal was cleared just before, so it shows this second step alone: the switches are not
  // read again, while the diagnostic setting is.
  AppEDM_OnConnection();  // once per run
  EXPECT_FALSE(Asked("NoExitSwApp"));
  EXPECT_TRUE(Asked("DiagnosticLogMode"));
}

TEST_F(ConnectionTest, WithoutAJobServersAddInTheSwitchesAreNotRead) {
  // Each round leaves one of the two conditions out, since either alone must not be enough to read
  // the switches.
  for (const auto& [jobserver, oxaAddIn] : {std::pair{false, true}, std::pair{true, false}}) {
    ThisApp->Start();
    auto& connection = HandOverConnection();
    connection.jobserver = jobserver;
    connection.oxaAddIn = oxaAddIn;
    connection.config["SOLIDWORKS|NoExitSwApp"] = Variant(true);
    AppEDM_OnConnection();
    EXPECT_FALSE(Asked("NoExitSwApp"));
    EXPECT_FALSE(Asked("NoUnloadOxaAddIn"));
    EXPECT_FALSE(ThisApp->CAD_NoExitApp());
    // Ends the application object and drops the connection, so that the second round starts
    // afresh, and clears the journal so that Asked sees that round only.
    ThisApp->Finish();
    gNRV4CAD3D = nullptr;
    journal->clear();
  }
}

TEST_F(ConnectionTest, ASwitchThatIsNoBooleanCountsAsFalseAndTheStepGoesOn) {
  ThisApp->Start();
  auto& connection = HandOverConnection();
  connection.jobserver = true;
  connection.oxaAddIn = true;
  // This text cannot be converted to a Boolean. The second switch is valid and is expected as
  // true, which shows that the failure stays with the one setting.
  connection.config["SOLIDWORKS|NoExitSwApp"] = Variant("vielleicht");
  connection.config["SOLIDWORKS|NoUnloadOxaAddIn"] = Variant(true);
  AppEDM_OnConnection();
  EXPECT_FALSE(ThisApp->CAD_NoExitApp());
  EXPECT_TRUE(ThisApp->EDM_NoUnloadAddIn());
  // The texts and the diagnostic settings were still taken.
  EXPECT_FALSE(JournalOf("Text sldw").empty());
  EXPECT_TRUE(Asked("DiagnosticLogMode"));
}

}  // namespace

// The application core on the real connection layer and the simulated Norvane: the library
// starts, connects by DDE, takes Norvane's texts and moves its log into Norvane's log folder.
#include <gtest/gtest.h>

#include "app/mdlAppGlobals.h"
#include "e2e/norvane_world.h"
#include "foundation/library_fixture.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "library_load.h"
#include "nrv/NrvEnums.h"
#include "platform/win/Disk.h"
#include "platform/win/ModuleInfo.h"

namespace nrve2e {
namespace {

class AppCoreOnNorvane : public NorvaneWorld {
 protected:
  AppCoreOnNorvane() : NorvaneWorld("v5") {
    platform::win::RegisterModule("NrvSWAddIn", "C:\\Program Files\\Norvane\\NrvSWAddIn.dll",
                                  {"NORVANE SolidWorks AddIn", 4, 2, 17});
    workspace.MakeFolders("C:\\Program Files\\Norvane");
    workspace.MakeFolders("C:\\Work");
    nrvsw::InstallSharedClasses();
  }
  ~AppCoreOnNorvane() override {
    // The library's own state goes back to its load state for the next test.
    if (nrvsw::gNRV4CAD3D) nrvsw::gNRV4CAD3D->Finish();
    nrvtest::ResetLibraryState();
    platform::win::UnregisterModule("NrvSWAddIn");
  }
};

TEST_F(AppCoreOnNorvane, StartsConnectsByCallbackAndByDdeTakesTheTextsAndMovesTheLog) {
  auto norvane = StartNorvane();
  nrvsw::ThisApp->Start();
  ASSERT_TRUE(nrvsw::gNRV4CAD3D);
  EXPECT_FALSE(nrvsw::ErrLogOpen());  // lines wait in memory until Norvane names the folder

  // Norvane hands its callback object over; the connection step runs on it.
  auto layer = std::static_pointer_cast<nrvsw::NRV4CAD3D>(nrvsw::gNRV4CAD3D);
  layer->SetProcessID(norvane->ProcessId());
  layer->SetCallback(norvane->NewCallback());
  EXPECT_EQ(layer->ConnectType(), nrvsw::NrvCbConnection);
  EXPECT_EQ(nrvsw::ThisApp->Text(500), "NORVANE ist nicht gestartet!");  // Norvane's text file
  EXPECT_TRUE(nrvsw::ErrLogOpen());
  EXPECT_EQ(nrvsw::ErrLogFileName(), "C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_EQ(nrvsw::App_LogBufferCount(), 0);

  // The same connection object connects by DDE as well.
  EXPECT_TRUE(nrvsw::AppEDM_GetConnection(nrvsw::NrvDdeConnection, true));
  EXPECT_EQ(layer->ConnectType(), nrvsw::NrvDdeConnection);

  EXPECT_TRUE(user.Shown().empty());

  // The exit line of the stop comes after the log closed: the print-failure box says so.
  nrvsw::ThisApp->Finish();
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_NE(user.Shown()[0].text.find("[clsApp.Finish[done <--]; LogCondition=16]"),
            std::string::npos);
  const std::string log = workspace.ReadFile("C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_NE(log.find("*** LOG BEGIN ***"), std::string::npos);
  EXPECT_NE(log.find("*** LOG END ***"), std::string::npos);
}

}  // namespace
}  // namespace nrve2e

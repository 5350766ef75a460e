#pragma once
// The call-string fixture with the simulated Norvane 5 of a workspace beside it: records from a
// seed that each test gives, connected by callback object through the real call layer and set as
// the library's connection object. Errors that the call layer reports are collected.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "callstring/callstring_fixture.h"
#include "e2e/norvane_world.h"
#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/mdlNrvRecords_install.h"
#include "support/restore_on_exit.h"

namespace cstest {

class NorvaneCallStringTest : public CallStringTest {
 protected:
  // The connection layer's tables, emptied and filled anew by each Norvane started, are put back
  // when the test ends.
  nrvtest::RestoreOnExit restoreSeams_{nrvsw::TheNrvCallLayer(), nrvsw::TheNrvRecordFuncs()};
  NorvaneCallStringTest() {
    nrve2e::ResetNorvaneWorld();
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    nrvsw::App_SetLogMode(dmtest::kAllLevels);
  }
  ~NorvaneCallStringTest() override { StopNorvane(); }

  // Ends Norvane and the connection, and forgets Norvane's database, so that another seed can
  // start it again.
  void TearDownNorvane() {
    StopNorvane();
    std::filesystem::remove_all(workspace_.Root() / "norvane");
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    nrvsw::App_SetLogMode(dmtest::kAllLevels);
    layerErrors.clear();
  }

  // Starts Norvane with the seed text as its records and connects to it.
  void StartNorvane(const std::string& recordsIni) {
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    const auto folder = workspace_.Root() / "norvane";
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / "v5" / "norvane",
        folder, std::filesystem::copy_options::recursive);
    std::ofstream(folder / "records.ini", std::ios::binary | std::ios::trunc) << recordsIni;
    nrvsw::InstallNrvRecordFunctions();
    norvane = platform::norvane::NorvaneProcess::StartFromWorkspace();
    connection = nrvsw::NRV4CAD3D::New();
    connection->Events().Connect(nrvsw::kIID_NRV4CAD3DEvents,
                                 [this](std::int32_t dispId, Args& args) {
                                   if (dispId == nrvsw::kDispId_NrvErrRaised) {
                                     layerErrors.push_back(platform::automation::CStr(args[2]));
                                     args[0] = Variant::Nothing();
                                   }
                                   return Variant();
                                 });
    connection->SetProcessID(norvane->ProcessId());
    Variant texts(SafeArray(VarType::Variant, {platform::automation::ArrayBound{0, 700}}));
    bool reconnect = false;
    ASSERT_TRUE(connection->Connect(nrvsw::NrvCbConnection, "SW", "NrvSldWorksDLL.ClsNrvSW",
                                    norvane->NewCallback(), "sldw", 500, texts, reconnect));
    nrvsw::gNRV4CAD3D = connection;
    norvane->ClearHeard();
    ClearLog();
  }

  // The expressions that Norvane was asked to evaluate, in order.
  std::vector<std::string> Preps() const {
    std::vector<std::string> texts;
    for (const auto& call : norvane->Heard())
      if (call.kind == platform::norvane::NorvaneCall::Kind::Prep) texts.push_back(call.text);
    return texts;
  }

  std::shared_ptr<platform::norvane::NorvaneProcess> norvane;
  std::shared_ptr<nrvsw::NRV4CAD3D> connection;
  std::vector<std::string> layerErrors;

 private:
  void StopNorvane() {
    nrvsw::gNRV4CAD3D.reset();
    if (connection) {
      connection->Finish();
      if (auto dde = connection->DDEObject()) dde->SetDDE(nullptr);
      connection->Events().DisconnectAll();
      connection.reset();
    }
    norvane.reset();
    nrve2e::ResetNorvaneWorld();
  }
};

}  // namespace cstest

#pragma once
// The Norvane-side library with the application core's doubles: its module registered where the
// class registry would record it, SolidWorks' registration at hand, and a connection object that
// Norvane hands over (in this library the start makes none).
#include <memory>
#include <string>

#include "app/app_core2_fixture.h"
#include "platform/win/ModuleInfo.h"
#include "platform/win/Registry.h"

namespace nrvtest {

class NrvSldWorksTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  static constexpr const char* kFolder = "C:\\Program Files\\Norvane\\";
  static constexpr const char* kInterimLog =
      "C:\\Program Files\\Norvane\\NrvSW-ErrLog_WS-CAD01_cad.txt";
  static constexpr const char* kSwClsid = "{83A33D31-27C5-11CE-BFD4-00400513BB57}";

  NrvSldWorksTest() {
    platform::win::RegisterModule("NrvSldWorks", std::string(kFolder) + "NrvSldWorks.dll",
                                  {"NORVANE SolidWorks OXA", 4, 2, 17});
  }
  ~NrvSldWorksTest() override {
    auto& registry = platform::win::Registry::Machine();
    registry.DeleteKey("HKEY_CLASSES_ROOT\\SldWorks.Application");
    registry.DeleteKey(std::string("HKEY_CLASSES_ROOT\\CLSID\\") + kSwClsid);
    platform::win::UnregisterModule("NrvSldWorks");
  }

  // SolidWorks' class id under its ProgID and, when given, its program under that class id.
  static void RegisterSolidWorks(const std::string& clsid, const std::string& program) {
    auto& registry = platform::win::Registry::Machine();
    registry.SetText("HKEY_CLASSES_ROOT\\SldWorks.Application\\CLSID", "", clsid);
    if (!program.empty()) {
      registry.SetText("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\LocalServer32", "", program);
    }
  }

  // The connection object that Norvane hands over, as the library's connection object.
  AppConnectionDouble& HandOverConnection() {
    auto connection = std::make_shared<AppConnectionDouble>(journal);
    connection->config = config;
    connections.push_back(connection);
    nrvsw::gNRV4CAD3D = connection;
    return *connection;
  }
};

}  // namespace nrvtest

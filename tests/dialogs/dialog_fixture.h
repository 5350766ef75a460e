#pragma once
// The library as its dialogs need it: an application object with the texts of Norvane's text
// file, a connection object whose icon file exists, a session whose CAD main window stands in the
// window table, and the library's dialog objects gone again after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "dialogs/mdlDialogs.h"
#include "foundation/library_fixture.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/ui/FormUser.h"
#include "platform/win/WindowTable.h"
#include "app/clsISldWorks4EDM.h"
#include "support/connection_double.h"
#include "support/session_double.h"

namespace nrvtest {

// Part: the library as its dialogs need it (see above). Needs the library at its load state.
class DialogLibrary {
 public:
  static constexpr const char* kIconFile = "C:\\Program Files\\Norvane\\norvane.ico";

  explicit DialogLibrary(TempWorkspace& workspace) {
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    nrvsw::AppInitTexts();
    nrvsw::SetEmergencyStrings();  // 84 "OK", 85 "Ja", 87 "Abbrechen"
    const std::vector<std::pair<std::int32_t, std::string>> texts = {
        {380, "Ansicht wählen"},
        {381, "Wählen Sie eine benannte Ansicht."},
        {382, "Abbrechen"},
        {390, "Konfiguration wählen"},
        {391, "Konfiguration aus der Liste"},
        {392, "Aktive Konfiguration verwenden"},
        {393, "Die Konfiguration wird für das Dokument übernommen."},
        {394, "Auswahl übernehmen"},
        {395, "Ohne Auswahl schließen"},
        {461, "Neuaufbau"},
        {462, "Nur was nötig ist"},
        {463, "Oberste Ebene ganz"},
        {464, "Alle Ebenen ganz"}};
    for (const auto& [index, text] : texts) nrvsw::AppSetText(index, text);

    workspace.WriteFile(kIconFile, "icon");
    auto connection = std::make_shared<ConnectionDouble>(journal_);
    connection->icon = kIconFile;
    nrvsw::gNRV4CAD3D = connection;

    platform::win::WindowSpec cad;
    cad.className = "SldWorks";
    cad.title = "SolidWorks";
    cadWindow_ = platform::win::CreateSimulatedWindow(cad);
    auto session = std::make_shared<SessionDouble>(journal_);
    session->window = cadWindow_;
    nrvsw::gSldWorks4EDM = session;
  }
  DialogLibrary(const DialogLibrary&) = delete;
  DialogLibrary& operator=(const DialogLibrary&) = delete;
  ~DialogLibrary() {
    for (const char* form :
         {"frmSwModelConfigs", "frmSwModelViews", "frmRebuildOptionsDialog", "frmAppInfo"}) {
      nrvsw::UnloadDialog(form);
    }
  }

  // Puts another window in front, so that a test sees who brings the CAD window back.
  void CoverCadWindow() {
    platform::win::WindowSpec other;
    other.className = "Other";
    other.title = "Explorer";
    platform::win::SetForegroundWindow(platform::win::CreateSimulatedWindow(other));
  }

  std::shared_ptr<std::vector<std::string>> journal_ = std::make_shared<std::vector<std::string>>();
  platform::win::Hwnd cadWindow_ = 0;
};

// The world: the machine and its clock, the library at its load state, its dialogs' neighbours.
class DialogTest : public ::testing::Test, protected world::LibraryWorld, protected DialogLibrary {
 protected:
  DialogTest() : DialogLibrary(workspace_) {}
};

}  // namespace nrvtest

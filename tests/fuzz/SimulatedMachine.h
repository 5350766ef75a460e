#pragma once
// The simulated machine for a fuzz target that reads files from its disk: the example workspace's
// machine settings (drive C, its printers) over a scratch folder, mounted once for the whole run;
// the target's files go into C:\Fuzz.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/ScratchFolder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Disk.h"
#include "platform/win/MachineSettings.h"
#include "platform/win/Workspace.h"

namespace nrvfuzz {

class SimulatedMachine {
 public:
  SimulatedMachine() : root_("nrv-fuzz-machine") {
    std::ifstream in(NRV_EXAMPLE_MACHINE_INI, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::create_directories(root_.Path() / "drives" / "C" / "Fuzz");
    auto settings = platform::win::MachineSettings::FromIni(text.str());
    platform::win::LoadWorkspace(
        platform::win::Workspace::Create(root_.Path(), std::move(settings)));
  }

  // Forgets the message boxes shown (an error report shows one), which the machine keeps for tests.
  static void ForgetShown() { platform::ui::ClearShownMessageBoxes(); }

  // Empties the folder C:\Fuzz, so that what one input left there does not meet the next.
  static void ClearFolder() {
    for (const auto& entry : platform::win::TheDisk().List("C:\\Fuzz\\*")) {
      const std::string path = "C:\\Fuzz\\" + entry.name;
      platform::win::TheDisk().SetAttributes(path, 0);
      platform::win::TheDisk().DeleteFile(path);
    }
  }

  // Writes the bytes of a file of the folder C:\Fuzz; its Windows path.
  static std::string WriteFile(const std::string& name, std::string_view bytes) {
    const std::string path = "C:\\Fuzz\\" + name;
    platform::win::TheDisk().WriteBytes(path, bytes);
    return path;
  }

 private:
  ScratchFolder root_;
};

}  // namespace nrvfuzz

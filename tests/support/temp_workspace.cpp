/*
 * Builds a throwaway machine for a test on a real temporary folder and takes it down again. The
 * constructor makes the folder, notes the locale and time zone, then loads the workspace; the
 * destructor undoes this. The file helpers go through the loaded disk, so they work only while
 * this workspace is the machine's.
 */
#include "support/temp_workspace.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/automation/Clock.h"
#include "platform/win/Disk.h"
#include "platform/win/WindowsPath.h"

namespace nrvtest {

namespace fs = std::filesystem;
using platform::win::TheDisk;

namespace {

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "nrv-ws-XXXXXX").string();
  // mkdtemp replaces the six X characters inside the buffer, so the string must be writable and
  // afterwards holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

TempWorkspace::TempWorkspace(std::string_view settingsIni)
    : root_(MakeTempFolder()),
      savedLocale_(platform::automation::CurrentLocale()),
      savedOffset_(platform::automation::TimeZoneOffsetMinutes()) {
  try {
    auto settings = platform::win::MachineSettings::FromIni(settingsIni);
    platform::win::LoadWorkspace(platform::win::Workspace::Create(root_, std::move(settings)));
  } catch (...) {
    // A throwing constructor gets no destructor call, so the folder is removed here; the error
    // code keeps a failed removal from replacing the original exception.
    std::error_code ec;
    fs::remove_all(root_, ec);
    throw;
  }
}

TempWorkspace::~TempWorkspace() {
  platform::win::ResetMachine();
  platform::automation::SetCurrentLocale(savedLocale_);
  platform::automation::SetTimeZoneOffsetMinutes(savedOffset_);
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void TempWorkspace::MakeFolders(std::string_view windowsPath) {
  platform::win::PathPieces pieces =
      platform::win::ParseWindowsPath(TheDisk().FullPath(windowsPath));
  platform::win::WindowsPath folder;
  folder.drive = pieces.drive;
  folder.server = pieces.server;
  folder.share = pieces.share;
  // Parents come first: for C:\a\b, C:\a is made before C:\a\b.
  for (const auto& name : pieces.names) {
    folder = folder.Child(name);
    if (!TheDisk().Exists(folder.ToString())) TheDisk().MakeDirectory(folder.ToString());
  }
}

void TempWorkspace::WriteFile(std::string_view windowsPath, std::string_view bytes) {
  std::string full = TheDisk().FullPath(windowsPath);
  MakeFolders(full.substr(0, full.rfind('\\') + 1));
  TheDisk().WriteBytes(full, bytes);
}

std::string TempWorkspace::ReadFile(std::string_view windowsPath) const {
  return TheDisk().ReadBytes(windowsPath);
}

}  // namespace nrvtest

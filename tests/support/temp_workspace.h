#pragma once
// A small workspace in a fresh temporary folder, made from a few lines of machine settings and
// loaded as the machine's; removed (and the machine reset) when the helper goes. The locale and
// time zone that loading applies are restored afterwards. Pair with PinnedRuntime for the clock.
//
//   nrvtest::TempWorkspace
//   ws("[Drives]\nC=drives/C\nX=\\\\srv\\cad\n[Shares]\n\\\\srv\\cad=srv/cad\n");
//   ws.WriteFile("X:\\a.txt", "bytes");
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/automation/Locale.h"
#include "platform/win/Workspace.h"

namespace nrvtest {

class TempWorkspace {
 public:
  // `settingsIni` is machine.ini text; without a [Drives] section the machine has drive C.
  explicit TempWorkspace(std::string_view settingsIni = {});
  ~TempWorkspace();
  TempWorkspace(const TempWorkspace&) = delete;
  TempWorkspace& operator=(const TempWorkspace&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  const platform::win::Workspace& Workspace() const { return platform::win::CurrentWorkspace(); }

  // Writes a file on the machine's disk (a Windows path), making missing folders first.
  void WriteFile(std::string_view windowsPath, std::string_view bytes);
  std::string ReadFile(std::string_view windowsPath) const;
  // Makes a folder with its missing parents.
  void MakeFolders(std::string_view windowsPath);

 private:
  std::filesystem::path root_;
  platform::automation::Locale savedLocale_;
  int savedOffset_;
};

}  // namespace nrvtest

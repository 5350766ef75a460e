#pragma once
// A library as the foundation's tests need it: the runtime pinned (German locale, local time
// 2026-01-05 09:00:00), a small workspace with drive C, the library's module registered, a
// scripted user for message boxes, and every module state of the library back at its load state.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppErrorHandler_state.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "foundation/mdlCommonWinAPI32Funcs_state.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Unicode.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/ModuleInfo.h"
#include "platform/win/NumberedFiles.h"
#include "foundation/SessionCadApp.h"
#include "app/clsISldWorks4EDM.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace nrvtest {

inline const std::string kSep(1, '\0');

// Fields of a log line joined by the U+0000 separator.
inline std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  bool first = true;
  for (const auto& field : fields) {
    if (!first) line += kSep;
    line += field;
    first = false;
  }
  return line;
}

// The connection object as far as the log asks it: its work folder, its "LogPath" and the mode
// the log hands its tracer.
class FakeConnection : public nrvsw::INRV4CAD3D {
 public:
  std::string workPath;
  std::string logPath;
  std::int32_t tracerMode = -1;
  void SetLogMode(std::int32_t& mode) override { tracerMode = mode; }
  std::string WorkPath() override { return workPath; }
  platform::automation::Variant ConfigValue(const std::string& key, std::int32_t,
                                            const std::string& parent, const std::string&,
                                            bool) override {
    if (key == "LogPath" && parent == "SOLIDWORKS" && !logPath.empty()) {
      return platform::automation::Variant(logPath);
    }
    return platform::automation::Variant();
  }
};

inline void ResetLibraryState() {
  using namespace nrvsw;
  ThisApp.reset();
  gNRV4CAD3D.reset();
  gSldWorks4EDM.reset();
  SessionCadApp() = nullptr;
  gSwApp = nullptr;
  gNrvEventListener = nullptr;
  detail::LogHandler() = detail::LogHandlerState();
  detail::ErrorHandler() = detail::ErrorHandlerState();
  detail::AppGlobals() = detail::AppGlobalsState();
  detail::WinApi32Funcs() = detail::WinApi32FuncsState();
  Err().Clear();
  gAppDebug = false;
  gConnectType = 0;
  platform::win::CloseAll();
}

class LibraryTest : public ::testing::Test {
 protected:
  static constexpr const char* kLibraryFile = "C:\\Program Files\\Norvane\\NrvSWAddIn.dll";
  static constexpr const char* kDescription = "NORVANE SolidWorks AddIn";

  LibraryTest() {
    ResetLibraryState();
    platform::win::RegisterModule("NrvSWAddIn", kLibraryFile, {kDescription, 4, 2, 17});
    workspace_.MakeFolders("C:\\Program Files\\Norvane");
  }
  ~LibraryTest() override {
    ResetLibraryState();
    platform::win::UnregisterModule("NrvSWAddIn");
  }

  // Opens a log file the way the application core does once it has a log folder.
  void OpenLog(const std::string& path) {
    nrvsw::detail::ErrorHandler().ErrLogFileName = path;
    ASSERT_TRUE(nrvsw::EnableErrLogging(path));
    nrvsw::SetErrLogOpen(true);
  }
  // The text of a file on the machine's disk (converted from Windows-1252).
  std::string FileText(const std::string& path) const {
    return platform::automation::FromWindows1252(workspace_.ReadFile(path));
  }
  // The nine texts of a table given from `first` on, in a text array with indexes 0..first+8.
  static platform::automation::Variant TextTable(std::int32_t first,
                                                 std::initializer_list<const char*> texts) {
    using platform::automation::SafeArray;
    using platform::automation::VarType;
    SafeArray table(VarType::String, {{0, first + 9}});
    std::int32_t i = first;
    for (const char* text : texts) table.Set(i++, platform::automation::Variant(text));
    return platform::automation::Variant(std::move(table));
  }

  PinnedRuntime runtime_;
  TempWorkspace workspace_;
  platform::ui::MessageBoxScript user_;
};

}  // namespace nrvtest

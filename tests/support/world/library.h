#pragma once
// Part of a test's small world: the add-in library at its load state. Every module state of the
// library is reset when the part comes and when it goes, and the library's module is registered
// as "C:\Program Files\Norvane\NrvSWAddIn.dll" (that folder made on the machine's disk).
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
#include "platform/automation/Variant.h"
#include "platform/win/ModuleInfo.h"
#include "platform/win/NumberedFiles.h"
#include "foundation/SessionCadApp.h"
#include "app/clsISldWorks4EDM.h"
#include "support/temp_workspace.h"

namespace nrvtest {

// Every module state of the library back at its load state.
inline void ResetLibraryState() {
  using namespace nrvsw;
  ThisApp.reset();
  gNRV4CAD3D.reset();
  gSldWorks4EDM.reset();
  SessionCadApp() = nullptr;
  gSwApp = nullptr;
  gNrvEventListener = nullptr;
  detail::ResetLogHandler();
  detail::ErrorHandler() = detail::ErrorHandlerState();
  detail::AppGlobals() = detail::AppGlobalsState();
  detail::WinApi32Funcs() = detail::WinApi32FuncsState();
  Err().Clear();
  gAppDebug = false;
  gConnectType = 0;
  platform::win::CloseAll();
}

namespace world {

class LibraryAtLoad {
 public:
  static constexpr const char* kLibraryFile = "C:\\Program Files\\Norvane\\NrvSWAddIn.dll";
  static constexpr const char* kDescription = "NORVANE SolidWorks AddIn";

  explicit LibraryAtLoad(TempWorkspace& workspace) {
    ResetLibraryState();
    platform::win::RegisterModule("NrvSWAddIn", kLibraryFile, {kDescription, 4, 2, 17});
    workspace.MakeFolders("C:\\Program Files\\Norvane");
  }
  ~LibraryAtLoad() {
    ResetLibraryState();
    platform::win::UnregisterModule("NrvSWAddIn");
  }
  LibraryAtLoad(const LibraryAtLoad&) = delete;
  LibraryAtLoad& operator=(const LibraryAtLoad&) = delete;

  // Opens a log file the way the application core does once it has a log folder.
  static void OpenLog(const std::string& path) {
    nrvsw::detail::ErrorHandler().ErrLogFileName = path;
    ASSERT_TRUE(nrvsw::EnableErrLogging(path));
    nrvsw::SetErrLogOpen(true);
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
};

}  // namespace world
}  // namespace nrvtest

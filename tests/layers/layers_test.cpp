// Holds the layers of src/ (src/layers.txt): every #include of src/ and platform/ is read, and an
// include from a layer to one above it, between two peers of a layer, or from platform/ into
// src/ fails, naming the file and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = NRV_SOURCE_ROOT;

// Includes that still cross the layers the wrong way ("file|included header"), to be emptied.
const std::set<std::string> kKnownExceptions = {
    "src/NrvSWAddIn/library_identity.cpp|library_identity.h",
    "src/NrvSWAddIn/mdlAppGlobals_start.cpp|library_identity.h",
    "src/NrvSWAddIn/served_classes.cpp|served_classes.h",
    "src/NrvSldWorks/library_identity.cpp|library_identity.h",
    "src/NrvSldWorks/mdlAppGlobals_start.cpp|library_identity.h",
    "src/NrvSldWorks/served_classes.cpp|served_classes.h",
    "src/app/AppNeighbours.cpp|session/clsISldWorks4EDM.h",
    "src/app/clsApp.cpp|library_identity.h",
    "src/app/clsApp.cpp|session/clsISldWorks4EDM.h",
    "src/app/clsApp_browsername.cpp|callstring/CallStringEvaluator.h",
    "src/app/mdlAppGlobals_cadside.cpp|session/clsISldWorks4EDM.h",
    "src/app/mdlAppGlobals_lifecycle.cpp|library_identity.h",
    "src/app/mdlAppGlobals_lifecycle.cpp|session/ISwEventSink.h",
    "src/app/mdlAppGlobals_lifecycle.cpp|session/clsISldWorks4EDM.h",
    "src/app/mdlAppGlobals_lifecycle.cpp|session/mdlswSession.h",
    "src/app/mdlAppGlobals_notices.cpp|session/clsISldWorks4EDM.h",
    "src/app/mdlAppGlobals_nrvconnect.cpp|session/clsISldWorks4EDM.h",
    "src/app/mdlAppGlobals_nrvconnect.cpp|session/clsSwAddInCallbacksInterface.h",
    "src/app/mdlAppGlobals_startupaddins.cpp|session/clsISldWorks4EDM.h",
    "src/app/mdlAppGlobals_timeouts.cpp|session/clsISldWorks4EDM.h",
    "src/components/mdlswCompFuncs_recordnames_assembly.cpp|structure/mdlswTraversals.h",
    "src/components/mdlswCompFuncs_recordnames_features.cpp|structure/mdlswTraversals.h",
    "src/components/mdlswCompFuncs_replace_entry.cpp|saveas/SingleDocumentSave.h",
    "src/configs/mdlswConfigFuncs_transfer.cpp|docprops/mdlswDocInfos.h",
    "src/configs/mdlswConfigFuncs_transfer.cpp|structure/clsPersistentIdHandler.h",
    "src/definitions/mdlAppDefs_reload.cpp|app/clsApp.h",
    "src/definitions/mdlAppDefs_reload.cpp|gui/GuiReloadFunctions.h",
    "src/definitions/mdlAppDefs_reload.cpp|nrv/INRV4CAD3D.h",
    "src/definitions/mdlAppDefs_reload.cpp|session/ReloadIniDefsFunction.h",
    "src/definitions/mdlAppDefs_reload.cpp|session/clsISldWorks4EDM.h",
    "src/definitions/mdlAppDefs_store.cpp|app/clsApp.h",
    "src/definitions/mdlAppDefs_store.cpp|app/mdlAppGlobals.h",
    "src/definitions/mdlAppDefs_store.cpp|nrv/INRV4CAD3D.h",
    "src/definitions/mdlAppDefs_values.cpp|callstring/CallStringEvaluator.h",
    "src/definitions/mdlAppDefs_values.cpp|nrv/INRV4CAD3D.h",
    "src/definitions/mdlAppIniFile_convert.cpp|nrv/INRV4CAD3D.h",
    "src/definitions/mdlAppIniFile_convert_lines.cpp|app/mdlAppMainFuncs.h",
    "src/definitions/mdlAppIniFile_read.cpp|app/mdlAppMainFuncs.h",
    "src/dialogs/frmSwReferences_rows.cpp|saveas/mdlswSaveAs.h",
    "src/docops/mdlswDocMainFuncs_insert.cpp|saveas/SingleDocumentSave.h",
    "src/events/clsSwDocument.cpp|NrvSWAddIn/clsSwModelView.h",
    "src/events/clsSwDocument.h|NrvSWAddIn/ISwModelViewParent.h",
    "src/foundation/LibraryModule.cpp|library_identity.h",
    "src/foundation/WhileAppLogChannel.cpp|app/clsApp.h",
    "src/foundation/mdlAppErrorHandler_central.cpp|app/clsApp.h",
    "src/foundation/mdlAppErrorHandler_central.cpp|session/SessionCadApp.h",
    "src/foundation/mdlAppErrorHandler_logfile.cpp|nrv/INRV4CAD3D.h",
    "src/foundation/mdlAppFormUtils.cpp|app/clsApp.h",
    "src/foundation/mdlAppLogHandler_logmsg.cpp|app/mdlAppGlobals.h",
    "src/foundation/mdlAppLogHandler_logmsg.cpp|nrv/INRV4CAD3D.h",
    "src/foundation/mdlAppLogHandler_mode.cpp|app/mdlAppGlobals.h",
    "src/foundation/mdlAppLogHandler_mode.cpp|nrv/INRV4CAD3D.h",
    "src/foundation/mdlAppLogHandler_msgbox.cpp|app/clsApp.h",
    "src/foundation/mdlAppLogHandler_msgbox.cpp|app/mdlAppGlobals.h",
    "src/foundation/mdlAppLogHandler_msgbox.cpp|session/SessionCadApp.h",
    "src/foundation/mdlAppLogHandler_print.cpp|nrv/INRV4CAD3D.h",
    "src/foundation/mdlCommonHelperFuncs_report.cpp|app/clsApp.h",
    "src/foundation/mdlCommonHelperFuncs_texts.cpp|app/mdlAppMainFuncs.h",
    "src/foundation/mdlCommonWinAPI32Funcs_windows.cpp|app/clsApp.h",
    "src/foundation/mdlWinApiErrorHandler.cpp|app/clsApp.h",
    "src/foundation/mdlWinApiTimer.cpp|app/clsApp.h",
    "src/gui/clsSwAddInCallbacks.h|NrvSWAddIn/AddInConnectedRequest.h",
    "src/gui/mdlswGUI_callback.cpp|NrvSWAddIn/clsSW4NRV.h",
    "src/nrv/NRV4CAD3D.cpp|app/AppNeighbours.h",
    "src/nrv/NRV4CAD3D_decisions.cpp|app/clsApp.h",
    "src/nrv/NrvCallTexts.cpp|app/mdlAppMainFuncs.h",
    "src/nrv/clsNrvEventListener.cpp|app/clsApp.h",
    "src/nrv/clsNrvEventListener.cpp|session/clsISldWorks4EDM.h",
    "src/nrv/mdlNrvConnect_connect.cpp|app/mdlAppMainFuncs.h",
    "src/nrv/mdlNrvConnect_success.cpp|app/clsApp.h",
    "src/nrv/mdlNrvConnect_success.cpp|app/mdlAppMainFuncs.h",
    "src/nrv/mdlNrvConnect_window.cpp|app/clsApp.h",
    "src/nrv/mdlNrvLogHandler.cpp|app/clsApp.h",
    "src/nrvaddin/ClsNrvSW_run.cpp|NrvSldWorks/SplitFirstArg.h",
    "src/nrvaddin/OxaAddInMgr_run.cpp|NrvSldWorks/SplitFirstArg.h",
    "src/session/mdlswSession_addins.cpp|library_identity.h",
    "src/structure/mdlswTraversals_savework.cpp|saveas/SingleDocumentSave.h",
    "src/structure/mdlswTraversals_savework.cpp|saveas/mdlswSaveAs.h",
};

struct Include {
  std::string file;  // relative to the project root
  int line;
  std::string header;
};

// The header of a line `#include "header"`; "" for any other line.
std::string QuotedInclude(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  const std::size_t open = line.find_first_not_of(" \t", at + 7);
  if (open == std::string::npos || line[open] != '"') return "";
  const std::size_t close = line.find('"', open + 1);
  return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

std::vector<Include> IncludesUnder(const fs::path& dir) {
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const std::string header = QuotedInclude(text);
      if (!header.empty()) {
        found.push_back({fs::relative(entry.path(), kRoot).generic_string(), line, header});
      }
    }
  }
  std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return found;
}

// Folder name -> layer (0 at the ground); "." is the library entry at the top of src/.
std::map<std::string, int> ReadLayers() {
  std::ifstream in(kRoot / "src" / "layers.txt");
  std::map<std::string, int> layers;
  std::string text;
  int layer = 0;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    for (std::string folder; words >> folder;) layers[folder] = layer;
    ++layer;
  }
  return layers;
}

// The folder of src/ that a file of src/ belongs to ("." for the files at the top).
std::string FolderOf(const std::string& srcRelative) {
  const auto slash = srcRelative.find('/');
  return slash == std::string::npos ? "." : srcRelative.substr(0, slash);
}

// The folder of src/ an include names, or "" when it names none (platform, the standard library,
// a file beside the includer).
std::string IncludedFolder(const Include& inc, const std::map<std::string, int>& layers) {
  const auto slash = inc.header.find('/');
  if (slash != std::string::npos) {
    const std::string first = inc.header.substr(0, slash);
    return layers.count(first) && first != "." ? first : "";
  }
  if (fs::exists((kRoot / inc.file).parent_path() / inc.header)) return "";
  return fs::exists(kRoot / "src" / inc.header) ? "." : "";
}

TEST(Layers, EveryFolderOfSrcHasALayer) {
  const auto layers = ReadLayers();
  for (const auto& entry : fs::directory_iterator(kRoot / "src")) {
    if (entry.is_directory()) {
      EXPECT_TRUE(layers.count(entry.path().filename().string()))
          << "src/" << entry.path().filename().string() << " is missing from src/layers.txt";
    }
  }
}

TEST(Layers, NoIncludeReachesUpOrSideways) {
  const auto layers = ReadLayers();
  ASSERT_FALSE(layers.empty()) << "src/layers.txt not found under " << kRoot;
  std::set<std::string> excepted;
  for (const auto& inc : IncludesUnder(kRoot / "src")) {
    const std::string from = FolderOf(inc.file.substr(4));
    const std::string to = IncludedFolder(inc, layers);
    if (to.empty() || to == from) continue;
    if (layers.at(to) < layers.at(from)) continue;
    const std::string key = inc.file + "|" + inc.header;
    if (kKnownExceptions.count(key)) {
      excepted.insert(key);
      continue;
    }
    ADD_FAILURE() << inc.file << ":" << inc.line << ": " << from << " includes " << inc.header
                  << " of " << to << ", which is "
                  << (layers.at(to) == layers.at(from) ? "its peer" : "a layer above it");
  }
  for (const auto& key : kKnownExceptions) {
    EXPECT_TRUE(excepted.count(key)) << key << " no longer crosses the layers: drop it from the list";
  }
}

TEST(Layers, PlatformIncludesNothingOfSrc) {
  const auto layers = ReadLayers();
  for (const auto& inc : IncludesUnder(kRoot / "platform")) {
    EXPECT_EQ(IncludedFolder(inc, layers), "")
        << inc.file << ":" << inc.line << ": platform/ includes " << inc.header << " of src/";
  }
}

}  // namespace

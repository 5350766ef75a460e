#pragma once
// A library with its definitions store back at its load state, the application object, the
// definition files of tests/fixtures/definitions on the machine's disk, and doubles of the
// Norvane connection and the CAD session.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "definitions/DefinitionsSeams.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "definitions/mdlAppIniFile.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Convert.h"
#include "support/defs_doubles.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

// The bytes of a fixture file.
inline std::string DefsFixture(const std::string& name) {
  const char* root = std::getenv("NRV_TEST_FIXTURES");
  const std::string path = std::string(root ? root : "tests/fixtures") + "/definitions/" + name;
  std::ifstream in(path, std::ios::binary);
  // A missing fixture must not pass for an empty file.
  if (!in) ADD_FAILURE() << "cannot open the fixture " << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Builds a variant list: List({"a", 1}) is the runtime's Array("a", 1).
inline platform::automation::Variant List(std::initializer_list<platform::automation::Variant> v) {
  return platform::automation::Variant(platform::automation::SafeArray::Of(v));
}

// The runtime's view of a value, for comparing shapes: arrays as (a, b, ...), texts in quotes.
inline std::string Show(const platform::automation::Variant& value) {
  if (value.IsArray()) {
    std::string text = "(";
    const auto& array = value.AsArray();
    if (array.IsDimensioned()) {
      for (std::int32_t i = array.LBound(); i <= array.UBound(); ++i) {
        if (i > array.LBound()) text += ", ";
        text += Show(array.At(i));
      }
    }
    return text + ")";
  }
  if (value.IsEmpty()) return "Empty";
  if (value.IsNull()) return "Null";
  if (value.IsString()) return "\"" + value.AsString() + "\"";
  return platform::automation::CStr(value);
}

// Part: the definitions. The definitions store back at its load state (and no call-string
// evaluator installed), the application object, Norvane's connection as a double that names the
// definition files in C:\Norvane\Templates, and C:\Work. Needs the library at its load state.
class DefinitionFiles {
 public:
  static constexpr const char* kIni = "C:\\Norvane\\Templates\\NrvSW.ini";
  static constexpr const char* kMnu = "C:\\Norvane\\Templates\\NrvSW.mnu";
  static constexpr const char* kDef = "C:\\Norvane\\Templates\\NrvSW.Def";

  explicit DefinitionFiles(TempWorkspace& workspace) : defsWorkspace_(workspace) {
    ResetDefs();
    restoreEvaluator_.Keep(nrvsw::TheDefinitionsSeams().ObjectValueByCallString) = nullptr;
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    nrvsw::gConnectType = 1;
    connection_ = std::make_shared<DefsConnectionDouble>();
    connection_->transferDataFile = kIni;
    connection_->defineGuiFile = kMnu;
    connection_->workPath = "C:\\Work\\";
    nrvsw::gNRV4CAD3D = connection_;
    workspace.MakeFolders("C:\\Norvane\\Templates");
    workspace.MakeFolders("C:\\Work");
  }
  ~DefinitionFiles() { ResetDefs(); }
  DefinitionFiles(const DefinitionFiles&) = delete;
  DefinitionFiles& operator=(const DefinitionFiles&) = delete;

  static void ResetDefs() { nrvsw::detail::DefsStore() = nrvsw::detail::DefsStoreState(); }

  void PutFixture(const std::string& fixture, const std::string& path) {
    defsWorkspace_.WriteFile(path, DefsFixture(fixture));
  }
  void PutCurrentFiles() {
    PutFixture("NrvSW.ini", kIni);
    PutFixture("NrvSW.mnu", kMnu);
  }
  // A file of the given lines (CR LF, Windows-1252) on the machine's disk.
  void PutLines(const std::string& path, std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    defsWorkspace_.WriteFile(path, platform::automation::ToWindows1252(text));
  }

  platform::automation::Variant Defs(std::int32_t doc, std::int32_t action, std::int32_t type,
                                     std::int32_t object, std::string temp = {},
                                     bool reload = false) {
    return nrvsw::ThisApp->Defs(doc, action, type, object, temp, reload);
  }

 private:
  RestoreOnExit restoreEvaluator_;
  TempWorkspace& defsWorkspace_;

 public:
  std::shared_ptr<DefsConnectionDouble> connection_;
};

// The world: the machine and its clock, the library at its load state, the definitions.
class DefsTest : public ::testing::Test, protected world::LibraryWorld, protected DefinitionFiles {
 protected:
  DefsTest() : DefinitionFiles(workspace_) {}
};

}  // namespace nrvtest

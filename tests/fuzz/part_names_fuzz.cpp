// The parent parts behind the stock features of a derived part, from the features' names: through
// the external reference, the referenced files, the run's save-as lists, Norvane's earlier file
// names and the components of referenced assemblies, in SolidWorks' stand-in. The input is lines,
// each led by what it gives:
//   F feature name        R referenced file     X the external reference
//   A file|component|file|component|file...    an assembly in C:\Fuzz with its components
//   O file|name           Norvane's original name of the file
//   S original|saved as   a save-as record      C original|saved as   a copy's record
// Whatever they give: the answer is Empty or rows of three texts, each naming a part; and the
// search leaves SolidWorks with no assembly open that it opened.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/clsApp.h"
#include "app/clsISldWorks4EDM.h"
#include "app/mdlAppGlobals.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QuietLibrary.h"
#include "fuzz/ShowVariant.h"
#include "fuzz/SimulatedMachine.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"
#include "session/DocOperationSeams.h"
#include "session/SessionAppSeams.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswDocStructure_children.h"
#include "support/connection_double.h"

namespace {

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace model = platform::sldworks::model;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Norvane's record field FILE_ORIG_NAME by file.
class OrigNameNorvane : public nrvtest::ConnectionDouble {
 public:
  OrigNameNorvane() : ConnectionDouble(std::make_shared<std::vector<std::string>>()) {}
  std::map<std::string, std::string> origNames;
  std::string Prep(const std::string&, const std::string&, std::int32_t, bool,
                   const std::string& ContextFile, const std::string&, std::int32_t,
                   const std::string&, const std::string&) override {
    const auto it = origNames.find(ContextFile);
    return it == origNames.end() ? std::string() : it->second;
  }
};

// The add-in's session in SolidWorks' stand-in: its opening and closing of documents.
class StandInSession : public nrvsw::clsISldWorks4EDM {
 public:
  explicit StandInSession(std::shared_ptr<platform::sldworks::SldWorksApp> app)
      : app_(std::move(app)) {}
  ObjectRef Session() override { return app_; }
  bool IsAddInSession() override { return true; }
  ObjectRef OpenDoc(const std::string& FullFileName, const std::string& Config, Long Options, bool,
                    bool, bool, bool, bool& WasOpenBefore, bool& WasVisibleBefore, bool, bool, bool,
                    bool, bool, bool, Variant&, Variant&, bool, bool, bool, bool, bool) override {
    WasOpenBefore = WasVisibleBefore = false;
    int errors = 0, warnings = 0;
    return ObjectRef(app_->OpenDoc6(FullFileName, nrvsw::GetDocTypeByFileName(FullFileName),
                                    Options, Config, errors, warnings));
  }
  void QuitDoc(const std::string& DocName, const ObjectRef&) override { app_->CloseDoc(DocName); }

 private:
  std::shared_ptr<platform::sldworks::SldWorksApp> app_;
};

struct World {
  std::shared_ptr<platform::sldworks::SldWorksApp> app = platform::sldworks::SldWorksApp::Create();
  std::shared_ptr<OrigNameNorvane> norvane = std::make_shared<OrigNameNorvane>();

  World() {
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    nrvsw::gSwApp = app;
    nrvsw::gSldWorks4EDM = std::make_shared<StandInSession>(app);
    nrvsw::gNRV4CAD3D = norvane;
    nrvsw::InstallSessionProcedures();
    auto& slots = nrvsw::TheDocOperations();
    slots.SW_ActivateDoc = [](const std::string&, bool, bool, std::int32_t) { return ObjectRef(); };
    slots.SW_GetOpenDocumentByName = [this](const std::string& name) {
      return ObjectRef(app->GetOpenDocumentByName(name));
    };
  }
};

// A file name that the folder C:\Fuzz can hold.
bool PlainFileName(const std::string& name) {
  return !name.empty() && name.size() < 100 &&
         name.find_first_of("\\/:*?\"<>|") == std::string::npos &&
         name.find_first_not_of(". ") != std::string::npos;
}

std::string WriteAssembly(const std::vector<std::string>& fields) {
  model::Document assembly;
  assembly.type = model::DocType::Assembly;
  model::Configuration config;
  config.name = "Default";
  for (std::size_t f = 1; f + 1 < fields.size(); f += 2) {
    model::Component component;
    component.name = fields[f];
    component.file = fields[f + 1];
    config.components.push_back(component);
  }
  assembly.configurations.push_back(config);
  assembly.activeConfiguration = "Default";
  return nrvfuzz::SimulatedMachine::WriteFile(fields[0], model::WriteDocument(assembly));
}

Variant SaveAsRecord(const std::string& original, const std::string& savedAs) {
  return Variant(SafeArray::Of({"", "", original, "", "", savedAs, "", "", ""}));
}

Variant List(std::vector<Variant> values) {
  if (values.empty()) return Variant();
  return Variant(SafeArray::Of(std::move(values)));
}

void CheckRows(const Variant& rows) {
  if (rows.IsEmpty()) return;
  if (!rows.IsArray() || rows.AsArray().LBound() != 0)
    nrvfuzz::Broken("the rows are no list", nrvfuzz::Show(rows));
  for (const Variant& row : rows.AsArray().Elements()) {
    if (!row.IsArray() || row.AsArray().LBound() != 0 || row.AsArray().UBound() != 2)
      nrvfuzz::Broken("a row is not three texts", nrvfuzz::Show(row));
    const std::string file = platform::automation::CStr(row.AsArray().At(1));
    if (nrvsw::GetDocTypeByFileName(file) != 1)
      nrvfuzz::Broken("a row names no part", nrvfuzz::Show(row));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::SimulatedMachine machine;
  static const nrvfuzz::QuietLibrary quiet;
  static World world;
  machine.ClearFolder();
  machine.ForgetShown();
  world.norvane->origNames.clear();
  for (const char* list : {"SavedAsFiles", "SavedAsCopyFiles"}) nrvsw::ClearEnum(list, 0);

  std::vector<Variant> features, references;
  std::vector<std::string> assemblies;
  std::string external;
  for (std::string line : Split(nrvfuzz::FileText(data, size), '\n')) {
    if (line.empty()) continue;
    const char kind = line[0];
    line.erase(0, 1);
    const std::vector<std::string> fields = Split(line, '|');
    switch (kind) {
      case 'F': features.push_back(Variant(SafeArray::Of({Variant(line)}))); break;
      case 'R': references.emplace_back(line); break;
      case 'X': external = line; break;
      case 'A':
        // A name the disk refuses is no file of the folder.
        if (PlainFileName(fields[0]))
          nrvfuzz::Try([&] { assemblies.push_back(WriteAssembly(fields)); });
        break;
      case 'O':
        if (fields.size() > 1) world.norvane->origNames[fields[0]] = fields[1];
        break;
      case 'S':
      case 'C':
        if (fields.size() > 1)
          nrvsw::AddToEnum(kind == 'S' ? "SavedAsFiles" : "SavedAsCopyFiles", 1,
                           SaveAsRecord(fields[0], fields[1]), false, 0);
        break;
      default: break;
    }
  }

  CheckRows(nrvsw::GetPartNamesFromFeatureNames(List(features), List(references), external));
  for (const std::string& assembly : assemblies) {
    if (world.app->GetOpenDocumentByName(assembly))
      nrvfuzz::Broken("the search left an assembly open", assembly);
  }
  return 0;
}

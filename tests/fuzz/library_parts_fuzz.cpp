// Library parts by Norvane's definitions (StdPartDef(i): a folder, "LIBRARYPATH=folder" or a
// property rule "name=value", each with its two switches of the CAD event handling) asked for a
// file by name or for an open document with custom properties. The input is the definitions, a
// zero byte, then the file's name (led by "@" for a document handed in) and its properties as
// "name=value" lines; a file with properties is open. Whatever the definitions: the definition
// found lies among them; a file that is no library part keeps its name and no definition; a
// definition-based name differs from the file's only by the definition's placeholder; and the
// switches answer for any index.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "app/mdlAppMainFuncs.h"
#include "app/mdlAppMainFuncs_state.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QuietLibrary.h"
#include "fuzz/SimulatedMachine.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "session/SessionAppSeams.h"
#include "session/mdlswFileFuncs.h"
#include "support/app_connection_double.h"

namespace {

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// An open CAD document: its type by its extension, its path and its document-level properties.
class PropertyDocument : public platform::automation::Dispatch {
 public:
  std::string path;
  std::map<std::string, std::string> properties;
  Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                 platform::automation::Args& args) override {
    if (name == "GetType") return Variant(nrvsw::GetDocTypeByFileName(path));
    if (name == "GetPathName") return Variant(path);
    if (name == "GetCustomInfoNames2") {
      std::vector<Variant> names;
      for (const auto& [key, value] : properties) names.emplace_back(key);
      return Variant(SafeArray::Of(std::move(names)));
    }
    if (name == "CustomInfo2") {
      const auto it = properties.find(platform::automation::CStr(args[1]));
      return Variant(it == properties.end() ? std::string() : it->second);
    }
    return Variant();
  }
};

// Norvane connected, the application object in the CAD system, the session's file types and a
// CAD system whose only open document is the one the input names.
struct World {
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<nrvtest::AppConnectionDouble> norvane =
      std::make_shared<nrvtest::AppConnectionDouble>(journal);
  std::shared_ptr<PropertyDocument> open;

  World() {
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    nrvsw::gNRV4CAD3D = norvane;
    nrvsw::InstallSessionProcedures();
    nrvsw::TheAppSeams().GetOpenFileAnyway = [this](const std::string& name, bool& wasOpen) {
      wasOpen = open && platform::automation::EqualsNoCase(open->path, name);
      return wasOpen ? ObjectRef(open) : ObjectRef();
    };
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::SimulatedMachine machine;
  static const nrvfuzz::QuietLibrary quiet;
  static World world;
  machine.ForgetShown();
  world.journal->clear();
  nrvsw::detail::AppMainFuncs().libParts = {};
  nrvsw::detail::AppGlobals().CAD_IsAddInSession = true;
  const auto [definitions, file] = nrvfuzz::TwoParts(nrvfuzz::Bytes(data, size));

  auto& config = world.norvane->config;
  config.clear();
  std::int32_t count = 0;
  for (const std::string& line : Lines(nrvfuzz::FileText(
           reinterpret_cast<const std::uint8_t*>(definitions.data()), definitions.size()))) {
    const std::vector<std::string> fields = Fields(line);
    const std::string index = "(" + std::to_string(++count) + ")";
    config["StdPartDef" + index] = Variant(fields[0]);
    if (fields.size() > 1)
      config["StdPartDefIgnoreDestroyEventAfterComponentAdd" + index] = Variant(fields[1]);
    if (fields.size() > 2)
      config["StdPartDefIgnoreDestroyEventAfterConfigurationAdd" + index] = Variant(fields[2]);
  }
  config["NumStdPartDefs"] = Variant(std::to_string(count));

  std::vector<std::string> lines =
      Lines(nrvfuzz::FileText(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  if (lines.empty()) lines.emplace_back();
  const bool handedIn = !lines[0].empty() && lines[0][0] == '@';
  auto document = std::make_shared<PropertyDocument>();
  document->path = handedIn ? lines[0].substr(1) : lines[0];
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const std::size_t equals = lines[l].find('=');
    if (equals != std::string::npos)
      document->properties[lines[l].substr(0, equals)] = lines[l].substr(equals + 1);
  }
  world.open = handedIn || !document->properties.empty() ? document : nullptr;

  ObjectRef swDocument = handedIn ? ObjectRef(document) : ObjectRef();
  const Variant name = handedIn ? Variant() : Variant(document->path);
  bool wasOpen = false;
  std::string defBased;
  std::int32_t index = -1;
  const bool library = nrvsw::App_IsLibraryPart(name, swDocument, wasOpen, defBased, index);

  if (index < 0 || index > count)
    nrvfuzz::Broken("a definition that does not exist: " + std::to_string(index), document->path);
  if (!library && (index != 0 || defBased != document->path))
    nrvfuzz::Broken("no library part, with a definition or another name: " + defBased,
                    document->path);
  if (defBased != document->path &&
      defBased.find("@(#)(DTYID:SOLIDWORKS:StdPartDef(" + std::to_string(index) + "))") ==
          std::string::npos)
    nrvfuzz::Broken("a definition-based name without its definition: " + defBased, document->path);
  for (std::int32_t i = 0; i <= count + 1; ++i) {
    nrvsw::App_LibPartIgnoreDestroyEventAfterComponentAdd(i);
    nrvsw::App_LibPartIgnoreDestroyEventAfterConfigurationAdd(i);
  }
  world.open = nullptr;
  return 0;
}

#pragma once
// The configuration procedures in the started add-in library against the SolidWorks stand-in,
// reached through the real session object as every caller reaches them. Flange.sldprt has the
// configurations Default, Long (active), Long-Light (derived from Long) and Template, which
// Norvane's exclude list for parts names. The session's CAD revision is 13 unless a test sets it.
#include <string>
#include <vector>

#include "configs/ConfigsSeams.h"
#include "configs/mdlswConfigFuncs.h"
#include "docprops/mdlswDocInfos.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/SessionFunctionSeams.h"
#include "session/file_helpers_fixture.h"
#include "session/mdlswSession_state.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

class ConfigsTest : public ::testing::Test, protected nrvtest::world::CadSessionWorld {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  static constexpr const char* kFlange = "C:\\Work\\Flange.sldprt";

  ConfigsTest() {
    nrvsw::InstallConfigFuncs();
    nrvsw::TheConfigsSeams().ImportDocInfosBySetKeys = &nrvsw::SW_GetImportDocInfosBySetKeys;
    workspace_.MakeFolders("C:\\Work");
    workspace_.WriteFile(kFlange, ReadSldWorksFixture("Flange.sldprt"));
    SetRevision("13.0.0");
    auto& config = Connection().config;
    config["SLDPRT|NumConfigurationHandlingExcludeNames"] = Variant("1");
    config["SLDPRT|ConfigurationHandlingExcludeName(1)"] = Variant("Template");
  }

  static void SetRevision(const std::string& revision) {
    nrvsw::detail::Session().RevisionNumber = revision;
  }
  // Derived configurations handled as configurations of their own (option 2), or ignored.
  void HandleDerivedConfigs() {
    Connection().config["SLDPRT|ConfigurationHandlingOptions"] = Variant("2");
  }

  ObjectRef Open(const std::string& path = kFlange) {
    int errors = 0, warnings = 0;
    return ObjectRef(app->OpenDoc6(path, 1, 0, "", errors, warnings));
  }
  // A part of these configurations, the first active; "name<parent" derives name from parent.
  void WritePartWith(const std::string& path, const std::vector<std::string>& configs) {
    namespace model = platform::sldworks::model;
    model::Document part;
    part.type = model::DocType::Part;
    for (const std::string& c : configs) {
      model::Configuration config;
      const auto derivedAt = c.find('<');
      config.name = c.substr(0, derivedAt);
      if (derivedAt != std::string::npos) {
        config.parent = c.substr(derivedAt + 1);
        config.derived = true;
      }
      part.configurations.push_back(config);
    }
    part.activeConfiguration = part.configurations.front().name;
    workspace_.WriteFile(path, model::WriteDocument(part));
  }
  static std::string ActiveOf(const ObjectRef& doc) {
    using platform::automation::CallMethod;
    return platform::automation::CStr(platform::automation::GetProperty(
        CallMethod(doc, "GetActiveConfiguration").AsObject(), "Name"));
  }
  static std::vector<std::string> Strings(const Variant& list) {
    std::vector<std::string> out;
    if (!list.IsArray()) return out;
    for (const Variant& v : list.AsArray().Elements()) out.push_back(platform::automation::CStr(v));
    return out;
  }
  static Variant List(std::initializer_list<const char*> names) {
    std::vector<Variant> values;
    for (const char* n : names) values.emplace_back(n);
    return Variant(platform::automation::SafeArray::Of(std::move(values)));
  }
};

}  // namespace nrvtest

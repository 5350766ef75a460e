#pragma once
// The property update against SolidWorks' stand-in: a part family whose configurations Norvane
// may keep as records of their own, the configuration procedures and the property writers in the
// session's slots, and a Norvane that answers every expression with the record key it was asked
// in ("K2:IDENT"), so that each written value shows the record it came from.
#include <memory>
#include <string>
#include <vector>

#include "configs/mdlswConfigFuncs.h"
#include "docprops/property_writers_fixture.h"
#include "session/mdlswSession_state.h"

namespace nrvtest {

class RecordValuesConnection : public AppConnectionDouble {
 public:
  using AppConnectionDouble::AppConnectionDouble;
  std::string Prep(const std::string& expression, const std::string&, std::int32_t, bool,
                   const std::string&, const std::string& orxKey, std::int32_t, const std::string&,
                   const std::string&) override {
    return orxKey.empty() ? expression : orxKey + ":" + expression;
  }
  // Raises on the n-th question for the update of all configurations (0: never).
  int failOnAllConfigsQuestion = 0;
  Variant ConfigValue(const std::string& key, std::int32_t keyType, const std::string& parent,
                      const std::string& contextKey, bool inContext) override {
    if (key == "UpDatePropertiesOfAllConfigs" && failOnAllConfigsQuestion > 0 &&
        --failOnAllConfigsQuestion == 0) {
      platform::automation::Raise(5, "NRV4CAD3D", "broken");
    }
    return AppConnectionDouble::ConfigValue(key, keyType, parent, contextKey, inContext);
  }
};

class PropertyUpdateTest : public PropertyWritersTest {
 protected:
  static constexpr const char* kFamily = "C:\\Work\\Winkel.sldprt";

  PropertyUpdateTest() {
    nrvsw::InstallConfigFuncs();
    nrvsw::detail::Session().RevisionNumber = "17.0.0";
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    norvane = std::make_shared<RecordValuesConnection>(journal);
    connections.push_back(norvane);
    nrvsw::gNRV4CAD3D = norvane;
    // Document level and configuration records: each writes a property of its own.
    PutPartDefinitions({"UpDate(EngDoc).CustomInfo(\"Benennung\").Value = \"SHORT_DESC\"",
                        "UpDate(DocConfig).CustomInfo(\"Nummer\").Value = \"IDENT\""});
  }

  // A part with these configurations, the first one active, each with a property "Nummer".
  std::shared_ptr<platform::sldworks::ModelDoc2> OpenFamily(
      const std::vector<std::string>& configurations, const std::string& active = "",
      const std::string& path = kFamily) {
    Document part = Model(DocType::Part);
    part.customProperties = {Property("Benennung", 30, "alt")};
    for (const auto& name : configurations) {
      platform::sldworks::model::Configuration configuration;
      configuration.name = name;
      configuration.customProperties = {Property("Nummer", 30, "-")};
      part.configurations.push_back(configuration);
    }
    part.activeConfiguration = active.empty() ? configurations.front() : active;
    doc = Open(path, part);
    return doc;
  }
  // Norvane knows the family as K1 and the configurations by their keys ("" for none).
  void Known(std::initializer_list<std::pair<const char*, const char*>> configKeys) {
    norvane->knownDocuments[kFamily] = "K1";
    for (const auto& [config, key] : configKeys) {
      if (*key) norvane->knownConfigs[std::string("K1|") + config] = key;
    }
  }
  void UpdateAllConfigs(const char* value) {
    norvane->config["K1|UpDatePropertiesOfAllConfigs"] = platform::automation::Variant(value);
  }

  struct Call {
    std::string Config = {};
    bool Silent = true;
    bool Rebuild = true;
    std::int16_t LogFileNr = 0;
    bool NoLoopConfigs = false;
    bool WasOpenBefore = true;
  };
  bool Update(const Call& c) {
    platform::automation::ObjectRef model = doc;
    std::string name;
    return Update(model, name, c);
  }
  bool Update(platform::automation::ObjectRef& model, std::string& name, Call c) {
    return nrvsw::SW_UpDateDocInfos(model, name, c.Config, platform::automation::Variant::Missing(),
                                    false, c.WasOpenBefore, c.Silent, c.Rebuild, c.LogFileNr,
                                    c.NoLoopConfigs);
  }

  std::string Active() const { return doc->Model().activeConfiguration; }
  // The value of "Nummer" of a configuration, "Benennung" of the document for "".
  std::string Written(const std::string& config) const {
    const std::string text = Properties(config);
    return text.substr(text.find('=') + 1);
  }
  // The value of one label of the last exit line of a procedure of mdlswDocInfos.
  std::string ExitValue(const std::string& proc, const std::string& label) const {
    const auto exits = Logged("mdlswDocInfos." + proc + "[done <--]");
    if (exits.empty()) return "<no exit line>";
    const std::string line = "\n" + exits.back();
    const auto pos = line.find("\n" + label + "=");
    if (pos == std::string::npos) return "<no " + label + ">";
    const auto start = pos + label.size() + 2;
    return line.substr(start, line.find("\r\n", start) - start);
  }
  std::size_t Rebuilds() const { return Entries("SW_RebuildDoc").size(); }

  std::shared_ptr<RecordValuesConnection> norvane;
};

}  // namespace nrvtest

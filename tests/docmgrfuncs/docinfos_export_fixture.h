#pragma once
// The property export of Document Manager files: a part written for the test, the transfer
// definitions by action and object type as the definitions deliver them, Norvane's record keys
// from the connection double, and the receivers' calls heard by a scripted Norvane over the real
// call layer.
#include <regex>
#include <string>
#include <vector>

#include "definitions/defs_fixture.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "docmgrfuncs/docinfos_fixture.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "platform/norvane/ScriptedNorvane.h"
#include "platform/sldworks/DocumentCodec.h"

namespace dmtest {

class ExportTest : public DocInfosTest {
 protected:
  static constexpr const char* kFile = "C:\\Work\\Teil.sldprt";

  ExportTest() {
    auto& state = nrvsw::detail::NrvState();
    state.locals.Cb = norvane_->NewCallback();
    state.locals.ConnectType = nrvsw::NrvCbConnection;
    state.globals.NrvMainVersion = 5;
    state.locals.RepeatedConnectSuccess = true;
    state.locals.RepeatedInitialization = true;
    // The part linked to a record: its ident is "P-" and the record key.
    nrvsw::TheNrvRecordFuncs().NrvGetLinkedPartNumber = [](const std::string& key, std::int32_t,
                                                           std::string*) { return "P-" + key; };
    // Linked-part fields go through the record hook, as the library fills it when it loads.
    nrvsw::TheNrvRecordFuncs().NrvSetLinkedPartFields = nrvsw::NrvSetLinkedPartFields;
    ResetDefinitions();
  }
  ~ExportTest() override {
    ResetDefinitions();
    nrvsw::detail::NrvState() = nrvsw::detail::NrvConnectState{};
  }

  static void ResetDefinitions() { nrvsw::detail::DefsStore() = nrvsw::detail::DefsStoreState(); }

  // A part titled "Teil" whose own custom properties and configurations' are given as
  // {name, property value}; a configuration "NAME<PARENT" is derived.
  void WriteFile(std::initializer_list<std::pair<const char*, const char*>> configurations,
                 const std::string& active, const char* ownValue = "Dokument") {
    namespace model = platform::sldworks::model;
    model::Document part;
    part.type = model::DocType::Part;
    part.summary.title = "Teil";
    part.customProperties = {{"Benennung", 30, ownValue, ownValue, ""}};
    for (const auto& [entry, value] : configurations) {
      model::Configuration configuration;
      const std::string text = entry;
      const auto lt = text.find('<');
      configuration.name = text.substr(0, lt);
      if (lt != std::string::npos) {
        configuration.derived = true;
        configuration.parent = text.substr(lt + 1);
      }
      configuration.customProperties = {{"Benennung", 30, value, value, ""},
                                        {"NR", 30, value, value, ""}};
      part.configurations.push_back(configuration);
    }
    part.activeConfiguration = active;
    workspace_.WriteFile(kFile, model::WriteDocument(part));
  }

  // What clsApp.Defs gives for parts, an action, an info type and an object type.
  static void PutEntries(std::int32_t action, std::int32_t infoType, std::int32_t objectType,
                         std::initializer_list<Variant> entries) {
    auto& store = nrvsw::detail::DefsStore();
    store.blnInit = store.IniDefsFileReaded = store.SpecificIniDefsExtracted =
        store.JoinedSimpleDefs = true;
    store.AllIniDefs = nrvtest::List({Variant("read")});
    Variant& byObjectType = store.SpecificIniDefs[0][static_cast<std::size_t>(action)]
                                                 [static_cast<std::size_t>(infoType - 1)];
    if (!byObjectType.IsArray())
      byObjectType = Variant(
          platform::automation::SafeArray(platform::automation::VarType::Variant, {{0, 4}}));
    byObjectType.AsArray().Set(
        objectType, Variant(platform::automation::SafeArray::Of(std::vector<Variant>(entries))));
  }
  // An entry (info type name, source) with its target lines (kind, target name).
  static Variant Entry(const char* infoType, const char* source,
                       std::initializer_list<std::pair<const char*, const char*>> targets) {
    std::vector<Variant> parts{nrvtest::List({infoType, source})};
    for (const auto& [kind, name] : targets) parts.push_back(nrvtest::List({kind, name}));
    return Variant(platform::automation::SafeArray::Of(std::move(parts)));
  }

  // One export's arguments, which the call writes back.
  struct Call {
    nrvsw::DmDocumentRef document;
    std::string name = kFile;
    std::string config;
    std::int32_t action = 0;
    std::int32_t objectType = -1;
    std::int32_t targetType = 1;
    Variant defaults = Variant::Missing();
    bool silent = true;
  };
  static bool Run(Call& c) {
    return nrvsw::SW_DocMgr_ExportDocInfosToNORVANE(
        c.document, c.name, c.config, c.action, c.objectType, c.targetType, c.defaults, c.silent);
  }

  // What Norvane heard, shortened: "env NAME=VALUE", "KEY NAME=VALUE" for a record field (with
  // the folder's name unless it is the engineering documents'), "part IDENT NAME=VALUE", and
  // "proc CALL" for a procedure call.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const platform::norvane::NorvaneCall& call : norvane_->Calls()) {
      if (call.kind != platform::norvane::NorvaneCall::Kind::Call) continue;
      out.push_back(Short(call.text, call.arg1));
    }
    return out;
  }
  void ClearSent() { norvane_->ClearCalls(); }

  // The exit line of the export.
  static std::string ExitLine() { return ExitLineOf("SW_DocMgr_ExportDocInfosToNORVANE"); }

  std::shared_ptr<platform::norvane::ScriptedNorvane> norvane_ =
      platform::norvane::ScriptedNorvane::New();

 private:
  static std::string Short(const std::string& text, const std::string& arg) {
    if (text == "___Environment") return "env " + arg;
    static const std::regex field(
        R"re(db=(\w+) "(?:ORXKEY=(\w+)|IDENT='([^']*)')" ___ChangeField "(.*)")re");
    std::smatch m;
    if (text == "___ForRela" && std::regex_match(arg, m, field)) {
      if (m[3].matched) return "part " + m[3].str() + " " + m[4].str();
      const std::string folder = m[1].str() == "Folder_EngineeringDocument" ? "" : m[1].str() + " ";
      return folder + m[2].str() + " " + m[4].str();
    }
    return "proc " + text + " " + arg;
  }
};

}  // namespace dmtest

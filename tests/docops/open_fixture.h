#pragma once
// SW_OpenDoc against SolidWorks' stand-in: the document primitives as installed, the session's
// configuration choice, property update and component-name update as recording doubles, and one
// call's arguments in a struct whose values the call writes back.
#include <string>
#include <vector>

#include "configs/mdlswConfigFuncs.h"
#include "docops/cad_documents_fixture.h"
#include "platform/automation/Convert.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswSession_state.h"
#include "support/named_args_double.h"
#include "support/open_doc_double.h"
#include "support/property_and_component_args.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

// Part: SW_OpenDoc's calls as the tests make them, and its neighbours as recording doubles: the
// session's configuration choice (answered by `configAnswer`, noted in `configChoices`), the
// property update and the component-name update (noted in `updates`). The CAD revision is 17.
class OpenDocCalls {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  explicit OpenDocCalls(world::CadDocumentsWorld& world)
      : restoreNeighbours_(nrvsw::TheSessionFunctionSeams()), openWorld_(world) {
    world.workspace_.MakeFolders("C:\\Work");
    nrvsw::InstallConfigFuncs();
    nrvsw::detail::Session().RevisionNumber = "17.0.0";
    nrvsw::TheSessionFunctionSeams().SW_SelectConfiguration = [this](const Variant& document, bool,
                                                                     bool, bool) {
      configChoices.push_back(document.IsObject() ? "document"
                                                  : platform::automation::CStr(document));
      return configAnswer;
    };
    auto& slots = nrvsw::ThePropertyAndComponentSeams();
    slots.SW_UpDateDocInfos = nrvtest::NamedArgsDouble<nrvtest::DocInfosUpdateArgs>(
        [this](nrvtest::DocInfosUpdateArgs& a) {
          updates.push_back("infos " + a.DocFullName + "|" + a.Config + "|" +
                            platform::automation::CStr(a.DocORXKEY) + (a.Silent ? "|silent" : ""));
          if (whileUpdating) whileUpdating();
          return infosChanged;
        });
    slots.SW_UpDateCompNames = [this](const ObjectRef&, const std::string&) {
      updates.push_back("components");
      return true;
    };
  }

  ObjectRef OpenDoc(OpenArgs& a) {
    return nrvsw::SW_OpenDoc(a.FullFileName, a.Config, a.Options, a.Visible, a.Activate,
                             a.TraverseDependencies, a.ForceUseFolderSearchRules, a.WasOpenBefore,
                             a.WasVisibleBefore, a.GetOnlyOpenDoc, a.ForceNoUpDates, a.UpDateInfos,
                             a.UpDateComps, a.SelectConfig, a.GetReadOnlyInfo, a.DocDependencies,
                             a.ExtReferences, a.GetNewDoc, a.RebuildDoc, a.CheckOpenByOtherUser,
                             a.ForceLocalExecute, a.GraphicsRedraw);
  }
  // Writes the document file without opening it.
  void Write(const std::string& path, const world::CadDocuments::Document& model) {
    openWorld_.workspace_.WriteFile(path, platform::sldworks::model::WriteDocument(model));
  }
  static world::CadDocuments::Document PartWith(std::vector<std::string> configurations) {
    auto model = world::CadDocuments::Model(world::CadDocuments::DocType::Part);
    for (const auto& name : configurations) {
      platform::sldworks::model::Configuration configuration;
      configuration.name = name;
      model.configurations.push_back(configuration);
    }
    model.activeConfiguration = configurations.front();
    return model;
  }
  // The value of one label of the last exit line.
  std::string ExitValue(const std::string& label) const {
    const auto exits = openWorld_.Exits("SW_OpenDoc");
    if (exits.empty()) return "<no exit line>";
    const std::string& line = exits.back();
    const auto pos = line.find(label + "=");
    if (pos == std::string::npos) return "<no " + label + ">";
    const auto start = pos + label.size() + 1;
    return line.substr(start, line.find("\r\n", start) - start);
  }

 private:
  RestoreOnExit restoreNeighbours_;  // before the members its entries capture
  world::CadDocumentsWorld& openWorld_;

 public:
  Variant configAnswer = Variant("");
  std::vector<std::string> configChoices;
  std::vector<std::string> updates;
  bool infosChanged = false;
  std::function<void()> whileUpdating;
};

// The world: the session's documents (world::CadDocumentsWorld) and SW_OpenDoc's calls.
class OpenDocTest : public ::testing::Test,
                    protected world::CadDocumentsWorld,
                    protected OpenDocCalls {
 protected:
  OpenDocTest() : OpenDocCalls(static_cast<world::CadDocumentsWorld&>(*this)) {}
};

}  // namespace nrvtest

/*
 * Prepares a small set of model files and runs one insertion at a time against them. The
 * constructor writes the files and installs the insertion, then puts in the doubles, which log
 * into one shared list as they are called. A test opens its target, fills an argument set, runs
 * the insertion and reads the outcome from the arguments, the model and that list. Two fields, set
 * before the run, steer what the doubles answer.
 */
#pragma once
// SW_InsertDoc and its helpers against SolidWorks' stand-in: a part with two configurations and
// two named views, a bolt, an assembly with two bolts and a drawing with one empty sheet. The
// document primitives run as installed; opening, new documents, the configuration choice and the
// component-name update are recording doubles.
#include <string>
#include <vector>

#include "docops/cad_documents_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/DocumentUserState.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswSession_state.h"
#include "support/doc_operation_args.h"
#include "support/named_args_double.h"
#include "support/open_doc_double.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

// The doubles capture this object, so they may be called only while it lives. The world is a base
// class and thus outlasts the members, which lets them use its application and workspace until the
// end.
class InsertDocTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using ModelDoc2 = platform::sldworks::ModelDoc2;

  // The endings matter: the document type for opening is worked out from the path.
  static constexpr const char* kPlate = "C:\\Work\\Plate.sldprt";
  static constexpr const char* kBolt = "C:\\Work\\Bolt.sldprt";
  static constexpr const char* kBox = "C:\\Work\\Box.sldasm";
  static constexpr const char* kDrawing = "C:\\Work\\Box.slddrw";

  InsertDocTest() {
    workspace_.MakeFolders("C:\\Work");
    // Comes before the doubles are assigned, so that theirs are the entries in force when a test
    // runs.
    nrvsw::InstallDocumentInsertion();
    nrvsw::detail::Session().RevisionNumber = "17.0.0";
    Write(kPlate, Part({"Default", "Thick"}, {"*Front", "Detail A"}));
    Write(kBolt, Part({"Default"}, {}));
    Write(kBox, Box());
    Write(kDrawing, Drawing(false));

    auto& slots = nrvsw::TheDocOperations();
    slots.SW_OpenDoc = nrvtest::OpenDocDouble([this](nrvtest::OpenArgs& a) {
      const std::string& name = a.FullFileName;
      // Logged before the opening is tried, with the options as passed, so a failed opening is
      // visible too.
      calls.push_back("OpenDoc " + name + "|" + a.Config + "|" + std::to_string(a.Options));
      // The earlier state must be read before OpenDoc6, which would make the document open in any
      // case. A part loaded only for an assembly counts as open but not as visible.
      const auto open = app->GetOpenDocumentByName(name);
      a.WasOpenBefore = open != nullptr;
      a.WasVisibleBefore = open && open->IsShown();
      int errors = 0, warnings = 0;
      const int type = static_cast<int>(platform::sldworks::model::DocTypeOfPath(name));
      // Only the low six bits of the options reach the application: 2 stays 2, and 66 would also
      // become 2.
      return ObjectRef(app->OpenDoc6(name, type, a.Options & 63, a.Config, errors, warnings));
    });
    slots.SW_NewDoc2 = NamedArgsDouble<NewDoc2Args>([this](NewDoc2Args& a) {
      const std::string& name = a.FullFileName;
      calls.push_back("NewDoc2 " + name);
      // The call is already logged here, so a test can tell a refused creation from one never
      // asked for.
      if (!newDocMade) return ObjectRef();
      Write(name, Part({"Default"}, {}));
      int errors = 0, warnings = 0;
      return ObjectRef(app->OpenDoc6(name, 1, 0, "", errors, warnings));
    });
    // Ignores what it is asked and returns the prepared answer: a text is the chosen
    // configuration, Null a cancelled choice.
    nrvsw::TheSessionFunctionSeams().SW_SelectConfiguration = [this](const Variant&, bool, bool,
                                                                     bool) {
      calls.push_back("SelectConfiguration");
      return configAnswer;
    };
    nrvsw::ThePropertyAndComponentSeams().SW_UpDateCompNames = [this](const ObjectRef& doc,
                                                                      const std::string&) {
      calls.push_back(
          "UpdateComponentNames " +
          platform::automation::CStr(platform::automation::CallMethod(doc, "GetTitle")));
      return true;
    };
  }

  void Write(const std::string& path, const Document& model) {
    workspace_.WriteFile(path, platform::sldworks::model::WriteDocument(model));
  }
  // Goes straight to the application and not through the opening double, so preparing a test
  // leaves no trace in the recorded calls.
  std::shared_ptr<ModelDoc2> OpenFile(const std::string& path) {
    int errors = 0, warnings = 0;
    const int type = static_cast<int>(platform::sldworks::model::DocTypeOfPath(path));
    return app->OpenDoc6(path, type, 0, "", errors, warnings);
  }

  // At least one configuration is required, since the first becomes the active one. The views may
  // be empty, which gives a model without named views.
  static Document Part(std::vector<std::string> configurations, std::vector<std::string> views) {
    Document model = Model(DocType::Part);
    for (const auto& name : configurations) {
      platform::sldworks::model::Configuration config;
      config.name = name;
      model.configurations.push_back(config);
    }
    model.activeConfiguration = configurations.front();
    model.modelViews = std::move(views);
    return model;
  }
  // Two bolts placed at (0.1, 0.2, 0.3) and (0.4, 0.5, 0.6).
  static Document Box() {
    Document model = Model(DocType::Assembly);
    platform::sldworks::model::Configuration config;
    config.name = "Default";
    for (int i = 1; i <= 2; ++i) {
      platform::sldworks::model::Component bolt;
      bolt.name = "Bolt-" + std::to_string(i);
      bolt.file = kBolt;
      // Slots 9 to 11 hold the position. The first bolt gets 0.1 + 0.3 * 0 = 0.1 and the second
      // 0.1 + 0.3 * 1 = 0.4; y and z follow in the same way.
      bolt.transform[9] = 0.1 + 0.3 * (i - 1);
      bolt.transform[10] = 0.2 + 0.3 * (i - 1);
      bolt.transform[11] = 0.3 + 0.3 * (i - 1);
      config.components.push_back(bolt);
    }
    // The configuration is copied into the model, so the bolts have to be in it before this step.
    model.configurations.push_back(config);
    model.activeConfiguration = "Default";
    return model;
  }
  static Document Drawing(bool firstAngle) {
    Document model = Model(DocType::Drawing);
    platform::sldworks::model::Sheet sheet;
    sheet.name = "Sheet1";
    sheet.firstAngle = firstAngle;
    model.sheets.push_back(sheet);
    model.activeSheet = "Sheet1";
    return model;
  }

  // One call's arguments, written back by the call.
  struct Args {
    std::string InsertDocFullName;
    std::string ConfigName;
    ObjectRef DocToInsert;
    ObjectRef TargetDoc;
    bool NamedView = false;
    bool SelectConfig = false;
    bool InsertNewDoc = false;
    bool UseAlwaysDefaultInsertionPoint = false;
  };
  // Passes the fields themselves, so a second run with the same set starts from what the first one
  // left in it.
  bool Insert(Args& a) {
    return nrvsw::SW_InsertDoc(a.InsertDocFullName, a.ConfigName, a.DocToInsert, a.TargetDoc,
                               a.NamedView, a.SelectConfig, a.InsertNewDoc,
                               a.UseAlwaysDefaultInsertionPoint);
  }
  static Args Into(const std::shared_ptr<ModelDoc2>& target, std::string name = "") {
    Args a;
    a.TargetDoc = target;
    a.InsertDocFullName = std::move(name);
    return a;
  }
  // The components of the active configuration as "name@x,y,z|configuration".
  static std::vector<std::string> Components(const ModelDoc2& assembly) {
    std::vector<std::string> out;
    const auto& model = assembly.Model();
    // The lookup result is used unchecked: the active configuration's name must exist in the
    // model.
    for (const auto& c :
         platform::sldworks::model::FindConfiguration(model, model.activeConfiguration)
             ->components) {
      // Writes a decimal comma, so Bolt-2 reads "Bolt-2@0,4,0,5,0,6|", with nothing after the bar
      // until a configuration is set on it.
      auto n = [](double v) { return platform::automation::CStr(Variant(v)); };
      out.push_back(c.name + "@" + n(c.transform[9]) + "," + n(c.transform[10]) + "," +
                    n(c.transform[11]) + "|" + c.configuration);
    }
    return out;
  }
  // Each pick adds to the selection, and the order of the picks is kept.
  static void PickComponent(ModelDoc2& assembly, const std::string& name) {
    platform::sldworks::Select(assembly, {platform::sldworks::sel_type::kComponents, {}, name});
  }

  Variant configAnswer = Variant("");
  bool newDocMade = true;
  // Grows through the whole test, so after several runs the last entry is the one to look at.
  std::vector<std::string> calls;
};

}  // namespace nrvtest

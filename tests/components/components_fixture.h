#pragma once
// The component procedures in the started add-in library against the SolidWorks stand-in, reached
// through the real session object (text n reads "Text_n", a scripted user). C:\Work holds Frame
// (Bracket-1, Bracket-2, SubFrame-1 with Bracket-1 and BracketDerived-1) and Machine, whose only
// component Frame-1 makes three levels. Closing a document through the session closes it in
// SolidWorks and is noted in `quit`. The CAD revision is 14 unless a test sets it.
#include <memory>
#include <string>
#include <vector>

#include "components/mdlswCompFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/Selection.h"
#include "session/DocOperationSeams.h"
#include "session/file_helpers_fixture.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswSession_state.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/restore_on_exit.h"
#include "support/open_doc_double.h"

namespace nrvtest {

// Part: the component fixture documents in C:\Work, opened as the type of their extension;
// closing a document through the session closes it in SolidWorks and is noted in `quit`. Needs
// the CAD session.
class FrameAndMachine {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using ModelDocPtr = std::shared_ptr<platform::sldworks::ModelDoc2>;
  using Lines = std::vector<std::string>;
  static constexpr const char* kFrame = "C:\\Work\\Frame.sldasm";
  static constexpr const char* kMachine = "C:\\Work\\Machine.sldasm";
  static constexpr const char* kBracket = "C:\\Work\\Bracket.sldprt";

  explicit FrameAndMachine(world::CadSessionWorld& world)
      : restoreDocOperations_(nrvsw::TheDocOperations()), componentsWorld_(world) {
    world.workspace_.MakeFolders("C:\\Work");
    for (const char* name :
         {"Frame.sldasm", "SubFrame.sldasm", "Bracket.sldprt", "BracketDerived.sldprt"})
      world.workspace_.WriteFile(std::string("C:\\Work\\") + name, ReadSldWorksFixture(name));
    WriteAssembly(kMachine, {{"Frame-1", kFrame}});
    nrvsw::TheDocOperations().SW_QuitDoc = [this](const std::string& name, const ObjectRef&) {
      quit.push_back(name);
      componentsWorld_.app->CloseDoc(name);
    };
    // Opened as the type of its extension.
    nrvsw::TheDocOperations().SW_OpenDoc = nrvtest::OpenDocDouble([this](nrvtest::OpenArgs& a) {
      componentsWorld_.opened.push_back(a.FullFileName);
      a.WasOpenBefore = a.WasVisibleBefore = false;
      int errors = 0, warnings = 0;
      return ObjectRef(componentsWorld_.app->OpenDoc6(a.FullFileName,
                                                      nrvsw::GetDocTypeByFileName(a.FullFileName),
                                                      a.Options, a.Config, errors, warnings));
    });
    SetRevision("14.0.0");
  }

  static void SetRevision(const std::string& revision) {
    nrvsw::detail::Session().RevisionNumber = revision;
  }

  struct Part {
    std::string name;
    std::string file;
    int suppression = platform::sldworks::model::suppression::kFullyResolved;
  };
  void WriteAssembly(const std::string& path, const std::vector<Part>& components) {
    namespace model = platform::sldworks::model;
    model::Document assembly;
    assembly.type = model::DocType::Assembly;
    model::Configuration config;
    config.name = "Default";
    for (const Part& p : components) {
      model::Component c;
      c.name = p.name;
      c.file = p.file;
      c.suppression = p.suppression;
      config.components.push_back(c);
    }
    assembly.configurations.push_back(config);
    assembly.activeConfiguration = "Default";
    componentsWorld_.workspace_.WriteFile(path, model::WriteDocument(assembly));
  }

  ModelDocPtr Open(const std::string& path, int type = 2) {
    int errors = 0, warnings = 0;
    return componentsWorld_.app->OpenDoc6(path, type, 0, "", errors, warnings);
  }
  bool IsOpen(const std::string& path) const {
    return componentsWorld_.app->GetOpenDocumentByName(path) != nullptr;
  }

  // The component of the open assembly by its full name (any level).
  static ObjectRef ComponentOf(const ModelDocPtr& assembly, const std::string& fullName) {
    return platform::sldworks::FindComponent(*assembly, fullName);
  }
  static std::string NameOf(const Variant& object) {
    return platform::automation::CStr(
        platform::automation::GetProperty(object.AsObject(), "Name2"));
  }
  static Lines SelectedNames(const ModelDocPtr& doc) {
    Lines names;
    for (const auto& item : doc->UserState().selection.items) names.push_back(item.component);
    return names;
  }
  // The texts of the boxes shown: the title, a blank line and the message.
  Lines Boxes() const {
    Lines boxes;
    for (const auto& box : componentsWorld_.user_.Shown()) boxes.push_back(box.text);
    return boxes;
  }

 private:
  RestoreOnExit restoreDocOperations_;  // before the members its entries capture
  world::CadSessionWorld& componentsWorld_;

 public:
  Lines quit;
};

// The world: the CAD session (world::CadSessionWorld) with the component fixture documents.
class ComponentsTest : public ::testing::Test,
                       protected world::CadSessionWorld,
                       protected FrameAndMachine {
 protected:
  ComponentsTest() : FrameAndMachine(static_cast<world::CadSessionWorld&>(*this)) {}
};

}  // namespace nrvtest

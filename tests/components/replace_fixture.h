#pragma once
// The replacement of components against the SolidWorks stand-in: the components fixture (Frame
// with Bracket-1 and Bracket-2 of Bracket.sldprt and SubFrame-1) with Norvane's connection double
// (extended version 560, main version 5) and doubles of the neighbours the replacement calls,
// each noted in `calls`: the configuration count and choice, closing and saving documents, the
// two renamings after records and the save of a copy into Norvane. Replacement files in C:\Work:
// Flange.sldprt (Default, Long, Long-Light derived from Long, Template), Plate.sldprt (only
// Default) and Frame.slddrw (a drawing).
#include <memory>
#include <string>
#include <vector>

#include "components/components_fixture.h"
#include "dialogs/mdlDialogs.h"
#include "docops/SingleDocumentSave.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/ComponentReplace.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/DocumentUserState.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/SessionFunctionSeams.h"
#include "support/named_args_double.h"
#include "support/property_and_component_args.h"
#include "support/restore_on_exit.h"
#include "support/single_save_double.h"

namespace nrvtest {

class ReplaceTest : public ComponentsTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams(),
                                  nrvsw::ThePropertyAndComponentSeams()};
  static constexpr const char* kFlange = "C:\\Work\\Flange.sldprt";
  static constexpr const char* kPlate = "C:\\Work\\Plate.sldprt";
  static constexpr const char* kDrawing = "C:\\Work\\Frame.slddrw";
  static constexpr const char* kCopy = "C:\\Work\\Bracket-Copy.sldprt";

  ReplaceTest() {
    restore_.Keep(nrvsw::TheDocOpsSeams());
    namespace model = platform::sldworks::model;
    workspace_.WriteFile(kFlange, ReadSldWorksFixture("Flange.sldprt"));
    workspace_.WriteFile(kDrawing, ReadSldWorksFixture("Frame.slddrw"));
    model::Document plate;
    plate.type = model::DocType::Part;
    model::Configuration only;
    only.name = "Default";
    plate.configurations.push_back(only);
    plate.activeConfiguration = "Default";
    workspace_.WriteFile(kPlate, model::WriteDocument(plate));
    workspace_.WriteFile(kCopy, ReadSldWorksFixture("Bracket.sldprt"));
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    InstallDoubles();
  }
  ~ReplaceTest() override { nrvsw::UnloadDialog("frmRebuildOptionsDialog"); }

  // Norvane knows the assembly (record A1, its configuration Default AC1) and renames after
  // records for it.
  void KnowAssembly() {
    AppConnectionDouble& n = Connection();
    n.knownDocuments[kFrame] = "A1";
    n.knownConfigs["A1|Default"] = "AC1";
    n.config["SLDASM|ConfigurationHandlingOptions"] = Variant("0");
    n.browserNameUpdateKeys.push_back("AC1");
  }
  // Norvane knows Bracket.sldprt (record B1) and its configuration Default (BC1).
  void KnowBracket() {
    AppConnectionDouble& n = Connection();
    n.knownDocuments[kBracket] = "B1";
    n.knownConfigs["B1|Default"] = "BC1";
    n.config["SLDPRT|ConfigurationHandlingOptions"] = Variant("0");
  }

  ModelDocPtr OpenFrameWith(const Lines& selected) {
    const ModelDocPtr frame = Open(kFrame);
    frame->UserState().selection.items.clear();
    for (const std::string& name : selected) {
      platform::sldworks::Select(*frame, platform::sldworks::SelectedItem{20, {}, name});
    }
    return frame;
  }
  // The model file and referenced configuration of a component of the open assembly.
  static std::string FileOf(const ModelDocPtr& assembly, const std::string& name) {
    return platform::sldworks::FindComponent(*assembly, name)->GetPathName();
  }
  static std::string ConfigOf(const ModelDocPtr& assembly, const std::string& name) {
    return platform::sldworks::FindComponent(*assembly, name)->ReferencedConfiguration();
  }
  static const Lines& ReplaceCalls(const ModelDocPtr& assembly) {
    return assembly->UserState().replaceCalls;
  }
  Lines CallsOf(const std::string& prefix) const {
    Lines found;
    for (const std::string& call : calls) {
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }

  Lines calls;
  // The user's configuration choice: a name, or Null for a cancel; the choice fails with error 5
  // while failConfigChoice is set.
  Variant configChoice = Variant("Long");
  bool failConfigChoice = false;
  std::string savedCopy = kCopy;

 private:
  void InstallDoubles() {
    using platform::automation::CStr;
    auto& n = nrvsw::TheSessionFunctionSeams();
    n.SW_GetActiveConfigurationName = [](const Variant& doc, bool&, std::string&) {
      return std::static_pointer_cast<platform::sldworks::ModelDoc2>(doc.AsObject())
          ->Model()
          .activeConfiguration;
    };
    n.SW_GetConfigurationCount = [this](const ObjectRef& doc, bool ignoreDerived, Variant& names,
                                        Variant&, Variant&, const Variant&) {
      calls.push_back(std::string("GetConfigurationCount ") + (ignoreDerived ? "True" : "False"));
      std::vector<Variant> found;
      for (const auto& c :
           std::static_pointer_cast<platform::sldworks::ModelDoc2>(doc)->Model().configurations) {
        if (!ignoreDerived || !c.derived) found.emplace_back(c.name);
      }
      const auto count = static_cast<std::int32_t>(found.size());
      names = Variant(platform::automation::SafeArray::Of(std::move(found)));
      return count;
    };
    n.SW_SelectConfiguration = [this](const Variant& doc, bool, bool, bool) {
      calls.push_back("SelectConfiguration " +
                      CStr(platform::automation::CallMethod(doc.AsObject(), "GetPathName")));
      if (failConfigChoice) platform::automation::Raise(5);
      return configChoice;
    };
    auto& d = nrvsw::TheDocOperations();
    d.SW_CloseDoc = [this](const std::string& name, const ObjectRef&) {
      calls.push_back("CloseDoc " + name);
      app->CloseDoc(name);
    };
    d.SW_SaveDoc = [this](const ObjectRef& doc, std::int32_t options, std::int32_t&,
                          std::int32_t&) {
      calls.push_back("SaveDoc " + CStr(platform::automation::CallMethod(doc, "GetPathName")) +
                      " " + std::to_string(options));
      return true;
    };
    auto& s = nrvsw::ThePropertyAndComponentSeams();
    s.SW_UpDateSingleCompName = nrvtest::NamedArgsDouble<nrvtest::SingleCompNameArgs>(
        [this](nrvtest::SingleCompNameArgs& a) {
          calls.push_back("UpDateSingleCompName " + NameOf(Variant(a.Component)) + " " +
                          std::to_string(a.DocType) + " [" + a.NewCompName + "] " + a.FullFileName +
                          " [" + a.RefdConfig + "] [" + a.ORXKEY + "] " +
                          (a.IsNrvConfig.IsMissing() ? "-" : "?") +
                          (a.IsLibraryPart.IsMissing() ? "-" : "?") + " " +
                          CStr(platform::automation::CallMethod(a.TopLevelAssy, "GetPathName")) +
                          " " + a.TopLevelAssyRefdConfig);
          return true;
        });
    s.SW_UpDateCompNames = [this](const ObjectRef& doc, const std::string& file) {
      calls.push_back("UpDateCompNames " +
                      CStr(platform::automation::CallMethod(doc, "GetPathName")) + " " + file);
      return true;
    };
    nrvsw::TheDocOpsSeams().SaveAsSingleDocument = SingleSaveDouble([this](SingleSaveArgs& a) {
      calls.push_back("SaveAsSingleDocument " +
                      (a.Document
                           ? CStr(platform::automation::CallMethod(a.Document, "GetPathName"))
                           : std::string("Nothing")) +
                      " " + CStr(a.FileNameParts.AsArray().At(0)) + " " + a.CompName + " [" +
                      a.OpenConfig + "] " + (a.DocWasOpen ? "open" : "closed") +
                      (a.SaveAsCopy ? " copy" : "") + (a.ReturnSavedDocument ? " return" : "") +
                      (a.NewVersion ? " version" : "") + " [" + a.ReferencingDocName + "]");
      if (savedCopy.empty()) return std::string();
      a.SavedDocument = Open(savedCopy, 1);
      a.SavedDocWasOpen = false;
      return savedCopy;
    });
  }
};

}  // namespace nrvtest

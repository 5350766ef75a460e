#pragma once
// The traversal against SolidWorks' stand-in: Machine (Frame-1) and Frame (Bracket-1 in Default,
// Bracket-2 in Long, SubFrame-1 with Bracket-1 in Long and BracketDerived-1) of the components
// fixture, under Norvane main version 5. Norvane knows every document and configuration unless a
// test forgets one; the component renaming, the structure-element test and the structure export
// are recording doubles.
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "components/components_fixture.h"
#include "platform/automation/Convert.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/SessionFunctionSeams.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_seams.h"
#include "support/named_args_double.h"
#include "support/property_and_component_args.h"

namespace nrvtest {

// The world: the CAD session (world::CadSessionWorld) with the component fixture documents, and
// the doubles above.
class TraversalTest : public ::testing::Test,
                      protected world::CadSessionWorld,
                      protected FrameAndMachine {
 protected:
  static constexpr const char* kSubFrame = "C:\\Work\\SubFrame.sldasm";
  static constexpr const char* kDerived = "C:\\Work\\BracketDerived.sldprt";

  TraversalTest() : FrameAndMachine(static_cast<world::CadSessionWorld&>(*this)) {
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    Know(kMachine, "KM", {"Default"});
    Know(kFrame, "KF", {"Default", "Light"});
    Know(kSubFrame, "KS", {"Default"});
    Know(kBracket, "KB", {"Default", "Long"});
    Know(kDerived, "KD", {"Default"});
    nrvsw::TheAppSeams().QueryEnum = [](const std::string&, const std::string&, Variant&,
                                        std::int32_t) { return false; };
    nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName =
        nrvtest::NamedArgsDouble<nrvtest::SingleCompNameArgs>(
            [this](nrvtest::SingleCompNameArgs& a) {
              renamed.push_back(NameOf(Variant(a.Component)) + "|" + a.FullFileName + "|" +
                                a.RefdConfig + "|" + a.ORXKEY);
              return true;
            });
    nrvsw::TheSessionFunctionSeams().SW_IsStructureElement = [](const ObjectRef&, std::int32_t,
                                                                std::int32_t) { return true; };
    nrvsw::TheTraversalSeams().SW_ExportSingleStructure = [this](Variant& list) {
      exported.push_back(Rows(list));
      return true;
    };
  }

  // Norvane's record of the file and a record per configuration ("<key>-<config>").
  void Know(const std::string& file, const std::string& key,
            const std::vector<std::string>& configs) {
    Connection().knownDocuments[file] = key;
    for (const auto& config : configs)
      Connection().knownConfigs[key + "|" + config] = key + "-" + config;
  }

  // A structure list as one text per row, elements joined by "|".
  static std::vector<std::string> Rows(const Variant& list) {
    std::vector<std::string> rows;
    const auto& array = list.AsArray();
    for (std::int32_t r = array.LBound(); r <= array.UBound(); ++r) {
      std::string text;
      const auto& row = array.At(r).AsArray();
      for (std::int32_t e = row.LBound(); e <= row.UBound(); ++e)
        text += (e ? "|" : "") + platform::automation::CStr(row.At(e));
      rows.push_back(text);
    }
    return rows;
  }

  // Walks the open assembly from the start for a purpose.
  bool Walk(std::int32_t purpose, ObjectRef document, std::string file = "",
            std::string config = "", std::int32_t loadMode = 0) {
    walk.TraversePurpose = purpose;
    walk.ComponentLoadMode = loadMode;
    walk.TopDocName = file;
    Variant key = Variant::Missing();
    bool libraryPart = false;
    ObjectRef configuration;
    lastFile = file;
    lastConfig = config;
    return nrvsw::TraverseAssembly(document, lastFile, key, Variant::Missing(), libraryPart,
                                   configuration, lastConfig, step, walk);
  }

  // Before the members its entries capture.
  RestoreOnExit restore_{nrvsw::TheTraversalSeams(),
                         nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName,
                         nrvsw::TheSessionFunctionSeams().SW_IsStructureElement};
  nrvsw::TraverseWalk walk;
  nrvsw::TraverseLevel step;
  std::string lastFile;
  std::string lastConfig;
  std::vector<std::string> renamed;
  std::vector<std::vector<std::string>> exported;
};

}  // namespace nrvtest

/*
 * Lets a test run a structure walk on files it has just written and read back what was imported. A
 * test writes its assemblies or drawings, registers the keys Norvane should know, starts a walk
 * and compares the imported rows as text. The files have to be written before the walk, which
 * opens its document by name. The constructor swaps entries in shared function tables so that
 * exports run through the real function and lookups in one list use the run-time list.
 */
#pragma once
// Files in C:\Work for the structure walk through the Document Manager, and a Norvane that knows
// each file by key and each configuration as "<key>-<config>". The structures reach the real
// hand-over, whose import the connection double records.
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "docmgrfuncs/docmgrfuncs_fixture.h"
#include "docmgrfuncs/mdlswDocMgrDocStructure.h"
#include "docmgrfuncs/mdlswDocMgrTraversals.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgr/SwDMComponent.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/mdlswDocStructure_export.h"
#include "structure/mdlswTraversals_seams.h"
#include "support/restore_on_exit.h"

namespace dmtest {

namespace md = platform::sldworks::model;

class DocStructureWalkTest : public DocMgrFuncsTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheTraversalSeams()};
  using Rows = std::vector<std::string>;

  DocStructureWalkTest() {
    nrvsw::TheTraversalSeams().SW_ExportSingleStructure = [](Variant& list) {
      return nrvsw::SW_ExportSingleStructure(list);
    };
    // The structures handed over live in the session's own run-time list.
    nrvsw::ClearEnum(kStructures, 0);
    // The capture copies the present entry before the assignment replaces it, so queries for other
    // lists still reach the earlier handler. Reading the entry inside the lambda instead would
    // make it call itself without end.
    nrvsw::TheAppSeams().QueryEnum = [other = nrvsw::TheAppSeams().QueryEnum](
                                         const std::string& list, const std::string& key,
                                         Variant& entry, std::int32_t index) {
      if (list == kStructures)
        return nrvsw::QueryEnum(list, key, Variant::Missing(), entry, nrvsw::enum_query::kByKey, 5,
                                -1, index);
      return other(list, key, entry, index);
    };
  }
  // The list is emptied before and after each test, so structures handed over in one test are not
  // found as known in the next.
  ~DocStructureWalkTest() override { nrvsw::ClearEnum(kStructures, 0); }

  static constexpr const char* kStructures = "KnownDocStructures";

  static std::string Path(const std::string& file) { return "C:\\Work\\" + file; }

  // Know("A.sldprt", "K1", {"Default"}) stores K1 under the full path and "K1-Default" under
  // "K1|Default". The configuration entries depend on the key, not on the file.
  void Know(const std::string& file, const std::string& key,
            const std::vector<std::string>& configs) {
    connection_->knownDocuments[Path(file)] = key;
    for (const auto& config : configs)
      connection_->knownConfigs[key + "|" + config] = key + "-" + config;
  }

  static md::Component Comp(const std::string& name, const std::string& file,
                            const std::string& config, bool suppressed = false,
                            bool hidden = false) {
    md::Component c;
    c.name = name;
    c.file = Path(file);
    c.configuration = config;
    // Suppression is set only on request and otherwise keeps the component's default, while hidden
    // is stored inverted as visible.
    if (suppressed) c.suppression = md::suppression::kSuppressed;
    c.visible = !hidden;
    return c;
  }

  // An assembly: per configuration its components.
  void WriteAssembly(
      const std::string& file,
      const std::vector<std::pair<std::string, std::vector<md::Component>>>& configs) {
    md::Document doc;
    doc.type = md::DocType::Assembly;
    for (const auto& [name, components] : configs) {
      md::Configuration configuration;
      configuration.name = name;
      configuration.components = components;
      doc.configurations.push_back(configuration);
    }
    // The first configuration passed becomes the active one. The list must not be empty, since
    // front() on an empty vector is undefined.
    doc.activeConfiguration = configs.front().first;
    workspace_.WriteFile(Path(file), md::WriteDocument(doc));
  }

  // A drawing: views (name, model file in C:\Work or a full path, configuration) on sheets.
  void WriteDrawing(const std::string& file,
                    const std::vector<std::vector<std::vector<std::string>>>& sheets) {
    md::Document doc;
    doc.type = md::DocType::Drawing;
    int n = 0;
    for (const auto& views : sheets) {
      md::Sheet sheet;
      sheet.name = "Sheet" + std::to_string(++n);
      for (const auto& v : views) {
        // Each view needs all three strings, as the indexes are not checked.
        md::View view;
        view.name = v[0];
        // An empty model stays empty and a name with a backslash is kept as a full path. Anything
        // else is placed in C:\Work, so "Frame.sldasm" becomes "C:\Work\Frame.sldasm".
        view.model = v[1].empty() || v[1].find('\\') != std::string::npos ? v[1] : Path(v[1]);
        view.configuration = v[2];
        sheet.views.push_back(view);
      }
      doc.sheets.push_back(sheet);
    }
    workspace_.WriteFile(Path(file), md::WriteDocument(doc));
  }

  // The structures Norvane imported, each as rows joined by "|", rows joined by " / ".
  std::vector<std::string> Imported() const {
    std::vector<std::string> out;
    for (const Variant& list : connection_->importedStructures) {
      std::string text;
      const auto& rows = list.AsArray();
      for (std::int32_t r = rows.LBound(); r <= rows.UBound(); ++r) {
        const auto& row = rows.At(r).AsArray();
        // The separators rely on rows and elements counting from 0, where the first of each gets
        // none. Two rows of two elements read "a|b / c|d".
        if (r) text += " / ";
        for (std::int32_t e = row.LBound(); e <= row.UBound(); ++e)
          text += (e ? "|" : "") + platform::automation::CStr(row.At(e));
      }
      out.push_back(text);
    }
    return out;
  }

  // Looks up the configuration object itself and passes it along with its name. The file name, key
  // and library flag are locals that end with the call, so a test judges by the result and by
  // Imported().
  bool WalkAssembly(const std::string& file, const std::string& config, bool traverseDown = true) {
    nrvsw::DmDocumentRef doc = Document(file);
    std::string fullFileName;
    Variant key = Variant::Missing();
    bool libraryPart = false;
    const auto configuration = doc->ConfigurationManager()->GetConfigurationByName(config);
    return nrvsw::SW_DocMgr_TraverseAssembly(doc, fullFileName, key, libraryPart, configuration,
                                             config, 1, traverseDown, 2147483647, false);
  }

  bool WalkDocument(const std::string& file, const std::string& config, bool traverseDown = true) {
    nrvsw::DmDocumentRef doc = Document(file);
    // This entry point gets the document's own path as a list of one element, and only the name of
    // the configuration, not its object.
    Variant parts(platform::automation::SafeArray::Of({Variant(Path(file))}));
    Variant key = Variant::Missing();
    bool libraryPart = false;
    return nrvsw::SW_DocMgr_TraverseDocument(doc, parts, key, Variant::Missing(), libraryPart,
                                             config, 1, traverseDown, 2147483647, false);
  }
};

}  // namespace dmtest

#pragma once
// The part-dependency and drawing routines against the SolidWorks stand-in, with the component
// fixture's world (C:\Work: Bracket, BracketDerived, Frame, ...) and a Norvane that answers each
// file's FILE_ORIG_NAME from a map. C:\Asm\Frame.sldasm holds Bolt-1 (model "Bolt M8") and
// Washer-1; derived parts and drawings are written by the tests. The session's slots of these
// routines are filled for the test and restored after it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/components_fixture.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/DocumentCodec.h"
#include "session/SessionFunctionSeams.h"
#include "structure/mdlswDocStructure_children.h"
#include "support/connection_double.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

// Norvane's record field FILE_ORIG_NAME by file; every question is noted.
class OrigNameNorvane : public ConnectionDouble {
 public:
  OrigNameNorvane() : ConnectionDouble(std::make_shared<std::vector<std::string>>()) {}

  std::map<std::string, std::string> origNames;  // by full file name
  std::vector<std::string>
      asked;  // "expression|char|context|inContext|file|key|folder|where|ctxFolder"

  std::string Prep(const std::string& Expression, const std::string& RequestChar,
                   std::int32_t Context, bool IsInContext, const std::string& ContextFile,
                   const std::string& ContextORXKEY, std::int32_t FolderContext,
                   const std::string& WhereClause, const std::string& ContextFolder) override {
    asked.push_back(Expression + "|" + RequestChar + "|" + std::to_string(Context) + "|" +
                    (IsInContext ? "1" : "0") + "|" + ContextFile + "|" + ContextORXKEY + "|" +
                    std::to_string(FolderContext) + "|" + WhereClause + "|" + ContextFolder);
    const auto it = origNames.find(ContextFile);
    return it == origNames.end() ? std::string() : it->second;
  }
};

class DocStructureTest : public ComponentsTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  using Feature = platform::sldworks::model::Feature;
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;
  static constexpr const char* kAsmFrame = "C:\\Asm\\Frame.sldasm";
  static constexpr const char* kBolt = "C:\\Asm\\Bolt M8.sldprt";

  DocStructureTest() {
    nrvsw::gNRV4CAD3D = norvane;
    nrvsw::InstallDocStructureChildren();
    workspace_.MakeFolders("C:\\Asm");
    WriteAssembly(kAsmFrame, {{"Bolt-1", kBolt}, {"Washer-1", "C:\\Asm\\Washer.sldprt"}});
  }
  ~DocStructureTest() override { nrvsw::gNRV4CAD3D.reset(); }

  static Feature Stock(const std::string& name, const std::string& parent, int status = 1,
                       const std::string& type = "Stock") {
    Feature f;
    f.name = name;
    f.typeName = type;
    f.parentFile = parent;
    f.referenceStatus = status;
    return f;
  }
  static Feature Plain(const std::string& name, std::vector<Feature> subFeatures = {}) {
    Feature f;
    f.name = name;
    f.typeName = "Extrusion";
    f.subFeatures = std::move(subFeatures);
    return f;
  }

  // Writes the part and opens it.
  ModelDocPtr DerivedPart(const std::vector<Feature>& features,
                          const std::string& path = "C:\\Work\\Derived.sldprt") {
    namespace model = platform::sldworks::model;
    model::Document part;
    part.type = model::DocType::Part;
    part.features = features;
    workspace_.WriteFile(path, model::WriteDocument(part));
    return Open(path, 1);
  }

  // The names of the part's features and sub-features in walk order.
  static std::vector<std::string> NamesOfFeatures(const ModelDocPtr& part) {
    std::vector<std::string> names;
    for (const Feature& f : part->Model().features) {
      names.push_back(f.name);
      for (const Feature& sub : f.subFeatures) names.push_back(sub.name);
    }
    return names;
  }

  // Rows of texts; a single "<Empty>" row for Empty.
  static Rows RowsOf(const Variant& rows) {
    if (rows.IsEmpty()) return {{"<Empty>"}};
    Rows out;
    for (const Variant& row : rows.AsArray().Elements()) {
      Row texts;
      for (const Variant& value : row.AsArray().Elements())
        texts.push_back(platform::automation::CStr(value));
      out.push_back(texts);
    }
    return out;
  }
  static Variant List(std::vector<Variant> values) {
    return Variant(platform::automation::SafeArray::Of(std::move(values)));
  }
  // FeatureInfos for the names.
  static Variant FeatureInfos(const std::vector<std::string>& names) {
    std::vector<Variant> rows;
    for (const std::string& name : names) rows.push_back(List({Variant(name)}));
    return List(rows);
  }
  static Variant Texts(const std::vector<std::string>& texts) {
    std::vector<Variant> values(texts.begin(), texts.end());
    return List(values);
  }

  std::shared_ptr<OrigNameNorvane> norvane = std::make_shared<OrigNameNorvane>();
};

}  // namespace nrvtest

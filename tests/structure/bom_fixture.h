#pragma once
// The BOM readers and the transfer of the selected BOMs against SolidWorks' stand-in, through the
// real session object. C:\Work holds the assembly Frame (PART_NO "4711-100" in its configuration
// Default), the part Plate and the drawing Frame.slddrw (PARTNO "4711-000"), open as the user has
// them. The drawing's Sheet1 (0.42 x 0.297 m, current) shows Frame in "Drawing View1" with the
// BOM table annotation "Stueckliste1"; Sheet2 shows Frame in "Drawing View2" with the older BOM
// table that embeds a worksheet; "Drawing View3" on Sheet1 shows the part Plate. Norvane's BOM
// import is a recording double.
#include <memory>
#include <string>
#include <vector>

#include "docops/cad_documents_fixture.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/BomTables.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ObjectInsertion.h"
#include "platform/sldworks/Selection.h"
#include "platform/sldworks/Sheet.h"
#include "session/mdlswSession_state.h"
#include "structure/mdlswBOM.h"

namespace nrvtest {

class BomTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Table = platform::sldworks::model::Table;
  using TableKind = platform::sldworks::model::TableKind;
  using Cells = std::vector<std::vector<std::string>>;
  static constexpr const char* kFrame = "C:\\Work\\Frame.sldasm";
  static constexpr const char* kPlate = "C:\\Work\\Plate.sldprt";
  static constexpr const char* kDrawing = "C:\\Work\\Frame.slddrw";
  static constexpr const char* kObjectFile = "C:\\Work\\Frame.xls";

  // One call of Norvane's BOM import.
  struct Import {
    Variant bom;
    std::string drawing, drawingPartNo, assembly, assemblyPartNo;
  };

  BomTest() {
    workspace_.MakeFolders("C:\\Work");
    nrvsw::detail::Session().RevisionNumber = "14.0.0";
    nrvsw::TheNrvRecordFuncs().NrvImportBOM =
        [this](const Variant& bom, const std::string& drawing, const std::string& drawingPartNo,
               const std::string& assembly, const std::string& assemblyPartNo) {
          imports.push_back({bom, drawing, drawingPartNo, assembly, assemblyPartNo});
          return importAnswer;
        };
    frame = Open(kFrame, Assembly());
    Document drawingModel = Model(DocType::Drawing);
    drawingModel.customProperties.push_back({"PARTNO", 30, "4711-000", "4711-000", ""});
    drawingModel.sheets = {
        SheetWith("Sheet1", ViewOf("Drawing View1", kFrame, {AnnotationTable()})),
        SheetWith("Sheet2", ViewOf("Drawing View2", kFrame, {WorksheetTable()}))};
    drawingModel.sheets[0].views.push_back(ViewOf("Drawing View3", kPlate, {}));
    drawingModel.activeSheet = "Sheet1";
    drawingModel_ = drawingModel;
    drawing = Open(kDrawing, drawingModel);
    workspace_.WriteFile(kObjectFile, "worksheet");
    Open(kPlate, Model(DocType::Part));
  }

  static Document Assembly() {
    Document model = Model(DocType::Assembly);
    platform::sldworks::model::Configuration config;
    config.name = "Default";
    config.customProperties.push_back({"PART_NO", 30, "4711-100", "4711-100", ""});
    model.configurations.push_back(config);
    model.activeConfiguration = "Default";
    return model;
  }
  static Table AnnotationTable(std::string name = "Stueckliste1",
                               Cells cells = {{"POS", "TEIL", "MENGE"},
                                              {"1", "Bracket", "2"},
                                              {"2", "Plate", ""}}) {
    Table t;
    t.kind = TableKind::BomTableAnnotation;
    t.name = std::move(name);
    t.cells = std::move(cells);
    t.box = {0.10, 0.05, 0.0, 0.30, 0.08, 0.0};
    return t;
  }
  static Table WorksheetTable(Cells cells = {{"Pos", "Teil"}, {"1", "Bracket"}, {"2", "Shaft"}}) {
    Table t;
    t.kind = TableKind::BomTable;
    t.name = "Stueckliste2";
    t.cells = std::move(cells);
    t.box = {0.02, 0.10, 0.0, 0.12, 0.14, 0.0};
    return t;
  }
  static platform::sldworks::model::View ViewOf(std::string name, std::string model,
                                                std::vector<Table> tables) {
    platform::sldworks::model::View v;
    v.name = std::move(name);
    v.model = std::move(model);
    v.configuration = "Default";
    v.tables = std::move(tables);
    return v;
  }
  static platform::sldworks::model::Sheet SheetWith(std::string name,
                                                    platform::sldworks::model::View view) {
    platform::sldworks::model::Sheet s;
    s.name = std::move(name);
    s.width = 0.42;
    s.height = 0.297;
    s.views.push_back(std::move(view));
    return s;
  }
  // Writes and opens the drawing anew with this model (the one of the fixture closed first).
  void ReopenDrawing(const Document& model) {
    drawing.reset();
    app->CloseDoc(kDrawing);
    drawing = Open(kDrawing, model);
  }

  // The stand-in's objects of the drawing's tables, by sheet, view and place among the view's
  // tables.
  ObjectRef AnnotationAt(std::size_t sheet, std::size_t view = 0, std::size_t table = 0) const {
    return platform::sldworks::TableAnnotationAt({drawing, sheet, view, table});
  }
  std::shared_ptr<platform::sldworks::BomTable> WorksheetAt(std::size_t sheet,
                                                            std::size_t view = 0) const {
    return platform::sldworks::BomTableAt({drawing, sheet, view, 0});
  }
  ObjectRef ViewObject(std::size_t sheet, std::size_t view = 0) const {
    return std::make_shared<platform::sldworks::View>(drawing, sheet, static_cast<int>(view));
  }
  ObjectRef SheetObject(std::size_t sheet) const {
    return std::make_shared<platform::sldworks::Sheet>(drawing, sheet);
  }

  // Picks an object on the sheet (with a point: the selection reports its view) or in the tree.
  void Pick(int type, const ObjectRef& object, bool onSheet = true) {
    platform::sldworks::SelectedItem item;
    item.type = type;
    if (onSheet) item.point = {0.1, 0.1, 0};
    item.object = object;
    platform::sldworks::Select(*drawing, item);
  }

  // The texts of a BOM matrix, rows joined by "|" and cells by ",".
  static std::string MatrixText(const Variant& bom) {
    if (!bom.IsArray()) return "<" + platform::automation::TypeName(bom) + ">";
    const auto& a = bom.AsArray();
    std::string text;
    for (std::int32_t r = a.LBound(1); r <= a.UBound(1); ++r) {
      if (r > a.LBound(1)) text += "|";
      for (std::int32_t c = a.LBound(2); c <= a.UBound(2); ++c)
        text += (c > a.LBound(2) ? "," : "") + platform::automation::CStr(a.At(r, c));
    }
    return text;
  }
  // Where the objects inserted into the drawing went: "file@x,y,z/style" (numbers as the
  // runtime writes them).
  std::vector<std::string> Inserted() const {
    std::vector<std::string> out;
    auto n = [](double v) { return platform::automation::CStr(Variant(v)); };
    for (const auto& o : platform::sldworks::InsertedObjects(*drawing))
      out.push_back(o.file + "@" + n(o.x) + ";" + n(o.y) + ";" + n(o.z) + "/" +
                    std::to_string(o.style));
    return out;
  }
  std::vector<std::string> ExitsOf(const std::string& moduleProc) const {
    return Logged(moduleProc + "[done <--]");
  }

  std::shared_ptr<platform::sldworks::ModelDoc2> frame;
  std::shared_ptr<platform::sldworks::ModelDoc2> drawing;
  Document drawingModel_;
  std::vector<Import> imports;
  bool importAnswer = true;
};

}  // namespace nrvtest

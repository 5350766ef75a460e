#pragma once
// The bills of materials on a drawing as SolidWorks hands them out: table annotations of a view
// (with their annotation and, for a BOM, the BOM feature that owns them) and the older BOM table
// whose cells live in an embedded worksheet. The tables are those a view keeps in the file; table
// annotations of the same name belong to one BOM feature (a split table). The same table is the
// same object for as long as anyone holds it, as the automation interface hands it out.
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Members.h"
#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;
class View;
class SelectionManager;

// Selection types (swSelectType_e) of the bills of materials.
namespace sel_type {
inline constexpr int kBomTables = 54;  // the older BOM table
inline constexpr int kBomFeatures = 97;
inline constexpr int kTableAnnotations = 98;
}  // namespace sel_type

namespace iid {
inline constexpr automation::Guid kTableAnnotation =
    automation::Guid::Literal("{1B5E4C31-7F2A-4E58-9C1D-3A6B8E0F2D47}");
inline constexpr automation::Guid kBomTableAnnotation =
    automation::Guid::Literal("{6C2D9A84-1E3B-4F70-8B5A-D49E7C13F608}");
inline constexpr automation::Guid kBomFeature =
    automation::Guid::Literal("{A7F31D52-94C6-4B0E-B2E8-5C07D16A39F4}");
inline constexpr automation::Guid kBomTable =
    automation::Guid::Literal("{3E8B0C76-D5A1-42F9-A6C3-17F94E2B58D0}");
}  // namespace iid

// Table annotation types (swTableAnnotationType_e) of a bill of materials.
inline constexpr int kBomTableAnnotationType = 2;

// Where a table stands: its drawing, sheet and view indexes and its place among the view's tables.
// The drawing is held weakly: a selection that holds a table belongs to the drawing itself.
struct TablePlace {
  std::weak_ptr<ModelDoc2> drawing;
  std::size_t sheet = 0;
  std::size_t view = 0;
  std::size_t table = 0;
};

class TableAnnotation : public SwObject {
 public:
  explicit TableAnnotation(TablePlace place) : place_(std::move(place)) {}

  int RowCount() const;
  int ColumnCount() const;
  std::string GetColumnTitle(int column) const;  // row 0 of the table
  std::string Text(int row, int column) const;   // error 9 outside the table
  int Type() const;                              // 2 for a BOM; 0 for other tables
  // The BOM feature of a BOM table annotation; null for other tables.
  automation::ObjectRef BomFeature() const;
  // Its annotation, which answers the table's box (GetExtent).
  automation::ObjectRef GetAnnotation() const;
  const TablePlace& Place() const { return place_; }

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  const model::Table& Data() const;
  TablePlace place_;
};

class BomFeature : public SwObject {
 public:
  BomFeature(std::shared_ptr<ModelDoc2> drawing, std::string name)
      : drawing_(std::move(drawing)), name_(std::move(name)) {}
  std::string Name() const;
  int GetTableAnnotationCount() const;
  automation::Variant GetTableAnnotations() const;  // Empty without tables

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  std::vector<automation::ObjectRef> Tables() const;
  std::weak_ptr<ModelDoc2> drawing_;
  std::string name_;
};

// The older BOM table. Its cells are read only while it is attached to its worksheet.
class BomTable : public SwObject {
 public:
  explicit BomTable(TablePlace place) : place_(std::move(place)) {}

  // True and attached unless a test set another answer (False or Null: not attached).
  automation::Variant Attach3();
  bool Detach();
  int GetRowCount() const;                              // the highest row index
  int GetColumnCount() const;                           // the highest column index
  std::string GetEntryText(int row, int column) const;  // error 9 outside, error 5 detached
  automation::Variant GetExtent() const;                // six numbers: two corner points
  const TablePlace& Place() const { return place_; }

  // What Attach3 answers; and the calls it had, for tests.
  automation::Variant attachAnswer{true};
  bool attached = false;
  int attaches = 0;
  int detaches = 0;

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  const model::Table& Data() const;
  TablePlace place_;
};

// The objects of a drawing's tables (null when the place holds no such table).
std::shared_ptr<TableAnnotation> TableAnnotationAt(const TablePlace& place);
std::shared_ptr<BomTable> BomTableAt(const TablePlace& place);
std::shared_ptr<BomFeature> BomFeatureNamed(const std::shared_ptr<ModelDoc2>& drawing,
                                            const std::string& name);

// The members of a drawing view that list its tables: GetTableAnnotationCount,
// GetTableAnnotations and GetBomTable (the older table; Nothing without one).
automation::Variant TableAnnotationsOfView(const std::shared_ptr<ModelDoc2>& drawing,
                                           std::size_t sheet, int view);
automation::ObjectRef BomTableOfView(const std::shared_ptr<ModelDoc2>& drawing, std::size_t sheet,
                                     int view);
// The drawing view that holds a table object of this file (a BOM feature: its first table); null
// for other objects.
automation::ObjectRef ViewOfTable(const automation::ObjectRef& table);

// For the member tables (BomTables_members.cpp): a drawing view lists its tables; the selection
// manager reports the drawing view of a table picked on the sheet (GetSelectedObjectsDrawingView2,
// and GetSelectedObjectsDrawingView without a mark), none for one picked in the tree.
void AddViewTableMembers(automation::MemberList<View>& m);
void AddSelectedDrawingViewMembers(automation::MemberList<SelectionManager>& m);

}  // namespace platform::sldworks

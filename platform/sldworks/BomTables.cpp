/*
 * Serves the tables of a drawing as automation objects that hold no cells of their own. A table
 * object keeps a place (drawing, sheet, view and table index) and looks it up in the drawing's
 * model when a call needs data, so it shows the model as it is now; when the place has gone, the
 * call ends in Gone(). A BOM feature keeps a name instead and gathers its tables by a walk through
 * the sheets and views. Tables and features are handed out through static maps of weak pointers,
 * which is how the same table stays the same object while someone holds it.
 */
#include "platform/sldworks/BomTables.h"

#include <map>
#include <tuple>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/Sheet.h"

namespace platform::sldworks {

using automation::Args;
using automation::CLng;
using automation::ObjectRef;
using automation::Variant;
namespace md = model;

namespace {

// Visual Basic's run-time error numbers: 9 for a cell outside the table, 5 for reading cells while
// detached.
constexpr std::int32_t kSubscriptOutOfRange = 9;
constexpr std::int32_t kInvalidCall = 5;

// The objects handed out, by what they stand for: one object per table while anyone holds it.
using TableKey = std::tuple<const ModelDoc2*, std::size_t, std::size_t, std::size_t, md::TableKind>;
// The drawing's address serves only to compare keys and is not followed. An entry stays when its
// object dies; its weak pointer then locks to null and HandOut fills the slot again.
std::map<TableKey, std::weak_ptr<SwObject>>& HandedOutTables() {
  static std::map<TableKey, std::weak_ptr<SwObject>> objects;
  return objects;
}
std::map<std::pair<const ModelDoc2*, std::string>, std::weak_ptr<BomFeature>>& HandedOutFeatures() {
  static std::map<std::pair<const ModelDoc2*, std::string>, std::weak_ptr<BomFeature>> objects;
  return objects;
}

// Gives null when the drawing is gone or an index is past its end; each index is tested before the
// next vector is read. The result points into the drawing's own vectors and the lock ends on
// return, so use it within the call and do not store it.
const md::Table* TableAt(const TablePlace& p) {
  const auto drawing = p.drawing.lock();
  if (!drawing) return nullptr;
  const auto& sheets = drawing->Model().sheets;
  if (p.sheet >= sheets.size() || p.view >= sheets[p.sheet].views.size()) return nullptr;
  const auto& tables = sheets[p.sheet].views[p.view].tables;
  return p.table < tables.size() ? &tables[p.table] : nullptr;
}

template <typename T>
std::shared_ptr<T> HandOut(const TablePlace& place, md::TableKind kind) {
  const md::Table* table = TableAt(place);
  if (!table || table->kind != kind) return nullptr;
  // The kind is part of the key and goes with one class, so a slot holds just the T asked for
  // here. The static cast below depends on that: a new table class needs a kind of its own.
  auto& slot =
      HandedOutTables()[{place.drawing.lock().get(), place.sheet, place.view, place.table, kind}];
  if (auto object = std::static_pointer_cast<T>(slot.lock())) return object;
  auto object = std::make_shared<T>(place);
  slot = object;
  return object;
}

int Rows(const md::Table& t) { return static_cast<int>(t.cells.size()); }
// Rows may differ in length, so the widest one counts: rows of 3, 5 and 4 cells give 5. A table
// without rows gives 0.
int Columns(const md::Table& t) {
  std::size_t columns = 0;
  for (const auto& row : t.cells) columns = std::max(columns, row.size());
  return static_cast<int>(columns);
}
// The limits are those of the whole table, not of the row. With a widest row of 5 and a row of 3
// cells, column 4 of the short row answers empty text, while column 5 raises error 9. Negative
// indexes are refused before the casts to an unsigned type, which would turn them into huge
// numbers.
std::string Cell(const md::Table& t, int row, int column) {
  if (row < 0 || column < 0 || row >= Rows(t) || column >= Columns(t))
    automation::Raise(kSubscriptOutOfRange, "SldWorks");
  const auto& cells = t.cells[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                         : std::string();
}
Variant Box(const md::Table& t) { return detail::DoubleArray({t.box.begin(), t.box.end()}); }

// The annotation of a table annotation: it answers the table's box.
class Annotation : public SwObject {
 public:
  explicit Annotation(TablePlace place) : place_(std::move(place)) {}
  Variant GetExtent() const {
    Enter("GetExtent");
    const md::Table* t = TableAt(place_);
    if (!t) Gone();
    return Box(*t);
  }
  const automation::MemberTable& Members() const override {
    static const automation::MemberList<Annotation> table = [] {
      automation::MemberList<Annotation> m("Annotation");
      m.Method("GetExtent", [](Annotation& a, Args&) { return a.GetExtent(); });
      return m;
    }();
    return table;
  }

 private:
  TablePlace place_;
};

}  // namespace

// ---- TableAnnotation -------------------------------------------------------------------------

const md::Table& TableAnnotation::Data() const {
  // The dereference below counts on Gone() not returning. The reference is good for the current
  // call only, as it points into the model.
  const md::Table* t = TableAt(place_);
  if (!t) Gone();
  return *t;
}

// The title row counts too: a title and 4 parts give 5, where BomTable::GetRowCount gives 4 for
// the same cells.
int TableAnnotation::RowCount() const {
  Enter("RowCount");
  return Rows(Data());
}

int TableAnnotation::ColumnCount() const {
  Enter("ColumnCount");
  return Columns(Data());
}

// A table without rows has no titles either, so there each column raises error 9.
std::string TableAnnotation::GetColumnTitle(int column) const {
  Enter("GetColumnTitle");
  return Cell(Data(), 0, column);
}

std::string TableAnnotation::Text(int row, int column) const {
  Enter("Text");
  return Cell(Data(), row, column);
}

// TableAnnotationAt hands out this class for BOM annotations only, so the answer is fixed. Data()
// is called just for its check that the table is still there.
int TableAnnotation::Type() const {
  Enter("Type");
  Data();
  return kBomTableAnnotationType;
}

// Data() comes first because it ends the call when the drawing is gone; the lock after it then has
// a drawing to pass on.
ObjectRef TableAnnotation::BomFeature() const {
  Enter("BomFeature");
  const std::string& name = Data().name;
  return BomFeatureNamed(place_.drawing.lock(), name);
}

// Each call makes a new annotation object; unlike the tables, annotations are not kept in a map,
// so two calls do not give the same object.
ObjectRef TableAnnotation::GetAnnotation() const {
  Enter("GetAnnotation");
  Data();
  return std::make_shared<Annotation>(place_);
}

// Both interface ids lead to the same pointer. The cast fixes its type before it becomes void*, so
// whoever receives it must read it as a TableAnnotation*.
void* TableAnnotation::QueryInterface(const automation::Guid& iid) {
  if (iid == iid::kTableAnnotation || iid == iid::kBomTableAnnotation)
    return static_cast<TableAnnotation*>(this);
  return SwObject::QueryInterface(iid);
}

const automation::MemberTable& TableAnnotation::Members() const {
  using T = TableAnnotation;
  static const automation::MemberList<T> table = [] {
    automation::MemberList<T> m("TableAnnotation");
    m.Get("RowCount", [](T& t, Args&) { return Variant(t.RowCount()); })
        .Get("ColumnCount", [](T& t, Args&) { return Variant(t.ColumnCount()); })
        .Method("GetColumnTitle", {1, 0},
                [](T& t, Args& a) { return Variant(t.GetColumnTitle(CLng(a[0]))); })
        .Get("Text", {2, 0}, [](T& t, Args& a) { return Variant(t.Text(CLng(a[0]), CLng(a[1]))); })
        .Get("Type", [](T& t, Args&) { return Variant(t.Type()); })
        .Get("BomFeature", [](T& t, Args&) { return Variant(t.BomFeature()); })
        .Method("GetAnnotation", [](T& t, Args&) { return Variant(t.GetAnnotation()); });
    return m;
  }();
  return table;
}

// ---- BomFeature ------------------------------------------------------------------------------

std::vector<ObjectRef> BomFeature::Tables() const {
  // The order is by sheet, then view, then table index, and ViewOfTable takes the first entry.
  // Names match without regard to case. An older BOM table of the same name is left out, because
  // TableAnnotationAt gives null for its kind.
  std::vector<ObjectRef> tables;
  const auto drawing = drawing_.lock();
  if (!drawing) Gone();
  const auto& sheets = drawing->Model().sheets;
  for (std::size_t s = 0; s < sheets.size(); ++s)
    for (std::size_t v = 0; v < sheets[s].views.size(); ++v)
      for (std::size_t t = 0; t < sheets[s].views[v].tables.size(); ++t)
        if (automation::EqualsNoCase(sheets[s].views[v].tables[t].name, name_))
          if (auto table = TableAnnotationAt({drawing, s, v, t})) tables.push_back(table);
  return tables;
}

std::string BomFeature::Name() const {
  Enter("Name");
  return name_;
}

int BomFeature::GetTableAnnotationCount() const {
  Enter("GetTableAnnotationCount");
  return static_cast<int>(Tables().size());
}

Variant BomFeature::GetTableAnnotations() const {
  Enter("GetTableAnnotations");
  const auto tables = Tables();
  return tables.empty() ? Variant() : detail::ObjectArray(tables);
}

void* BomFeature::QueryInterface(const automation::Guid& iid) {
  if (iid == iid::kBomFeature) return static_cast<BomFeature*>(this);
  return SwObject::QueryInterface(iid);
}

const automation::MemberTable& BomFeature::Members() const {
  using F = BomFeature;
  static const automation::MemberList<F> table = [] {
    automation::MemberList<F> m("BomFeature");
    m.Get("Name", [](F& f, Args&) { return Variant(f.Name()); })
        .Method("GetTableAnnotationCount",
                [](F& f, Args&) { return Variant(f.GetTableAnnotationCount()); })
        .Method("GetTableAnnotations", [](F& f, Args&) { return f.GetTableAnnotations(); });
    return m;
  }();
  return table;
}

// ---- BomTable --------------------------------------------------------------------------------

const md::Table& BomTable::Data() const {
  const md::Table* t = TableAt(place_);
  if (!t) Gone();
  return *t;
}

// Only a Boolean True attaches. Any other answer, such as Null, is passed back and leaves the
// table detached, even if it was attached before. The kind is tested first so that AsBool is asked
// of a Boolean only.
Variant BomTable::Attach3() {
  Enter("Attach3");
  Data();
  ++attaches;
  attached = attachAnswer.Kind() == automation::VarType::Boolean && attachAnswer.AsBool();
  return attachAnswer;
}

// Does not look the table up, so it also works after the table has gone, and it answers True even
// when nothing was attached.
bool BomTable::Detach() {
  Enter("Detach");
  ++detaches;
  attached = false;
  return true;
}

// The highest index, not a count: 5 rows give 4 and a table without rows gives -1. A loop over the
// rows must therefore include this number.
int BomTable::GetRowCount() const {
  Enter("GetRowCount");
  return Rows(Data()) - 1;
}

int BomTable::GetColumnCount() const {
  Enter("GetColumnCount");
  return Columns(Data()) - 1;
}

// Attachment is tested before the indexes, so a detached table raises error 5 even for a cell that
// does not exist. The counts and the extent need no attachment.
std::string BomTable::GetEntryText(int row, int column) const {
  Enter("GetEntryText");
  if (!attached)
    automation::Raise(kInvalidCall, "SldWorks", "The BOM table is not attached to its worksheet");
  return Cell(Data(), row, column);
}

Variant BomTable::GetExtent() const {
  Enter("GetExtent");
  return Box(Data());
}

void* BomTable::QueryInterface(const automation::Guid& iid) {
  if (iid == iid::kBomTable) return static_cast<BomTable*>(this);
  return SwObject::QueryInterface(iid);
}

const automation::MemberTable& BomTable::Members() const {
  using B = BomTable;
  static const automation::MemberList<B> table = [] {
    automation::MemberList<B> m("BomTable");
    m.Method("Attach3", [](B& b, Args&) { return b.Attach3(); })
        .Method("Detach", [](B& b, Args&) { return Variant(b.Detach()); })
        .Method("GetRowCount", [](B& b, Args&) { return Variant(b.GetRowCount()); })
        .Method("GetColumnCount", [](B& b, Args&) { return Variant(b.GetColumnCount()); })
        .Method("GetEntryText", {2, 0},
                [](B& b, Args& a) { return Variant(b.GetEntryText(CLng(a[0]), CLng(a[1]))); })
        .Method("GetExtent", [](B& b, Args&) { return b.GetExtent(); });
    return m;
  }();
  return table;
}

// ---- handing out -----------------------------------------------------------------------------

std::shared_ptr<TableAnnotation> TableAnnotationAt(const TablePlace& place) {
  return HandOut<TableAnnotation>(place, md::TableKind::BomTableAnnotation);
}

std::shared_ptr<BomTable> BomTableAt(const TablePlace& place) {
  return HandOut<BomTable>(place, md::TableKind::BomTable);
}

std::shared_ptr<BomFeature> BomFeatureNamed(const std::shared_ptr<ModelDoc2>& drawing,
                                            const std::string& name) {
  // The upper-case key makes "Bom1" and "BOM1" one feature, in line with the comparison in
  // BomFeature::Tables. The feature keeps the spelling of the request that created it.
  auto& slot = HandedOutFeatures()[{drawing.get(), automation::UCase(name)}];
  if (auto feature = slot.lock()) return feature;
  auto feature = std::make_shared<BomFeature>(drawing, name);
  slot = feature;
  return feature;
}

namespace {
// The tables of a drawing view (none for the sheet's own view).
std::vector<TablePlace> PlacesOfView(const std::shared_ptr<ModelDoc2>& drawing, std::size_t sheet,
                                     int view) {
  // The drawing must not be null here. The sign of the view index is tested before the cast, since
  // -1 would become a very large unsigned number.
  std::vector<TablePlace> places;
  if (view < 0) return places;
  const auto& sheets = drawing->Model().sheets;
  const auto v = static_cast<std::size_t>(view);
  if (sheet >= sheets.size() || v >= sheets[sheet].views.size()) return places;
  for (std::size_t t = 0; t < sheets[sheet].views[v].tables.size(); ++t)
    places.push_back({drawing, sheet, v, t});
  return places;
}
}  // namespace

Variant TableAnnotationsOfView(const std::shared_ptr<ModelDoc2>& drawing, std::size_t sheet,
                               int view) {
  std::vector<ObjectRef> tables;
  for (const auto& place : PlacesOfView(drawing, sheet, view))
    if (auto table = TableAnnotationAt(place)) tables.push_back(table);
  // No tables gives an Empty Variant and not an array of length 0, so callers have to test
  // IsArray() before they read it.
  return tables.empty() ? Variant() : detail::ObjectArray(tables);
}

// The first older table in index order wins; table annotations on the way are passed over, because
// BomTableAt gives null for them.
ObjectRef BomTableOfView(const std::shared_ptr<ModelDoc2>& drawing, std::size_t sheet, int view) {
  for (const auto& place : PlacesOfView(drawing, sheet, view))
    if (auto table = BomTableAt(place)) return table;
  return nullptr;
}

ObjectRef ViewOfTable(const ObjectRef& table) {
  // Keeps the feature's first table alive until the view is made: place points into that object,
  // and the array it came from ends with the block below.
  std::shared_ptr<TableAnnotation> first;
  const TablePlace* place = nullptr;
  if (auto* annotation = dynamic_cast<TableAnnotation*>(table.get())) place = &annotation->Place();
  if (auto* older = dynamic_cast<BomTable*>(table.get())) place = &older->Place();
  if (auto* feature = dynamic_cast<BomFeature*>(table.get())) {
    const Variant tables = feature->GetTableAnnotations();
    if (tables.IsArray())
      first = std::static_pointer_cast<TableAnnotation>(tables.AsArray().At(0).AsObject());
    if (first) place = &first->Place();
  }
  const auto drawing = place ? place->drawing.lock() : nullptr;
  if (!drawing) return nullptr;
  // A new View object for each call. A null or foreign object leaves place null and has returned
  // by now, as has a table whose drawing is gone.
  return std::make_shared<View>(drawing, place->sheet, static_cast<int>(place->view));
}

}  // namespace platform::sldworks

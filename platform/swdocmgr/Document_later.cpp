// The document's later interface generations.
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/swdocmgr/DmConstants.h"
#include "platform/swdocmgr/Document.h"
#include "platform/swdocmgr/OpaqueObject.h"
#include "platform/swdocmgr/References.h"
#include "platform/swdocmgr/SearchOption.h"
#include "platform/swdocmgr/View.h"

namespace platform::swdocmgr {

using automation::ObjectRef;
using automation::SafeArray;
using automation::Variant;
using automation::VarType;
namespace md = sldworks::model;

namespace {

// Carries out the members of interface generations one to four on the contents the document holds
// in memory. Each member starts with Enter, giving its own name and generation, so a closed
// document or one that does not offer the generation raises before any output argument is written.
// What the file knows is then read through Data(), and lists leave through the helpers below,
// where a list without entries becomes an Empty Variant and not an array of length zero. None of
// these members alters the contents; those with nothing to report answer with a fixed result after
// the same entry check.
Variant Strings(const std::vector<std::string>& values) {
  return values.empty() ? Variant() : sldworks::detail::StringArray(values);
}

// Callers that loop over the result must test for Empty first, as there is no array to take bounds
// from when the list has no objects.
Variant Objects(const std::vector<ObjectRef>& objects) {
  return objects.empty() ? Variant() : sldworks::detail::ObjectArray(objects);
}

// The VarType and T have to agree, as nothing here checks them against each other: Boolean goes
// with bool, Long with std::int32_t. Unlike Strings, this makes an array even for no values, so
// the callers handle the empty case themselves.
template <typename T>
Variant TypedArray(VarType type, const std::vector<T>& values) {
  // The array starts at 0 and is given the number of values: three values fill the indexes 0 to 2.
  SafeArray array(type, {{0, static_cast<std::int32_t>(values.size())}});
  // The cast turns whatever vector<bool> hands out for an element into a plain bool, so the
  // Variant is built from the element type itself.
  for (std::size_t i = 0; i < values.size(); ++i)
    array.Set(static_cast<std::int32_t>(i), Variant(static_cast<T>(values[i])));
  return Variant(std::move(array));
}

// The expression a linked value comes from; empty for a plain value.
std::string LinkOf(const md::CustomProperty& p) {
  // A property counts as linked when its stored text differs from its evaluated one. A stored
  // "Steel" that evaluates to "Steel" gives an empty link; an expression that evaluates to "12.5"
  // is returned as the link. An expression whose result equals its own text therefore reads as
  // plain.
  return p.value == p.evaluated ? std::string() : p.value;
}

// The references with, per reference, whether its file is missing.
Variant ReferencesWithBroken(const md::Document& doc,
                             const std::shared_ptr<SwDMSearchOption>& option, Variant& broken,
                             std::size_t& count) {
  std::vector<std::string> names;
  std::vector<bool> missing;
  // Without an option the folder list stays empty, which leaves only the stored path to find a
  // file by.
  std::vector<std::string> folders = option ? option->Folders() : std::vector<std::string>{};
  for (const refs::ListedReference& r : refs::Listed(doc)) {
    names.push_back(r.listed);
    // The search uses the stored reference, while the caller gets the listed form. Both vectors
    // grow once per reference, so entry i of `broken` belongs to entry i of the names.
    missing.push_back(!refs::Found(r.stored, folders));
  }
  // The count is handed out separately because the returned Variant is Empty for no references,
  // and a caller that builds a further parallel array needs the length.
  count = names.size();
  broken = names.empty() ? Variant() : TypedArray(VarType::Boolean, missing);
  return Strings(names);
}

}  // namespace

// ---- first generation ------------------------------------------------------------------------

bool DmDocument1::AddInvisibleCustomProperty(const std::string&, std::int32_t, const std::string&) {
  Enter("AddInvisibleCustomProperty", 1);
  return false;
}

std::string DmDocument1::GetInvisibleCustomProperty(const std::string&, std::int32_t& type) const {
  Enter("GetInvisibleCustomProperty", 1);
  // The caller's type is overwritten even though no property is ever found, so no earlier value
  // remains in it.
  type = md::custom_type::kUnknown;
  return "";
}

// The value is dropped without an error; only the entry check can raise.
void DmDocument1::SetInvisibleCustomProperty(const std::string&, const std::string&) {
  Enter("SetInvisibleCustomProperty", 1);
}

bool DmDocument1::DeleteInvisibleCustomProperty(const std::string&) {
  Enter("DeleteInvisibleCustomProperty", 1);
  return false;
}

std::int32_t DmDocument1::GetInvisibleCustomPropertyCount() const {
  Enter("GetInvisibleCustomPropertyCount", 1);
  return 0;
}

Variant DmDocument1::GetInvisibleCustomPropertyNames() const {
  Enter("GetInvisibleCustomPropertyNames", 1);
  return Variant();
}

// The arrays are parallel: index i describes the same property in all four. For a plain property
// "A" with value "x" and a linked "B" that evaluates to "5", the values are "x" and "5", and the
// linked texts are an empty string and B's expression.
void DmDocument1::GetAllCustomPropertyNamesAndValues(Variant& names, Variant& types,
                                                     Variant& linkedTo, Variant& values) const {
  Enter("GetAllCustomPropertyNamesAndValues", 1);
  const auto& props = Data().customProperties;
  std::vector<std::string> n, l, v;
  std::vector<std::int32_t> t;
  for (const md::CustomProperty& p : props) {
    n.push_back(p.name);
    t.push_back(p.type);
    l.push_back(LinkOf(p));
    v.push_back(p.evaluated);
  }
  // All four outputs are set to Empty together, so no array from an earlier call remains in the
  // caller's variables.
  if (props.empty()) {
    names = types = linkedTo = values = Variant();
    return;
  }
  names = Strings(n);
  types = TypedArray(VarType::Long, t);
  linkedTo = sldworks::detail::StringArray(l);
  values = sldworks::detail::StringArray(v);
}

std::int32_t DmDocument1::GetSheetCount() const {
  Enter("GetSheetCount", 1);
  return static_cast<std::int32_t>(Data().sheets.size());
}

std::string DmDocument1::GetActiveSheetName() const {
  Enter("GetActiveSheetName", 1);
  const md::Document& doc = Data();
  if (doc.sheets.empty()) return "";
  // A file that names no active sheet, or one it lacks, shows its first, as the CAD system does.
  for (const md::Sheet& s : doc.sheets)
    if (automation::EqualsNoCase(s.name, doc.activeSheet)) return s.name;
  return doc.sheets.front().name;
}

// All outputs are written whether or not the property exists: a missing one gives the unknown
// type, an empty link and an empty value. A property with an empty value is thus told from a
// missing one by its type.
std::string DmDocument1::GetCustomPropertyValues(const std::string& name, std::int32_t& type,
                                                 std::string& linkedTo) const {
  Enter("GetCustomPropertyValues", 1);
  const md::CustomProperty* p = md::FindProperty(Data().customProperties, name);
  type = p ? p->type : md::custom_type::kUnknown;
  linkedTo = p ? LinkOf(*p) : std::string();
  return p ? p->evaluated : std::string();
}

Variant DmDocument1::GetLinkedAttachments() const {
  Enter("GetLinkedAttachments", 1);
  return Variant();
}

Variant DmDocument1::GetAllExternalReferences2(const std::shared_ptr<SwDMSearchOption>& option,
                                               Variant& broken) const {
  Enter("GetAllExternalReferences2", 1);
  std::size_t count = 0;
  return ReferencesWithBroken(Data(), option, broken, count);
}

Variant DmDocument1::GetSheetNames() const {
  Enter("GetSheetNames", 1);
  std::vector<std::string> names;
  for (const md::Sheet& s : Data().sheets) names.push_back(s.name);
  return Strings(names);
}

// ---- second generation -----------------------------------------------------------------------

bool DmDocument2::IsSmartComponentDocument() const {
  Enter("IsSmartComponentDocument", 2);
  return false;
}

void DmDocument2::GetChangedReferences(Variant& originalReferences, Variant& newReferences) const {
  Enter("GetChangedReferences", 2);
  std::vector<std::string> originals, replacements;
  // Each pair is split at the same position, so entry i of the new references replaced entry i of
  // the originals.
  for (const auto& [original, replacement] : ChangedReferences()) {
    originals.push_back(original);
    replacements.push_back(replacement);
  }
  originalReferences = Strings(originals);
  newReferences = Strings(replacements);
}

std::int32_t DmDocument2::GetKeyWordStream(const std::string&) const {
  Enter("GetKeyWordStream", 2);
  return data_error::kNoData;
}

std::int32_t DmDocument2::GetComponentCount() const {
  Enter("GetComponentCount", 2);
  const md::Document& doc = Data();
  const md::Configuration* active = md::FindConfiguration(doc, doc.activeConfiguration);
  // When the name of the active configuration matches none, the first configuration is counted
  // instead; a document without configurations gives 0.
  if (!active && !doc.configurations.empty()) active = &doc.configurations.front();
  return active ? static_cast<std::int32_t>(active->components.size()) : 0;
}

// ---- third generation ------------------------------------------------------------------------

std::int32_t DmDocument3::GetKeyWordStream2(ObjectRef&) const {
  Enter("GetKeyWordStream2", 3);
  return data_error::kNoData;
}

std::string DmDocument3::PreviewStreamName() const {
  Enter("PreviewStreamName", 3);
  return "Preview";
}

ObjectRef DmDocument3::GetPreviewBitmap(std::int32_t& result) const {
  Enter("GetPreviewBitmap", 3);
  // The code is set to "no error" before the preview is made and does not depend on what
  // MakePreview returns.
  result = preview_error::kNone;
  return MakePreview(Path(), "", false);
}

std::string DmDocument3::PreviewPNGStreamName() const {
  Enter("PreviewPNGStreamName", 3);
  return "PreviewPNG";
}

ObjectRef DmDocument3::GetPreviewPNGBitmap(std::int32_t& result) const {
  Enter("GetPreviewPNGBitmap", 3);
  result = preview_error::kNone;
  return MakePreview(Path(), "", true);
}

Variant DmDocument3::GetTableNames(std::int32_t tableType) const {
  Enter("GetTableNames", 3);
  std::vector<std::string> names;
  // Only the bill of materials type lists anything; any other type gives Empty. The names come in
  // sheet, view and table order, and equal names are all kept.
  if (tableType == table_type::kBillOfMaterials) {
    for (const md::Sheet& s : Data().sheets)
      for (const md::View& v : s.views)
        for (const md::Table& t : v.tables) names.push_back(t.name);
  }
  return Strings(names);
}

// The search runs in the order GetTableNames lists, and the first match wins: of two tables with
// the same name on different sheets, only the one on the earlier sheet is reachable. The object
// carries the name as stored, not as the caller spelled it.
ObjectRef DmDocument3::GetTable(const std::string& name) const {
  Enter("GetTable", 3);
  for (const md::Sheet& s : Data().sheets)
    for (const md::View& v : s.views)
      for (const md::Table& t : v.tables)
        if (automation::EqualsNoCase(t.name, name))
          return std::make_shared<OpaqueObject>("SwDMTable", t.name);
  return nullptr;
}

Variant DmDocument3::GetViews() const {
  Enter("GetViews", 3);
  std::vector<ObjectRef> views;
  // Every call makes new view objects from the name, model and configuration, so two calls never
  // return the same object for one view.
  for (const md::Sheet& s : Data().sheets)
    for (const md::View& v : s.views)
      views.push_back(std::make_shared<SwDMView>(v.name, v.model, v.configuration));
  return Objects(views);
}

Variant DmDocument3::GetSheets() const {
  Enter("GetSheets", 3);
  std::vector<ObjectRef> sheets;
  for (const md::Sheet& s : Data().sheets)
    sheets.push_back(std::make_shared<OpaqueObject>("SwDMSheet", s.name));
  return Objects(sheets);
}

Variant DmDocument3::GetCutListItems() const {
  Enter("GetCutListItems", 3);
  return Variant();
}

Variant DmDocument3::GetAllExternalReferences3(const std::shared_ptr<SwDMSearchOption>& option,
                                               Variant& broken, Variant& isVirtual) const {
  Enter("GetAllExternalReferences3", 3);
  std::size_t count = 0;
  // This call has to come before the next step, as it sets both `broken` and the count. With three
  // references `isVirtual` becomes three times False; with none it is Empty, like the other two
  // results.
  Variant names = ReferencesWithBroken(Data(), option, broken, count);
  // The files of the simulated machine hold no virtual components.
  isVirtual =
      count == 0 ? Variant() : TypedArray(VarType::Boolean, std::vector<bool>(count, false));
  return names;
}

// ---- fourth generation -----------------------------------------------------------------------

Variant DmDocument4::GetPreviewPNGBitmapBytes(std::int32_t& result) const {
  Enter("GetPreviewPNGBitmapBytes", 4);
  result = preview_error::kNone;
  return PreviewBytes(Path(), "", true);
}

Variant DmDocument4::GetPreviewBitmapBytes(std::int32_t& result) const {
  Enter("GetPreviewBitmapBytes", 4);
  result = preview_error::kNone;
  return PreviewBytes(Path(), "", false);
}

}  // namespace platform::swdocmgr

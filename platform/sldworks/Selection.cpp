/*
 * Keeps the items picked in a document and answers automation queries about them. The list lives
 * in the document's user state, not in SelectionManager, so all managers of one document see the
 * same items and a change shows at the next query. Select appends, SelectByID replaces the list
 * and ClearSelection2 empties it. The queries go through Item, which turns an index counted from 1
 * into a list entry, and find components again by name.
 */
#include "platform/sldworks/Selection.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/BomTables.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SelectedObjects.h"

namespace platform::sldworks {

using automation::Args;
using automation::CLng;
using automation::EqualsNoCase;
using automation::Variant;

void Select(ModelDoc2& doc, SelectedItem item) {
  // Duplicates are not filtered: an item picked twice takes two indexes and counts as two.
  doc.UserState().selection.items.push_back(std::move(item));
}

std::shared_ptr<Component2> FindComponent(ModelDoc2& assembly, const std::string& name) {
  auto* asm_ = dynamic_cast<AssemblyDoc*>(&assembly);
  if (!asm_ || name.empty()) return nullptr;
  // `all` must stay a named local, because `array` below is a reference obtained from it.
  const Variant all = asm_->GetComponents(false);
  const auto& array = all.AsArray();
  // The bounds come from the array itself, so the loop does not depend on where its indexes start.
  for (std::int32_t i = array.LBound(1); i <= array.UBound(1); ++i) {
    auto component = std::static_pointer_cast<Component2>(array.At(i).AsObject());
    if (EqualsNoCase(component->Name2(), name)) return component;
  }
  return nullptr;
}

bool SelectByID(ModelDoc2& doc, const std::string& name, const std::string& type, double x,
                double y, double z) {
  if (!EqualsNoCase(type, "COMPONENT")) return false;
  // The last "@" separates the document, so a component name may contain one: "A@B@Frame" looks
  // for "A@B" in the document "Frame".
  const auto at = name.rfind('@');
  if (at == std::string::npos || !EqualsNoCase(name.substr(at + 1), model::FileStemOf(doc.Title())))
    return false;
  const auto component = FindComponent(doc, name.substr(0, at));
  if (!component) return false;
  // Reached only after all checks, so a failed call leaves the old selection alone. The
  // component's own Name2 is stored, not the caller's spelling, which may differ in case.
  doc.UserState().selection.items = {
      SelectedItem{sel_type::kComponents, {x, y, z}, component->Name2()}};
  return true;
}

bool ClearSelection2(ModelDoc2& doc, bool /*all*/) {
  doc.UserState().selection.items.clear();
  return true;
}

SelectionManager::SelectionManager(std::shared_ptr<ModelDoc2> doc) : doc_(std::move(doc)) {}

// The pointer leads into the selection's vector, so it must not be kept across a change of the
// selection.
const SelectedItem* SelectionManager::Item(int index) const {
  const auto& items = doc_->UserState().selection.items;
  // With three items, 1 to 3 are valid. The first test is needed for 0, which would pass the
  // second one and then be read as position -1.
  if (index < 1 || static_cast<std::size_t>(index) > items.size()) return nullptr;
  return &items[static_cast<std::size_t>(index - 1)];
}

int SelectionManager::GetSelectedObjectCount2(int /*mark*/) const {
  Enter("GetSelectedObjectCount2");
  return static_cast<int>(doc_->UserState().selection.items.size());
}

Variant SelectionManager::GetSelectionPoint2(int index, int /*mark*/) const {
  Enter("GetSelectionPoint2");
  const SelectedItem* item = Item(index);
  // An item without a point gives an Empty variant and not an array of length zero.
  return item && !item->point.empty() ? detail::DoubleArray(item->point) : Variant();
}

int SelectionManager::GetSelectedObjectType3(int index, int /*mark*/) const {
  Enter("GetSelectedObjectType3");
  const SelectedItem* item = Item(index);
  return item ? item->type : sel_type::kNothing;
}

std::shared_ptr<Component2> SelectionManager::GetSelectedObjectsComponent3(int index,
                                                                           int /*mark*/) const {
  Enter("GetSelectedObjectsComponent3");
  const SelectedItem* item = Item(index);
  // The lookup runs at each call, so a component that was renamed or removed after it was picked
  // gives null.
  return item ? FindComponent(*doc_, item->component) : nullptr;
}

const automation::MemberTable& SelectionManager::Members() const {
  using S = SelectionManager;
  // Built once, on the first call, and then shared by all managers; the two helpers must add their
  // members before the list is returned.
  static const automation::MemberList<S> table = [] {
    automation::MemberList<S> m("SelectionMgr");
    m.Method("GetSelectedObjectCount2", {1, 0},
             [](S& s, Args& a) { return Variant(s.GetSelectedObjectCount2(CLng(a[0]))); })
        .Method("GetSelectionPoint2", {2, 0},
                [](S& s, Args& a) { return s.GetSelectionPoint2(CLng(a[0]), CLng(a[1])); })
        .Method(
            "GetSelectedObjectType3", {2, 0},
            [](S& s, Args& a) { return Variant(s.GetSelectedObjectType3(CLng(a[0]), CLng(a[1]))); })
        .Method("GetSelectedObjectsComponent3", {2, 0}, [](S& s, Args& a) {
          return Variant(
              automation::ObjectRef(s.GetSelectedObjectsComponent3(CLng(a[0]), CLng(a[1]))));
        });
    AddSelectedObjectMembers(m);
    AddSelectedDrawingViewMembers(m);
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks

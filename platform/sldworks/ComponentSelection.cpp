/*
 * Lets a component report its parent and put itself into a selection. The selection belongs to the
 * top assembly, so a select call climbs the parent links to the first level and stores the
 * component's full path name in that owner's user state. ReplaceComponents and
 * CompConfigProperties4 later find the component by this name.
 */
#include "platform/sldworks/ComponentSelection.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

using automation::Args;
using automation::CBool;
using automation::CLng;
using automation::Variant;

std::shared_ptr<Component2> Component2::GetParent() const {
  Enter("GetParent");
  return parent_;
}

namespace {

// The selection of the assembly from which the component is seen: the owner of its first level.
void SelectIn(ModelDoc2& top, const std::string& name, bool append) {
  auto& items = top.UserState().selection.items;
  // Without append the new item replaces the whole selection, items of other types included.
  if (!append) items.clear();
  items.push_back(SelectedItem{sel_type::kComponents, {}, name});
}

}  // namespace

bool Component2::Select4(bool append, const Variant& /*data*/, const Variant& /*callout*/) {
  Enter("Select4");
  // A root component is refused before the selection is touched, so the old selection stays even
  // without append.
  if (root_) return false;
  const Component2* first = this;
  while (first->parent_) first = first->parent_.get();
  SelectIn(*first->owner_, Name2(), append);
  return true;
}

// Goes through Select4, so both calls follow the same rules; the mark is not stored.
bool Component2::Select2(bool append, int /*mark*/) {
  Enter("Select2");
  return Select4(append, Variant(), Variant());
}

void AddComponentSelectionMembers(automation::MemberList<Component2>& m) {
  using C = Component2;
  m.Method("GetParent", [](C& c, Args&) { return Variant(automation::ObjectRef(c.GetParent())); })
      .Method("Select4", {3, 0},
              [](C& c, Args& a) { return Variant(c.Select4(CBool(a[0]), a[1], a[2])); })
      .Method("Select2", {2, 0},
              [](C& c, Args& a) { return Variant(c.Select2(CBool(a[0]), CLng(a[1]))); });
}

void AddComponentTreeMembers(automation::MemberList<AssemblyDoc>& m) {
  m.Method("IsComponentTreeValid", [](AssemblyDoc&, Args&) { return Variant(true); });
}

}  // namespace platform::sldworks

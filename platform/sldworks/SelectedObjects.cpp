/*
 * Turns entries of the document's selection into the objects that automation clients receive. The
 * public queries announce themselves through Enter and then read the item by its index, counted
 * from 1; both object queries share ObjectOf, so they give the same answer. Components are stored
 * by name and looked up in the assembly at each call, so the result follows the document's present
 * state.
 */
#include "platform/sldworks/SelectedObjects.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

using automation::Args;
using automation::CLng;
using automation::ObjectRef;
using automation::Variant;

ObjectRef SelectionManager::ObjectOf(int index) const {
  const SelectedItem* item = Item(index);
  if (!item) return nullptr;
  // An object stored with the item wins over its type; the lookups by name below serve items that
  // carry none.
  if (item->object) return item->object;
  if (item->type == sel_type::kComponents) return FindComponent(*doc_, item->component);
  if (item->type != sel_type::kConfigurations) return nullptr;
  // A configuration belongs to the model of its component, or to the document itself.
  std::shared_ptr<ModelDoc2> model = doc_;
  if (!item->component.empty()) {
    const auto owner = FindComponent(*doc_, item->component);
    // A component that is no longer found, or that yields no model, makes the whole result null;
    // it does not fall back to this document's configuration.
    model = owner ? owner->GetModelDoc2() : nullptr;
  }
  // Each call makes a new Configuration object, so two calls for the same item do not return the
  // same pointer. The name is not checked here.
  return model ? std::make_shared<Configuration>(model, item->configuration) : nullptr;
}

ObjectRef SelectionManager::GetSelectedObject6(int index, int /*mark*/) const {
  Enter("GetSelectedObject6");
  return ObjectOf(index);
}

int SelectionManager::GetSelectedObjectCount() const {
  Enter("GetSelectedObjectCount");
  return static_cast<int>(doc_->UserState().selection.items.size());
}

int SelectionManager::GetSelectedObjectType2(int index) const {
  Enter("GetSelectedObjectType2");
  const SelectedItem* item = Item(index);
  return item ? item->type : sel_type::kNothing;
}

ObjectRef SelectionManager::GetSelectedObject5(int index) const {
  Enter("GetSelectedObject5");
  return ObjectOf(index);
}

std::shared_ptr<Component2> SelectionManager::GetSelectedObjectsComponent2(int index) const {
  Enter("GetSelectedObjectsComponent2");
  const SelectedItem* item = Item(index);
  // For a configuration picked under a component this is the owning component. An item with an
  // empty component name gives null, because FindComponent rejects empty names.
  return item ? FindComponent(*doc_, item->component) : nullptr;
}

// Called while SelectionManager::Members builds its table, so these members join the same list as
// the marked queries.
void AddSelectedObjectMembers(automation::MemberList<SelectionManager>& m) {
  using S = SelectionManager;
  m.Method("GetSelectedObject6", {2, 0},
           [](S& s, Args& a) { return Variant(s.GetSelectedObject6(CLng(a[0]), CLng(a[1]))); })
      .Method("GetSelectedObjectCount",
              [](S& s, Args&) { return Variant(s.GetSelectedObjectCount()); })
      .Method("GetSelectedObjectType2", {1, 0},
              [](S& s, Args& a) { return Variant(s.GetSelectedObjectType2(CLng(a[0]))); })
      .Method("GetSelectedObject5", {1, 0},
              [](S& s, Args& a) { return Variant(s.GetSelectedObject5(CLng(a[0]))); })
      .Method("GetSelectedObjectsComponent2", {1, 0}, [](S& s, Args& a) {
        return Variant(ObjectRef(s.GetSelectedObjectsComponent2(CLng(a[0]))));
      });
}

}  // namespace platform::sldworks

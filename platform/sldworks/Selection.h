#pragma once
// The user's selection in a document, one per document: the items in the order they were picked,
// each with its selection type, the point where it was picked (none for an item picked in the
// tree) and, for a component, the component's name. The selection manager reads it; SelectByID
// and ClearSelection2 change it, and tests and the host pick items with Select.
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;
class Component2;

// Selection types (swSelectType_e) that the stand-in tells apart.
namespace sel_type {
inline constexpr int kNothing = 0;
inline constexpr int kFaces = 2;
inline constexpr int kComponents = 20;
inline constexpr int kExtSketchPoints = 25;
inline constexpr int kConfigurations = 47;
}  // namespace sel_type

struct SelectedItem {
  int type = sel_type::kNothing;
  std::vector<double> point;  // x, y, z; empty when picked without a point
  std::string component;      // the component's Name2 for a component, or the component that
                              // owns a configuration (empty for the document's own); else empty
  std::string configuration = {};  // a configuration's name; empty otherwise
  automation::ObjectRef object =
      nullptr;  // the item itself where it is no component or configuration
};

struct Selection {
  std::vector<SelectedItem> items;
};

// Picks an item as the user does: it joins the document's selection.
void Select(ModelDoc2& doc, SelectedItem item);

// Selects by name as SelectByID does: the selection becomes that one item. A component is named
// by its Name2, "@" and the base name of the document ("Bracket-1@Frame"); type "COMPONENT".
// False when nothing of that name and type is found (the selection is then unchanged).
bool SelectByID(ModelDoc2& doc, const std::string& name, const std::string& type, double x,
                double y, double z);
// Clears the selection (`all` is accepted for every item alike); true.
bool ClearSelection2(ModelDoc2& doc, bool all);

// The component of the active configuration of an assembly whose Name2 is `name` (without regard
// to case); null for another document or an unknown name.
std::shared_ptr<Component2> FindComponent(ModelDoc2& assembly, const std::string& name);

// ModelDoc2.SelectionManager. Item indexes count from 1; marks are accepted and not told apart.
class SelectionManager : public SwObject {
 public:
  explicit SelectionManager(std::shared_ptr<ModelDoc2> doc);

  int GetSelectedObjectCount2(int mark) const;
  // x, y, z, or Empty for an item picked without a point or an index out of range.
  automation::Variant GetSelectionPoint2(int index, int mark) const;
  int GetSelectedObjectType3(int index, int mark) const;  // kNothing out of range
  std::shared_ptr<Component2> GetSelectedObjectsComponent3(int index, int mark) const;
  // The item itself: the component, or the configuration; Nothing for other kinds
  // (SelectedObjects.cpp).
  automation::ObjectRef GetSelectedObject6(int index, int mark) const;
  // The older queries without a mark, which read the same items.
  int GetSelectedObjectCount() const;
  int GetSelectedObjectType2(int index) const;
  automation::ObjectRef GetSelectedObject5(int index) const;
  std::shared_ptr<Component2> GetSelectedObjectsComponent2(int index) const;

  const automation::MemberTable& Members() const override;

 private:
  const SelectedItem* Item(int index) const;
  automation::ObjectRef ObjectOf(int index) const;
  std::shared_ptr<ModelDoc2> doc_;
};

}  // namespace platform::sldworks

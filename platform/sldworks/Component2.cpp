/*
 * Answers the calls on one component of an assembly. The object keeps the owner document, a
 * configuration and a name, and finds its entry in the owner's model at each call, so changes made
 * elsewhere show at once. Children are built by opening the component's own model and wrapping its
 * entries under a longer name prefix. The setters write into the owner's model and mark it dirty
 * only when the value really changes.
 */
#include "platform/sldworks/Component2.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/ComponentReplace.h"
#include "platform/sldworks/ComponentSelection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwConstants.h"

namespace platform::sldworks {

using automation::Args;
using automation::Variant;
namespace md = model;

std::shared_ptr<Component2> Component2::Root(std::shared_ptr<ModelDoc2> assembly,
                                             std::string configuration) {
  auto root = std::make_shared<Component2>(std::move(assembly), std::move(configuration), "", "");
  // The root stands for the assembly itself and has no entry among the components, so members must
  // test root_ before they call Data().
  root->root_ = true;
  return root;
}

Component2::Component2(std::shared_ptr<ModelDoc2> owner, std::string configuration,
                       std::string name, std::string prefix)
    : owner_(std::move(owner)),
      configuration_(std::move(configuration)),
      name_(std::move(name)),
      prefix_(std::move(prefix)) {}

void* Component2::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return static_cast<Component2*>(this);
  return SwObject::QueryInterface(iid);
}

// The reference points into the configuration's vector and holds only until components are added
// or removed. A configuration or component that no longer exists ends the call in Gone().
md::Component& Component2::Data() {
  md::Configuration* config = md::FindConfiguration(owner_->Model(), configuration_);
  if (!config) Gone();
  auto& components = config->components;
  // A member call reads the entry again and again: the place found last answers in one comparison
  // instead of a search through the whole assembly.
  if (entryHint_ < components.size() &&
      automation::EqualsNoCase(components[entryHint_].name, name_))
    return components[entryHint_];
  // The kept place no longer bears this name, so it is dropped before the search; a search that
  // finds two entries then leaves no hint behind.
  entryHint_ = kNoHint;
  md::Component* first = nullptr;
  std::size_t found = kNoHint;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (!automation::EqualsNoCase(components[i].name, name_)) continue;
    if (first) return *first;  // not the only one: the first answers, and nothing is kept
    first = &components[i];
    found = i;
  }
  if (!first) Gone();
  entryHint_ = found;
  return *first;
}

// The search changes nothing but the hint, so the const members can share it.
const md::Component& Component2::Data() const { return const_cast<Component2*>(this)->Data(); }

std::string Component2::Name2() const {
  Enter("Name2");
  // The prefix already ends in a slash: "Sub-1/" and "Bolt-2" give "Sub-1/Bolt-2".
  return root_ ? std::string() : prefix_ + Data().name;
}

// Adds the children in depth-first order: with allLevels, each child is followed by its own
// descendants before the next sibling. A suppressed component, a part, or one whose model cannot
// be had adds nothing.
void Component2::AppendChildren(std::vector<automation::ObjectRef>& out, bool allLevels) {
  std::shared_ptr<ModelDoc2> model = owner_;
  std::string config = configuration_;
  std::string prefix;
  if (!root_) {
    const md::Component& data = Data();
    if (data.suppression == md::suppression::kSuppressed) return;
    model = ModelOf(data);
    if (!model || model->Model().type != md::DocType::Assembly) return;
    config = data.configuration;
    // A component that names no configuration, or one its model does not have, shows the children
    // of the active configuration.
    if (!md::FindConfiguration(model->Model(), config)) config = model->Model().activeConfiguration;
    prefix = prefix_ + data.name + "/";
  }
  const md::Configuration* c = md::FindConfiguration(model->Model(), config);
  if (!c) return;
  for (const md::Component& component : c->components) {
    // The child belongs to the model that lists it. For a component inside a subassembly, a later
    // change therefore marks the subassembly's document dirty and not the top assembly.
    auto child = std::make_shared<Component2>(model, c->name, component.name, prefix);
    // Children of the root get no parent, so a missing parent means the top level.
    if (!root_) child->parent_ = std::static_pointer_cast<Component2>(shared_from_this());
    out.push_back(child);
    if (allLevels) child->AppendChildren(out, true);
  }
}

Variant Component2::GetChildren() {
  Enter("GetChildren");
  std::vector<automation::ObjectRef> out;
  AppendChildren(out, false);
  // Without children this is an array with no elements, not an Empty Variant.
  return detail::ObjectArray(out);
}

std::string Component2::ReferencedConfiguration() const {
  Enter("ReferencedConfiguration");
  if (root_) return configuration_;
  const md::Component& data = Data();
  if (!data.configuration.empty()) return data.configuration;
  // A component that names none shows its model's active configuration.
  auto app = owner_->App();
  auto model = app ? app->FindLoaded(data.file) : nullptr;
  return model ? model->Model().activeConfiguration : std::string();
}

void Component2::SetReferencedConfiguration(const std::string& configuration) {
  Enter("ReferencedConfiguration");
  if (root_) return;
  md::Component& data = Data();
  // The comparison is exact, so a change of case alone counts as a change. The name is stored
  // without a check that the model has it.
  if (data.configuration == configuration) return;
  data.configuration = configuration;
  owner_->MarkDirty();
}

int Component2::GetSuppression() const {
  Enter("GetSuppression");
  return root_ ? md::suppression::kFullyResolved : Data().suppression;
}

int Component2::SetSuppression2(int state) {
  Enter("SetSuppression2");
  if (root_) return suppression_result::kBadComponent;
  // This range test relies on kSuppressed being the lowest state and kFullyLightweight the
  // highest.
  if (state < md::suppression::kSuppressed || state > md::suppression::kFullyLightweight)
    return suppression_result::kBadState;
  md::Component& data = Data();
  // Comes before the load, so asking for the present state succeeds even when the file is missing.
  if (data.suppression == state) return suppression_result::kChangeOk;
  if (state != md::suppression::kSuppressed) {
    // Resolving needs the model; without its file the change fails.
    auto app = owner_->App();
    if (!app || !app->LoadReference(data.file)) return suppression_result::kChangeFailed;
  }
  // A failed load has returned by now, which leaves the old state and the dirty mark as they were.
  data.suppression = state;
  owner_->MarkDirty();
  return suppression_result::kChangeOk;
}

std::shared_ptr<ModelDoc2> Component2::GetModelDoc2() {
  Enter("GetModelDoc2");
  if (root_) return owner_;
  // Only a resolved component has its model loaded; a suppressed or lightweight one answers none.
  const md::Component& data = Data();
  return data.suppression == md::suppression::kFullyResolved ? ModelOf(data) : nullptr;
}

// Refuses only suppressed components. AppendChildren calls it directly, so a lightweight
// subassembly still lists its children although GetModelDoc2 answers none for it.
std::shared_ptr<ModelDoc2> Component2::ModelOf(const md::Component& data) {
  if (data.suppression == md::suppression::kSuppressed) return nullptr;
  auto app = owner_->App();
  return app ? app->LoadReference(data.file) : nullptr;
}

std::string Component2::GetPathName() const {
  Enter("GetPathName");
  return root_ ? owner_->Path() : Data().file;
}

int Component2::Visible() const {
  Enter("Visible");
  // The condition is the whole of root_ || visible, so the root answers 1 without a lookup.
  return root_ || Data().visible ? 1 : 0;
}

void Component2::SetVisible(int visible) {
  Enter("Visible");
  if (root_) return;
  md::Component& data = Data();
  // Any number but 0 means visible: setting 5 on a visible component changes nothing and leaves
  // the document unmarked.
  if (data.visible == (visible != 0)) return;
  data.visible = visible != 0;
  owner_->MarkDirty();
}

bool Component2::ExcludeFromBOM() const {
  Enter("ExcludeFromBOM");
  return !root_ && Data().excludeFromBom;
}

void Component2::SetExcludeFromBOM(bool exclude) {
  Enter("ExcludeFromBOM");
  if (root_) return;
  md::Component& data = Data();
  if (data.excludeFromBom == exclude) return;
  data.excludeFromBom = exclude;
  owner_->MarkDirty();
}

int Component2::Solving() const {
  Enter("Solving");
  return root_ ? 0 : Data().solving;
}

// The number is stored as given, without the range test that SetSuppression2 makes.
void Component2::SetSolving(int solving) {
  Enter("Solving");
  if (root_) return;
  md::Component& data = Data();
  if (data.solving == solving) return;
  data.solving = solving;
  owner_->MarkDirty();
}

const automation::MemberTable& Component2::Members() const {
  using C = Component2;
  static const automation::MemberList<C> table = [] {
    automation::MemberList<C> m("Component2");
    m.Get("Name2", [](C& c, Args&) { return Variant(c.Name2()); })
        .Let("Name2", [](C& c, Args& a) { c.SetName2(automation::CStr(a[0])); })
        .Method("GetChildren", [](C& c, Args&) { return c.GetChildren(); })
        .Get("ReferencedConfiguration",
             [](C& c, Args&) { return Variant(c.ReferencedConfiguration()); })
        .Let("ReferencedConfiguration",
             [](C& c, Args& a) { c.SetReferencedConfiguration(automation::CStr(a[0])); })
        .Method("GetSuppression", [](C& c, Args&) { return Variant(c.GetSuppression()); })
        .Method("SetSuppression2", automation::Params{1, 0},
                [](C& c, Args& a) { return Variant(c.SetSuppression2(automation::CLng(a[0]))); })
        .Method("GetModelDoc2",
                [](C& c, Args&) { return Variant(automation::ObjectRef(c.GetModelDoc2())); })
        .Method("GetPathName", [](C& c, Args&) { return Variant(c.GetPathName()); })
        .Get("Visible", [](C& c, Args&) { return Variant(c.Visible()); })
        .Let("Visible", [](C& c, Args& a) { c.SetVisible(automation::CLng(a[0])); })
        .Get("ExcludeFromBOM", [](C& c, Args&) { return Variant(c.ExcludeFromBOM()); })
        .Let("ExcludeFromBOM", [](C& c, Args& a) { c.SetExcludeFromBOM(automation::CBool(a[0])); })
        .Get("Solving", [](C& c, Args&) { return Variant(c.Solving()); })
        .Let("Solving", [](C& c, Args& a) { c.SetSolving(automation::CLng(a[0])); })
        .Method("IsRoot", [](C& c, Args&) { return Variant(c.IsRoot()); })
        .Method("GetXform", [](C& c, Args&) { return c.GetXform(); });
    // These members must be added inside the initializer: it runs once, and the table is const and
    // shared by all components afterwards.
    AddComponentSelectionMembers(m);
    AddComponentReplaceMembers(m);
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks

/*
 * Gives automation clients a view of one configuration, and of the active one through the manager.
 * A Configuration object holds just its document and a name, and looks its data up again through
 * Data() on each access, so it shows the current state of the document. A rename therefore has to
 * change the document's entries and the object's own name together. The Members tables at the end
 * of each class tie the automation names to these methods.
 */
#include "platform/sldworks/Configuration.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwEvents.h"

namespace platform::sldworks {

using automation::Args;
using automation::Variant;
namespace md = model;

Configuration::Configuration(std::shared_ptr<ModelDoc2> doc, std::string name)
    : doc_(std::move(doc)), name_(std::move(name)) {}

// The pointer leaves as void*, so it has to be exactly a Configuration* for the caller to cast it
// back by this id.
void* Configuration::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return static_cast<Configuration*>(this);
  return SwObject::QueryInterface(iid);
}

// The callers use the result without a null check, so Gone() must not return. The pointer leads
// into the document's list of configurations and should not be kept across an addition or deletion
// there.
const md::Configuration* Configuration::Data() const {
  const md::Configuration* config = md::FindConfiguration(doc_->Model(), name_);
  if (!config) Gone();
  return config;
}

std::string Configuration::Name() const {
  Enter("Name");
  return Data()->name;
}

// Renames the configuration and everything that refers to it by name within the document. An empty
// name or one that belongs to another configuration raises an error before anything changes.
void Configuration::SetName(const std::string& name) {
  Enter("Name");
  md::Document& model = doc_->Model();
  // A copy is needed, as the loop below overwrites the entry's name while still comparing with the
  // old one.
  std::string old = Data()->name;
  if (name == old) return;
  const md::Configuration* other = md::FindConfiguration(model, name);
  // Finding this very configuration under the new name is no conflict; only a different entry is.
  if (name.empty() || (other && other != Data()))
    automation::Raise(automation::err::kInvalidProcedureCall);
  // Derived configurations refer to their parent by name. When "A" becomes "B", a child with
  // parent "A" must get "B" too, or GetParent would no longer find it.
  for (md::Configuration& c : model.configurations) {
    if (c.name == old) c.name = name;
    if (c.parent == old) c.parent = name;
  }
  // The active configuration is also kept by name; left behind, it would match no entry.
  if (model.activeConfiguration == old) model.activeConfiguration = name;
  // Without this the next Data() call would search for the old name.
  name_ = name;
  doc_->MarkDirty();
  if (auto app = doc_->App()) app->OnItemRenamed(*doc_, notify_entity::kConfiguration, old, name);
}

bool Configuration::IsDerived() const {
  Enter("IsDerived");
  return Data()->derived;
}

// Null also when the configuration is derived but its parent's name finds nothing. Each call makes
// a new object, so two results for the same parent differ as pointers.
std::shared_ptr<Configuration> Configuration::GetParent() {
  Enter("GetParent");
  const md::Configuration* data = Data();
  if (!data->derived) return nullptr;
  const md::Configuration* parent = md::FindConfiguration(doc_->Model(), data->parent);
  return parent ? std::make_shared<Configuration>(doc_, parent->name) : nullptr;
}

// The resolve argument has no effect on the result. The root gets the name as the document spells
// it.
std::shared_ptr<Component2> Configuration::GetRootComponent3(bool /*resolve*/) {
  Enter("GetRootComponent3");
  if (doc_->Model().type != md::DocType::Assembly) return nullptr;
  return Component2::Root(doc_, Data()->name);
}

bool Configuration::ShowChildComponentsInBOM() const {
  Enter("ShowChildComponentsInBOM");
  return Data()->showChildComponentsInBom;
}

// The table is built on the first call and then shared by all objects of the class. The lambdas
// therefore capture nothing and get the object as an argument.
const automation::MemberTable& Configuration::Members() const {
  using C = Configuration;
  static const automation::MemberList<C> table = [] {
    automation::MemberList<C> m("Configuration");
    m.Get("Name", [](C& c, Args&) { return Variant(c.Name()); })
        .Let("Name", [](C& c, Args& a) { c.SetName(automation::CStr(a[0])); })
        .Method("IsDerived", [](C& c, Args&) { return Variant(c.IsDerived()); })
        .Method("GetParent",
                [](C& c, Args&) { return Variant(automation::ObjectRef(c.GetParent())); })
        .Method(
            "GetRootComponent3", automation::Params{1, 0},
            [](C& c, Args& a) {
              return Variant(automation::ObjectRef(c.GetRootComponent3(automation::CBool(a[0]))));
            })
        .Get("Description", [](C& c, Args&) { return Variant(c.Description()); })
        .Let("Description", [](C& c, Args& a) { c.SetDescription(automation::CStr(a[0])); })
        .Get("Comment", [](C& c, Args&) { return Variant(c.Comment()); })
        .Let("Comment", [](C& c, Args& a) { c.SetComment(automation::CStr(a[0])); })
        .Get("AlternateName", [](C& c, Args&) { return Variant(c.AlternateName()); })
        .Let("AlternateName", [](C& c, Args& a) { c.SetAlternateName(automation::CStr(a[0])); })
        .Get("ShowChildComponentsInBOM",
             [](C& c, Args&) { return Variant(c.ShowChildComponentsInBOM()); });
    return m;
  }();
  return table;
}

// Null when the document's active name matches no configuration.
std::shared_ptr<Configuration> ConfigurationManager::ActiveConfiguration() {
  Enter("ActiveConfiguration");
  const md::Configuration* config =
      md::FindConfiguration(doc_->Model(), doc_->Model().activeConfiguration);
  return config ? std::make_shared<Configuration>(doc_, config->name) : nullptr;
}

const automation::MemberTable& ConfigurationManager::Members() const {
  using C = ConfigurationManager;
  static const automation::MemberList<C> table = [] {
    automation::MemberList<C> m("ConfigurationManager");
    m.Get("ActiveConfiguration",
          [](C& c, Args&) { return Variant(automation::ObjectRef(c.ActiveConfiguration())); });
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks

/*
 * Answers questions about one child component from the model that the open document holds in
 * memory. The object keeps no copy: it holds its configuration and an index, and its getters pass
 * the entry check and then go through Data, which looks the component up anew. Only
 * ConfigurationName may go to the disk, to read the referenced model.
 */
#include "platform/swdocmgr/Component.h"

#include <vector>

#include "platform/automation/Error.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/swdocmgr/Configuration.h"
#include "platform/win/Disk.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::Variant;
namespace md = sldworks::model;

// The configuration raises when its document is closed, and the index check raises when the list
// has become too short: index 2 needs at least 3 components. The reference points into the model's
// list, so use it before that list changes.
const md::Component& SwDMComponent::Data() const {
  const auto& components = configuration_->Data().components;
  if (index_ >= components.size()) Gone();
  return components[index_];
}

std::string SwDMComponent::Name() const {
  Enter("Name");
  return Data().name;
}

std::string SwDMComponent::ConfigurationName() const {
  Enter("ConfigurationName");
  const md::Component& c = Data();
  if (!c.configuration.empty()) return c.configuration;
  try {
    // The referenced file is parsed on each such call, so the answer follows what the disk holds
    // now.
    md::Document model = md::ParseDocument(win::TheDisk().ReadBytes(c.file));
    if (const md::Configuration* active = md::FindConfiguration(model, model.activeConfiguration))
      return active->name;
    // With an active name of B and configurations A and C, the answer is A.
    return model.configurations.empty() ? std::string() : model.configurations.front().name;
  } catch (const automation::RuntimeError&) {
    return "";
  } catch (const md::DocumentFormatError&) {
    return "";
  }
}

bool SwDMComponent::IsHidden() const {
  Enter("IsHidden");
  return !Data().visible;
}

bool SwDMComponent::IsSuppressed() const {
  Enter("IsSuppressed");
  // A component in some other suppression state counts as not suppressed.
  return Data().suppression == md::suppression::kSuppressed;
}

Variant SwDMComponent::Transform() const {
  Enter("Transform");
  const auto& t = Data().transform;
  return sldworks::detail::DoubleArray(std::vector<double>(t.begin(), t.end()));
}

std::string SwDMComponent::PathName() const {
  Enter("PathName");
  return Data().file;
}

void* SwDMComponent::QueryInterface(const automation::Guid& iid) {
  return iid == kIid ? this : DmObject::QueryInterface(iid);
}

const automation::MemberTable& SwDMComponent::Members() const {
  using C = SwDMComponent;
  static const automation::MemberList<C> table = [] {
    automation::MemberList<C> m("SwDMComponent");
    m.Get("Name", [](C& c, Args&) { return Variant(c.Name()); })
        .Get("ConfigurationName", [](C& c, Args&) { return Variant(c.ConfigurationName()); })
        .Method("IsHidden", [](C& c, Args&) { return Variant(c.IsHidden()); })
        .Method("IsSuppressed", [](C& c, Args&) { return Variant(c.IsSuppressed()); })
        .Get("Transform", [](C& c, Args&) { return c.Transform(); })
        .Get("PathName", [](C& c, Args&) { return Variant(c.PathName()); });
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr

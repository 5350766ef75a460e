/*
 * Hands questions about one component on to the held Document Manager object and logs them under
 * the class name. Text and flag members leave the call and the conversion to the inherited
 * forwarding helpers, while Transform opens its own scope and returns the Variant without
 * converting it. New makes the wrapper without an object; its maker supplies one afterwards
 * through SetHeldObject. The member table offers the same members to callers by name.
 */
#include "docmgr/SwDMComponent.h"

#include "platform/swdocmgr/DmObject.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::InvokeKind;

namespace {
constexpr const char* kClass = "SwDMComponent";
}  // namespace

SwDMComponent::SwDMComponent() : DmWrapper(kClass, "MyComp", platform::swdocmgr::iid::kComponent) {}

std::shared_ptr<SwDMComponent> SwDMComponent::New() { return Make<SwDMComponent>(); }

std::string SwDMComponent::Name() {
  return ForwardText(PropertyGet("Name"), "Name", InvokeKind::PropertyGet, "Name");
}

std::string SwDMComponent::ConfigurationName() {
  return ForwardText(PropertyGet("ConfigurationName"), "ConfigurationName", InvokeKind::PropertyGet,
                     "ConfigurationName");
}

bool SwDMComponent::IsHidden() { return ForwardFlag("IsHidden", "IsHidden", "IsHidden"); }

bool SwDMComponent::IsSuppressed() {
  return ForwardFlag("IsSuppressed", "IsSuppressed", "IsSuppressed");
}

platform::automation::Variant SwDMComponent::Transform() {
  DmScope scope(kClass, PropertyGet("Transform"));
  return ForwardValue(scope, "Transform", InvokeKind::PropertyGet);
}

// Declared without override, apart from the interface slots: callers reach it through the concrete
// class or the member table.
std::string SwDMComponent::PathName() {
  return ForwardText(PropertyGet("PathName"), "PathName", InvokeKind::PropertyGet, "PathName");
}

void* SwDMComponent::QueryInterface(const platform::automation::Guid& iid) {
  // The result is a void pointer, so the cast has to pick the base here: the ISwDMComponent part
  // can lie at another address than the object itself.
  if (iid == ISwDMComponent::kIid) return static_cast<ISwDMComponent*>(this);
  return DmWrapper::QueryInterface(iid);
}

const platform::automation::MemberTable& SwDMComponent::Members() const {
  using C = SwDMComponent;
  static const platform::automation::MemberList<C> table = [] {
    platform::automation::MemberList<C> m(kClass);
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

}  // namespace nrvsw

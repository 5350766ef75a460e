/*
 * Reads and edits one configuration of an open document directly in the document's model. The
 * object holds the shared document and a configuration name, and its members find the
 * configuration by that name on each call instead of keeping a pointer. Enter comes first in the
 * public members that automation can call, so a closed document or a vanished configuration raises
 * before any work is done. Edits stay in memory until the document is saved. The member table at
 * the end maps automation calls onto these methods and copies output values back into the
 * arguments.
 */
#include "platform/swdocmgr/Configuration.h"

#include "platform/automation/Convert.h"
#include "platform/automation/OleDate.h"
#include "platform/sldworks/Arrays.h"
#include "platform/swdocmgr/Component.h"
#include "platform/swdocmgr/DmConstants.h"
#include "platform/swdocmgr/Document.h"
#include "platform/swdocmgr/OpaqueObject.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::ObjectRef;
using automation::Variant;
namespace md = sldworks::model;

SwDMConfiguration::SwDMConfiguration(std::shared_ptr<SwDMDocument> doc, std::string name)
    : doc_(std::move(doc)), name_(std::move(name)) {}

// A fresh lookup keeps this object valid when the configuration list moves in memory. The document
// is held as non-const, so even const members get data that can be changed; the reference should
// not outlive the call.
md::Configuration& SwDMConfiguration::Data() const {
  md::Configuration* c = md::FindConfiguration(doc_->Data(), name_);
  if (!c) Gone();
  return *c;
}

// Hides the base check and runs the lookup before it, so a closed document is reported ahead of an
// injected failure.
void SwDMConfiguration::Enter(std::string_view member) const {
  Data();  // raises once the document is closed
  DmObject::Enter(member);
}

std::string SwDMConfiguration::StreamPrefix() const {
  const auto& configs = doc_->Data().configurations;
  const md::Configuration* c = &Data();
  // Data returns an element of this same vector, so the pointer difference is its index: the third
  // configuration gives "Config-2". The other stream names add their suffix to this.
  return "Config-" + std::to_string(c - configs.data());
}

std::string SwDMConfiguration::Name() const {
  Enter("Name");
  return Data().name;
}

std::string SwDMConfiguration::StreamName() const {
  Enter("StreamName");
  return StreamPrefix();
}

std::int32_t SwDMConfiguration::GetLastUpdateStamp() const {
  Enter("GetLastUpdateStamp");
  const auto& saved = doc_->Data().summary.saved;
  // The date belongs to the document, so its configurations all give the same stamp. Microseconds
  // become whole seconds, 5000000 giving 5, and a document without a save date gives 0.
  return saved ? static_cast<std::int32_t>(automation::MicrosFromOleDate(*saved) / 1000000) : 0;
}

Variant SwDMConfiguration::GetMassProperties(std::int32_t& result) const {
  Enter("GetMassProperties");
  result = data_error::kNoData;
  return Variant();
}

bool SwDMConfiguration::AddCustomProperty(const std::string& name, std::int32_t type,
                                          const std::string& value) {
  Enter("AddCustomProperty");
  auto& props = Data().customProperties;
  // An empty or existing name is refused and the list stays as it was; an existing value is
  // changed through SetCustomProperty.
  if (name.empty() || md::FindProperty(props, name)) return false;
  // The value goes in as both the stored and the evaluated text, so GetCustomProperty, which
  // returns the evaluated one, gives it back at once.
  props.push_back({name, type, value, value, ""});
  return true;
}

std::string SwDMConfiguration::GetCustomProperty(const std::string& name,
                                                 std::int32_t& type) const {
  Enter("GetCustomProperty");
  const md::CustomProperty* p = md::FindProperty(Data().customProperties, name);
  // The type is set in both cases, which lets a caller tell a missing property from one whose text
  // is empty.
  type = p ? p->type : md::custom_type::kUnknown;
  return p ? p->evaluated : std::string();
}

void SwDMConfiguration::SetCustomProperty(const std::string& name, const std::string& value) {
  Enter("SetCustomProperty");
  // An unknown name is passed over without a report and no property is added. For a known one the
  // type stays and both texts change together, or reads would go on returning the old evaluated
  // text.
  if (md::CustomProperty* p = md::FindProperty(Data().customProperties, name)) {
    p->value = value;
    p->evaluated = value;
  }
}

bool SwDMConfiguration::DeleteCustomProperty(const std::string& name) {
  Enter("DeleteCustomProperty");
  auto& props = Data().customProperties;
  md::CustomProperty* p = md::FindProperty(props, name);
  if (!p) return false;
  // The found pointer lies inside the vector, so its distance from the start gives the position to
  // erase: the third property is begin() + 2. Pointers to that property and later ones are invalid
  // afterwards.
  props.erase(props.begin() + (p - props.data()));
  return true;
}

std::int32_t SwDMConfiguration::GetCustomPropertyCount() const {
  Enter("GetCustomPropertyCount");
  return static_cast<std::int32_t>(Data().customProperties.size());
}

Variant SwDMConfiguration::GetCustomPropertyNames() const {
  Enter("GetCustomPropertyNames");
  std::vector<std::string> names;
  for (const md::CustomProperty& p : Data().customProperties) names.push_back(p.name);
  // No properties gives Empty instead of an array of length 0, so callers must test for it before
  // they loop.
  return names.empty() ? Variant() : sldworks::detail::StringArray(names);
}

ObjectRef SwDMConfiguration::GetPreviewBitmap(std::int32_t& result) const {
  Enter("GetPreviewBitmap");
  // Success is reported whatever the preview call below returns.
  result = preview_error::kNone;
  return MakePreview(doc_->Path(), Data().name, false);
}

std::int32_t SwDMConfiguration::GetBodiesCount() const {
  Enter("GetBodiesCount");
  return 0;
}

// Both arguments are ignored and no file is written, which agrees with the body count of 0.
std::int32_t SwDMConfiguration::GetBody(std::int32_t, const std::string&) const {
  Enter("GetBody");
  return data_error::kNoData;
}

std::string SwDMConfiguration::PreviewStreamName() const {
  Enter("PreviewStreamName");
  return StreamPrefix() + "-Preview";
}

std::string SwDMConfiguration::Description() const {
  Enter("Description");
  return Data().description;
}

void SwDMConfiguration::SetDescription(const std::string& description) {
  // The getter and the setter enter under one member name, so a failure injected for "Description"
  // reaches both.
  Enter("Description");
  Data().description = description;
}

std::string SwDMConfiguration::GetParentConfigurationName() const {
  Enter("GetParentConfigurationName");
  const md::Configuration& c = Data();
  // The parent name counts only while the derived flag is set; a name left in an underived
  // configuration is not shown.
  return c.derived ? c.parent : std::string();
}

std::string SwDMConfiguration::PartitionStreamName() const {
  Enter("PartitionStreamName");
  return StreamPrefix() + "-Partition";
}

std::int32_t SwDMConfiguration::GetPartitionStream(const std::string&) const {
  Enter("GetPartitionStream");
  return data_error::kNoData;
}

Variant SwDMConfiguration::GetComponents() {
  Enter("GetComponents");
  // Needs this object to be owned by a shared_ptr. Each component keeps this pointer, so the
  // configuration and its document live as long as a component is held.
  auto self = std::static_pointer_cast<SwDMConfiguration>(shared_from_this());
  std::vector<ObjectRef> components;
  // A component gets just its position, so three components give objects 0, 1 and 2, which read
  // their data later through this configuration.
  for (std::size_t i = 0; i < Data().components.size(); ++i)
    components.push_back(std::make_shared<SwDMComponent>(self, i));
  return components.empty() ? Variant() : sldworks::detail::ObjectArray(components);
}

void* SwDMConfiguration::QueryInterface(const automation::Guid& iid) {
  // One class carries the members of all three interfaces, so the three ids get the same pointer.
  if (iid == kIid || iid == iid::kConfigurationMiddle || iid == iid::kConfigurationBase)
    return this;
  return DmObject::QueryInterface(iid);
}

const automation::MemberTable& SwDMConfiguration::Members() const {
  using C = SwDMConfiguration;
  using automation::CLng;
  using automation::CStr;
  // Built on the first call and shared by all configurations, so the handlers take the object as a
  // parameter and capture nothing.
  static const automation::MemberList<C> table = [] {
    automation::MemberList<C> m("SwDMConfiguration");
    m.Get("Name", [](C& c, Args&) { return Variant(c.Name()); })
        .Get("StreamName", [](C& c, Args&) { return Variant(c.StreamName()); })
        .Method("GetLastUpdateStamp", [](C& c, Args&) { return Variant(c.GetLastUpdateStamp()); })
        .Method("GetMassProperties", {1, 0},
                [](C& c, Args& a) {
                  // An output argument is converted on the way in, so one that cannot become a
                  // number raises before the method runs.
                  std::int32_t result = CLng(a[0]);
                  Variant v = c.GetMassProperties(result);
                  // Without this write the caller would keep its old value, since the method
                  // filled only the local variable.
                  a[0] = Variant(result);
                  return v;
                })
        .Method("AddCustomProperty", {3, 0},
                [](C& c, Args& a) {
                  return Variant(c.AddCustomProperty(CStr(a[0]), CLng(a[1]), CStr(a[2])));
                })
        .Method("GetCustomProperty", {2, 0},
                [](C& c, Args& a) {
                  std::int32_t type = CLng(a[1]);
                  std::string value = c.GetCustomProperty(CStr(a[0]), type);
                  // The type travels back through the second argument, while the text is the
                  // return value.
                  a[1] = Variant(type);
                  return Variant(value);
                })
        .Method("SetCustomProperty", {2, 0},
                [](C& c, Args& a) { c.SetCustomProperty(CStr(a[0]), CStr(a[1])); })
        .Method("DeleteCustomProperty", {1, 0},
                [](C& c, Args& a) { return Variant(c.DeleteCustomProperty(CStr(a[0]))); })
        .Method("GetCustomPropertyCount",
                [](C& c, Args&) { return Variant(c.GetCustomPropertyCount()); })
        .Method("GetCustomPropertyNames", [](C& c, Args&) { return c.GetCustomPropertyNames(); })
        .Method("GetPreviewBitmap", {1, 0},
                [](C& c, Args& a) {
                  std::int32_t result = CLng(a[0]);
                  ObjectRef picture = c.GetPreviewBitmap(result);
                  a[0] = Variant(result);
                  return Variant(picture);
                })
        .Method("GetBodiesCount", [](C& c, Args&) { return Variant(c.GetBodiesCount()); })
        .Method("GetBody", {2, 0},
                [](C& c, Args& a) { return Variant(c.GetBody(CLng(a[0]), CStr(a[1]))); })
        .Get("PreviewStreamName", [](C& c, Args&) { return Variant(c.PreviewStreamName()); })
        .Get("Description", [](C& c, Args&) { return Variant(c.Description()); })
        .Let("Description", [](C& c, Args& a) { c.SetDescription(CStr(a[0])); })
        .Method("GetParentConfigurationName",
                [](C& c, Args&) { return Variant(c.GetParentConfigurationName()); })
        .Get("PartitionStreamName", [](C& c, Args&) { return Variant(c.PartitionStreamName()); })
        .Method("GetPartitionStream", {1, 0},
                [](C& c, Args& a) { return Variant(c.GetPartitionStream(CStr(a[0]))); })
        .Method("GetComponents", [](C& c, Args&) { return c.GetComponents(); });
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr

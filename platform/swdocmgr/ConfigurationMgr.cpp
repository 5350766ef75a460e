/*
 * Lists the configurations of an open document, names the active one and hands out objects for
 * them. The manager holds the shared document and no list of its own, so its answers follow the
 * model as it stands at each call. Its members pass Enter first, which raises for a closed
 * document before the common entry check runs.
 */
#include "platform/swdocmgr/ConfigurationMgr.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/Arrays.h"
#include "platform/swdocmgr/Configuration.h"
#include "platform/swdocmgr/Document.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::Variant;
namespace md = sldworks::model;

// Hides the base check of the same name; the model returned by Data is not needed here, only the
// closed test it makes.
void SwDMConfigurationMgr::Enter(std::string_view member) const {
  doc_->Data();  // raises once the document is closed
  DmObject::Enter(member);
}

std::int32_t SwDMConfigurationMgr::GetConfigurationCount() const {
  Enter("GetConfigurationCount");
  return static_cast<std::int32_t>(doc_->Data().configurations.size());
}

Variant SwDMConfigurationMgr::GetConfigurationNames() const {
  Enter("GetConfigurationNames");
  std::vector<std::string> names;
  for (const md::Configuration& c : doc_->Data().configurations) names.push_back(c.name);
  // Empty stands for no configurations, as in a drawing, so callers must not expect an array of
  // length 0.
  return names.empty() ? Variant() : sldworks::detail::StringArray(names);
}

std::string SwDMConfigurationMgr::GetActiveConfigurationName() const {
  Enter("GetActiveConfigurationName");
  const md::Document& doc = doc_->Data();
  // Returns the name as the list spells it, not as the active entry does. If the active entry is B
  // and the list holds A and C, the answer is A.
  if (const md::Configuration* c = md::FindConfiguration(doc, doc.activeConfiguration))
    return c->name;
  return doc.configurations.empty() ? std::string() : doc.configurations.front().name;
}

std::shared_ptr<SwDMConfiguration> SwDMConfigurationMgr::GetConfigurationByName(
    const std::string& name) {
  Enter("GetConfigurationByName");
  const md::Configuration* c = md::FindConfiguration(doc_->Data(), name);
  // The object gets the stored spelling: asking for "default" where the file has "Default" gives
  // one named "Default". Each call makes a new object, but they all edit the same data in the
  // document.
  return c ? std::make_shared<SwDMConfiguration>(doc_, c->name) : nullptr;
}

void* SwDMConfigurationMgr::QueryInterface(const automation::Guid& iid) {
  return iid == kIid ? this : DmObject::QueryInterface(iid);
}

const automation::MemberTable& SwDMConfigurationMgr::Members() const {
  using M = SwDMConfigurationMgr;
  static const automation::MemberList<M> table = [] {
    automation::MemberList<M> m("SwDMConfigurationMgr");
    m.Method("GetConfigurationCount",
             [](M& c, Args&) { return Variant(c.GetConfigurationCount()); })
        .Method("GetConfigurationNames", [](M& c, Args&) { return c.GetConfigurationNames(); })
        .Method("GetActiveConfigurationName",
                [](M& c, Args&) { return Variant(c.GetActiveConfigurationName()); })
        .Method("GetConfigurationByName", {1, 0}, [](M& c, Args& a) {
          return Variant(automation::ObjectRef(c.GetConfigurationByName(automation::CStr(a[0]))));
        });
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr

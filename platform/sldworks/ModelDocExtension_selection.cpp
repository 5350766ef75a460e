/*
 * Selects a component of an assembly by its id text. The id is split into levels, each level is
 * checked against the document that should hold it, and the full name built on the way finds the
 * component. Only then is the document's selection list changed.
 */
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ComponentSelection.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/ModelDocExtension.h"

namespace platform::sldworks {

using automation::Args;
using automation::EqualsNoCase;
using automation::Variant;

namespace {

// The component that the id names, each level checked against the document that holds it: the
// assembly itself for the first level, the model of the level above for the others.
std::shared_ptr<Component2> ComponentOfSelectID(ModelDoc2& assembly, const std::string& id) {
  std::string holder = model::FileStemOf(assembly.Title());
  std::string fullName;
  std::shared_ptr<Component2> component;
  std::size_t start = 0;
  // For "Frame-1@Machine/Bolt-3@Frame" in the assembly Machine, the first pass finds "Frame-1" and
  // takes the file stem of its path, Frame, as the next holder; the second finds "Frame-1/Bolt-3".
  // The test is <= so that an empty id or a trailing "/" still gives a pass with an empty level,
  // which has no "@" and is refused.
  while (start <= id.size()) {
    std::size_t end = id.find('/', start);
    if (end == std::string::npos) end = id.size();
    const std::string level = id.substr(start, end - start);
    // The last "@" divides the level, so a component name may itself contain one.
    const auto at = level.rfind('@');
    if (at == std::string::npos || !EqualsNoCase(level.substr(at + 1), holder)) return nullptr;
    fullName += (fullName.empty() ? "" : "/") + level.substr(0, at);
    component = FindComponent(assembly, fullName);
    if (!component) return nullptr;
    holder = model::FileStemOf(component->GetPathName());
    start = end + 1;
  }
  return component;
}

}  // namespace

bool ModelDocExtension::SelectByID2(const std::string& name, const std::string& type, double x,
                                    double y, double z, bool append, int /*mark*/,
                                    const Variant& /*callout*/, int /*selectOption*/) {
  Enter("SelectByID2");
  if (!EqualsNoCase(type, "COMPONENT")) return false;
  const auto component = ComponentOfSelectID(*doc_, name);
  if (!component) return false;
  auto& items = doc_->UserState().selection.items;
  // Clearing waits until the component is known, so a failed call keeps the old selection. With
  // append, a component already listed is entered again.
  if (!append) items.clear();
  // The point is stored as given and plays no part in finding the component.
  items.push_back(SelectedItem{sel_type::kComponents, {x, y, z}, component->Name2()});
  return true;
}

void AddExtensionSelectionMembers(automation::MemberList<ModelDocExtension>& m) {
  using E = ModelDocExtension;
  using automation::CBool;
  using automation::CDbl;
  using automation::CLng;
  using automation::CStr;
  m.Method("SelectByID2", {9, 0}, [](E& e, Args& a) {
    return Variant(e.SelectByID2(CStr(a[0]), CStr(a[1]), CDbl(a[2]), CDbl(a[3]), CDbl(a[4]),
                                 CBool(a[5]), CLng(a[6]), a[7], CLng(a[8])));
  });
}

}  // namespace platform::sldworks

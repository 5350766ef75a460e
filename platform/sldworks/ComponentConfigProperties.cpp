// The assembly's call that sets the per-configuration properties of the selected component.
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ComponentSelection.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/Selection.h"
#include "platform/sldworks/SwConstants.h"

namespace platform::sldworks {

using automation::Args;
using automation::CBool;
using automation::CLng;
using automation::CStr;
using automation::Variant;

// Applies the four settings to one component: the first selected one is looked up by its path name
// in the component tree of the chosen configuration, and its setters do the writing. False means
// that no component is selected, the configuration is unknown, the tree holds no component of that
// name, or the suppression change was refused.
bool AssemblyDoc::CompConfigProperties4(int suppression, int solving, bool visible,
                                        bool useNamedConfiguration,
                                        const std::string& configurationName, bool excludeFromBom) {
  Enter("CompConfigProperties4");
  const SelectedItem* selected = nullptr;
  // Only the first component in the selection counts; items of other types before it are skipped
  // and later components are left alone.
  for (const SelectedItem& item : UserState().selection.items)
    if (item.type == sel_type::kComponents) {
      selected = &item;
      break;
    }
  if (!selected) return false;
  const std::string config =
      useNamedConfiguration ? configurationName : Model().activeConfiguration;
  if (!model::FindConfiguration(Model(), config)) return false;

  // The component as the configuration holds it, at any level.
  auto root = Component2::Root(std::static_pointer_cast<ModelDoc2>(shared_from_this()), config);
  std::vector<automation::ObjectRef> all;
  root->AppendChildren(all, true);
  for (const auto& object : all) {
    auto component = std::static_pointer_cast<Component2>(object);
    // Select4 stores the full path from Name2, such as "SubFrame-1/Bracket-1", so the whole path
    // is compared and not just the last part.
    if (!automation::EqualsNoCase(component->Name2(), selected->component)) continue;
    // Suppression goes first because it is the one step that can be refused; solving, visibility
    // and the BOM flag are then still untouched.
    if (component->SetSuppression2(suppression) != suppression_result::kChangeOk) return false;
    component->SetSolving(solving);
    component->SetVisible(visible ? 1 : 0);
    component->SetExcludeFromBOM(excludeFromBom);
    return true;
  }
  return false;
}

void AddComponentConfigPropertiesMembers(automation::MemberList<AssemblyDoc>& m) {
  m.Method("CompConfigProperties4", {6, 0}, [](AssemblyDoc& d, Args& a) {
    return Variant(d.CompConfigProperties4(CLng(a[0]), CLng(a[1]), CBool(a[2]), CBool(a[3]),
                                           CStr(a[4]), CBool(a[5])));
  });
}

}  // namespace platform::sldworks

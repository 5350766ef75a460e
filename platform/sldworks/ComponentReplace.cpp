/*
 * Points component entries at another model file. Both public calls end in ReplaceModel, which
 * loads the file and rewrites a single entry in the document that holds it. ReplaceComponent
 * serves one component and reads its preset answer from the top assembly's user state.
 * ReplaceComponents starts from the selection, gathers its targets and only then changes them.
 */
#include "platform/sldworks/ComponentReplace.h"

#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"

namespace platform::sldworks {

using automation::Args;
using automation::CBool;
using automation::CStr;
using automation::EqualsNoCase;
using automation::Variant;
namespace md = model;

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// The folder part of a component's name ("SubFrame-1/" for "SubFrame-1/Bracket-1").
std::string LevelOf(const std::string& name) {
  // A first-level name has no slash and gives an empty level, so all first-level components count
  // as lying beside each other.
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

// The entry is written only once the file has loaded, so a false result leaves it as it was.
bool Component2::ReplaceModel(const std::string& file, const std::string& configuration) {
  if (root_) return false;
  const md::DocType type = md::DocTypeOfPath(file);
  if (type != md::DocType::Part && type != md::DocType::Assembly) return false;
  auto app = owner_->App();
  auto model = app ? app->LoadReference(file) : nullptr;
  // The comparison is with the document that holds the entry, which must not become its own
  // component.
  if (!model || model == owner_) return false;
  md::Component& data = Data();
  data.file = model->Path();
  data.configuration = configuration;
  owner_->MarkDirty();
  // Runs after the entry has its new path, as only then can the old model have lost its last
  // reference.
  app->ReleaseUnusedReferences();
  return true;
}

// Climbs to the first-level component, whose owner is the assembly the tree is seen from. For
// "SubFrame-1/Bracket-1" the component's own owner_ is the sub-assembly, so it would give the
// wrong document.
ModelDoc2& Component2::TopAssembly() const {
  const Component2* first = this;
  while (first->parent_) first = first->parent_.get();
  return *first->owner_;
}

int Component2::ReplaceComponent(const std::string& file) {
  Enter("ReplaceComponent");
  DocumentUserState& top = TopAssembly().UserState();
  top.replaceCalls.push_back("ReplaceComponent(" + Name2() + ", " + file + ")");
  // Any preset answer but kDone is returned at once: the call is on record, but the entry is not
  // touched.
  if (top.replaceComponentAnswer != replace_result::kDone) return top.replaceComponentAnswer;
  // The configuration stays where the new model has one of that name.
  std::string configuration = Data().configuration;
  auto app = owner_->App();
  auto model = app ? app->LoadReference(file) : nullptr;
  // An empty configuration stands for the new model's active one. If the entry refers to "Long"
  // and the new model has no "Long", the reference falls back to that.
  if (model && !md::FindConfiguration(model->Model(), configuration)) configuration.clear();
  return ReplaceModel(file, configuration) ? replace_result::kDone : replace_result::kFailed;
}

bool ReplaceComponents(ModelDoc2& assembly, const std::string& file,
                       const std::string& configuration, bool allInstances, bool reAttachMates) {
  DocumentUserState& state = assembly.UserState();
  state.replaceCalls.push_back("ReplaceComponents(" + file + ", " + configuration + ", " +
                               Flag(allInstances) + ", " + Flag(reAttachMates) + ")");
  // All targets are gathered before the first replacement, because the search for other instances
  // compares file paths that a replacement changes.
  std::vector<std::shared_ptr<Component2>> targets;
  for (const SelectedItem& item : state.selection.items) {
    if (item.type != sel_type::kComponents) continue;
    const auto selected = FindComponent(assembly, item.component);
    if (!selected) continue;
    targets.push_back(selected);
    if (!allInstances) continue;
    const std::string oldFile = selected->GetPathName();
    const std::string level = LevelOf(selected->Name2());
    const Variant all = static_cast<AssemblyDoc&>(assembly).GetComponents(false);
    const auto& array = all.AsArray();
    for (std::int32_t i = array.LBound(1); i <= array.UBound(1); ++i) {
      auto other = std::static_pointer_cast<Component2>(array.At(i).AsObject());
      const std::string name = other->Name2();
      // Only components under the same parent path qualify. With "SubFrame-1/Bracket-1" selected,
      // "SubFrame-1/Bracket-2" can match, but "SubFrame-2/Bracket-1" and "Bracket-1" cannot. The
      // selected component is skipped since it is already a target.
      if (other->IsRoot() || LevelOf(name) != level || EqualsNoCase(name, selected->Name2()))
        continue;
      if (EqualsNoCase(other->GetPathName(), oldFile)) targets.push_back(other);
    }
  }
  bool replaced = false;
  // The call stands left of the || so that it runs for every target; the other way round, the
  // first success would stop the rest. One success is enough for true.
  for (const auto& target : targets)
    replaced = target->ReplaceModel(file, configuration) || replaced;
  return replaced;
}

void AddComponentReplaceMembers(automation::MemberList<AssemblyDoc>& m) {
  m.Method("ReplaceComponents", {4, 0}, [](AssemblyDoc& d, Args& a) {
    return Variant(ReplaceComponents(d, CStr(a[0]), CStr(a[1]), CBool(a[2]), CBool(a[3])));
  });
}

void AddComponentReplaceMembers(automation::MemberList<Component2>& m) {
  m.Method("ReplaceComponent", {1, 0},
           [](Component2& c, Args& a) { return Variant(c.ReplaceComponent(CStr(a[0]))); });
}

}  // namespace platform::sldworks

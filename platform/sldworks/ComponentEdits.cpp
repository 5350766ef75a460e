/*
 * Edits the component entries of an assembly document: insertion and deletion work on the active
 * configuration alone, while a rename reaches the entries of every configuration. Each edit does
 * its checks first, so a refused one leaves the entries as they were. After a change the document
 * is marked dirty, and then the application, if there is one, raises the item event, so handlers
 * meet the finished state. New names are built from the file stem and an instance number that is
 * counted over all configurations.
 */
#include "platform/sldworks/ComponentEdits.h"

#include <algorithm>
#include <cctype>

#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/win/WindowsPath.h"

namespace platform::sldworks {

using automation::EqualsNoCase;
namespace md = model;

namespace {

// The instance number of `name` when it is "<stem>-<digits>"; 0 otherwise.
int InstanceNumber(const std::string& name, const std::string& stem) {
  // The length test comes first: it guarantees that the character at stem.size() exists and that
  // at least one more follows. With the stem "Bracket", "bracket-12" goes on to give 12, while
  // "Bracket-" and "Bracket2-1" give 0.
  if (name.size() <= stem.size() + 1 || name[stem.size()] != '-' ||
      !EqualsNoCase(name.substr(0, stem.size()), stem))
    return 0;
  std::string digits = name.substr(stem.size() + 1);
  // Nine digits are at most 999999999, which fits an int; a longer number could make std::stoi
  // throw.
  if (digits.size() > 9 ||
      !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  return std::stoi(digits);
}

// Looks through every configuration, as a name used only in an inactive one still counts as taken.
bool HasComponentNamed(const md::Document& model, const std::string& name) {
  for (const md::Configuration& config : model.configurations)
    for (const md::Component& c : config.components)
      if (EqualsNoCase(c.name, name)) return true;
  return false;
}

}  // namespace

// Every null return comes before the new entry is stored, so the assembly's component list is then
// unchanged.
std::shared_ptr<Component2> AddComponentToAssembly(ModelDoc2& assembly, const std::string& file,
                                                   const std::string& configuration, double x,
                                                   double y, double z) {
  md::Document& model = assembly.Model();
  md::Configuration* active = md::FindConfiguration(model, model.activeConfiguration);
  auto app = assembly.App();
  if (model.type != md::DocType::Assembly || !active || !app) return nullptr;
  md::DocType type = md::DocTypeOfPath(file);
  if (type != md::DocType::Part && type != md::DocType::Assembly) return nullptr;
  auto component = app->LoadReference(file);
  // A document cannot be a component of itself.
  if (!component || component.get() == &assembly) return nullptr;

  // Instance numbers count on from the highest of any configuration, as names stay unique.
  std::string stem = md::FileStemOf(component->Path());
  // Starting at 0 gives the first instance the number 1. Gaps are not filled: with "Bracket-1" and
  // "Bracket-4" present, the new component becomes "Bracket-5".
  int number = 0;
  for (const md::Configuration& config : model.configurations)
    for (const md::Component& c : config.components)
      number = std::max(number, InstanceNumber(c.name, stem));
  md::Component entry;
  entry.name = stem + "-" + std::to_string(number + 1);
  // The path of the loaded document is kept, not the text the caller passed.
  entry.file = component->Path();
  entry.configuration = configuration;
  // Only the origin is set; the rest of the transform keeps its default, the identity.
  entry.transform[9] = x;
  entry.transform[10] = y;
  entry.transform[11] = z;
  active->components.push_back(entry);
  assembly.MarkDirty();
  app->OnItemAdded(assembly, notify_entity::kComponent, entry.name);
  return std::make_shared<Component2>(assembly.SharedSelf(), active->name, entry.name, "");
}

bool DeleteComponentFromAssembly(ModelDoc2& assembly, const std::string& name) {
  md::Document& model = assembly.Model();
  md::Configuration* active = md::FindConfiguration(model, model.activeConfiguration);
  if (!active) return false;
  auto& components = active->components;
  auto it = std::find_if(components.begin(), components.end(),
                         [&](const md::Component& c) { return EqualsNoCase(c.name, name); });
  if (it == components.end()) return false;
  // The name is copied before the erase destroys the entry. The event then carries the stored
  // spelling, which may differ in case from the one given.
  std::string gone = it->name;
  components.erase(it);
  assembly.MarkDirty();
  if (auto app = assembly.App()) {
    app->OnItemDeleted(assembly, notify_entity::kComponent, gone);
    // This has to follow the erase: until then the entry itself still refers to the model.
    app->ReleaseUnusedReferences();
  }
  return true;
}

// Takes a plain name without a path. For "SubFrame-1/Bracket-1", the name "Plate-1" renames the
// entry in the sub-assembly's document, while "SubFrame-1/Plate-1" raises an error because of the
// slash.
void Component2::SetName2(const std::string& given) {
  Enter("Name2");
  if (root_) automation::Raise(automation::err::kInvalidProcedureCall);
  // Its own name as Name2 gives it (with the path of a component in a sub-assembly) changes
  // nothing.
  if (given == prefix_ + Data().name) return;
  auto app = owner_->App();
  // Upper-casing comes before the comparison with the old name, so "bracket-1" given for
  // "BRACKET-1" is no change when the option is on.
  const std::string name =
      app && app->RenamesComponentsInUpperCase() ? automation::UCase(given) : given;
  std::string old = Data().name;
  // The comparison is exact, so a change of case alone goes on. The test for a taken name leaves
  // that case out, because the component would otherwise collide with its own entry.
  if (name == old) return;
  // Names are unique in the assembly and cannot hold the separators of component paths.
  bool taken = !EqualsNoCase(name, old) && HasComponentNamed(owner_->Model(), name);
  if (name.empty() || name.find_first_of("/@<>") != std::string::npos || taken)
    automation::Raise(automation::err::kInvalidProcedureCall);
  // The other configurations hold entries of the same component under the same name, and leaving
  // one out would split it into two names.
  for (md::Configuration& config : owner_->Model().configurations)
    for (md::Component& c : config.components)
      if (EqualsNoCase(c.name, old)) c.name = name;
  // The object finds its entry by name, so its own copy has to follow the rename.
  name_ = name;
  owner_->MarkDirty();
  if (app) app->OnItemRenamed(*owner_, notify_entity::kComponent, old, name);
}

}  // namespace platform::sldworks

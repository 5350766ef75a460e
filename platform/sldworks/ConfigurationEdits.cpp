/*
 * Adds configurations to a part or assembly document and deletes them. A new one starts with a
 * copy of another's component entries, taken from the named parent or, without one, from the
 * active configuration. The checks come before any change, and a successful edit marks the
 * document dirty before the application raises its event.
 */
#include "platform/sldworks/ConfigurationEdits.h"

#include <algorithm>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwEvents.h"

namespace platform::sldworks {

using automation::EqualsNoCase;
namespace md = model;

bool AddConfigurationToDocument(ModelDoc2& doc, const std::string& name,
                                const std::string& parent) {
  md::Document& model = doc.Model();
  if (model.type == md::DocType::Drawing || model.configurations.empty()) return false;
  if (name.empty() || name.find('@') != std::string::npos || md::FindConfiguration(model, name))
    return false;
  const md::Configuration* source =
      md::FindConfiguration(model, parent.empty() ? model.activeConfiguration : parent);
  if (!source) return false;
  md::Configuration added;
  added.name = name;
  // With a parent the new configuration is derived and stores the parent's name as the document
  // spells it. Without one it stands alone, though its components still come from the active
  // configuration.
  if (!parent.empty()) {
    added.parent = source->name;
    added.derived = true;
  }
  // Has to come before the push_back, which may move the list's elements and leave source
  // dangling.
  added.components = source->components;
  model.configurations.push_back(std::move(added));
  doc.MarkDirty();
  if (auto app = doc.App()) app->OnItemAdded(doc, notify_entity::kConfiguration, name);
  return true;
}

bool DeleteConfigurationFromDocument(ModelDoc2& doc, const std::string& name) {
  md::Document& model = doc.Model();
  const md::Configuration* config = md::FindConfiguration(model, name);
  // The active configuration cannot go, since the document refers to it by name.
  if (!config || EqualsNoCase(config->name, model.activeConfiguration)) return false;
  std::string gone = config->name;
  // A configuration with derived ones is kept, as their parent name would otherwise point nowhere.
  bool hasDerived = std::any_of(
      model.configurations.begin(), model.configurations.end(),
      [&](const md::Configuration& c) { return c.derived && EqualsNoCase(c.parent, gone); });
  if (hasDerived) return false;
  auto& list = model.configurations;
  // The search cannot miss: gone was copied from an entry of this same list, with its exact
  // spelling.
  list.erase(std::find_if(list.begin(), list.end(),
                          [&](const md::Configuration& c) { return c.name == gone; }));
  doc.MarkDirty();
  if (auto app = doc.App()) {
    app->OnItemDeleted(doc, notify_entity::kConfiguration, gone);
    app->ReleaseUnusedReferences();
  }
  return true;
}

}  // namespace platform::sldworks

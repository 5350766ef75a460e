#pragma once
// Configurations the user adds to or deletes from a part or assembly (SolidWorks offers no member
// for either). Each change marks the document changed and raises the item notification.
#include <string>

namespace platform::sldworks {

class ModelDoc2;

// Adds configuration `name`; with a `parent`, a configuration derived from it. The new one starts
// with the components of its parent, else of the active configuration. False for an empty or
// taken name, an unknown parent or a document without configurations (a drawing).
bool AddConfigurationToDocument(ModelDoc2& doc, const std::string& name, const std::string& parent);

// Deletes configuration `name`. The active one, and one that others derive from, are refused
// (false).
bool DeleteConfigurationFromDocument(ModelDoc2& doc, const std::string& name);

}  // namespace platform::sldworks

#pragma once
// Inserting one document into another where no selection or view is involved: a part as the base
// part of another part, and the older rebuild call that insertions end with.
#include <string>

namespace platform::sldworks {

class ModelDoc2;

// PartDoc.InsertBasePart: a base-part feature ("Stock", named after the file) that refers to the
// part `file`, loaded as a reference. False for a target or file that is no part, or a part that
// does not load.
bool InsertBasePart(ModelDoc2& part, const std::string& file);

// ModelDoc2.EditRebuild, the call that older revisions offer: rebuilds what needs it.
void EditRebuild(ModelDoc2& doc);

}  // namespace platform::sldworks

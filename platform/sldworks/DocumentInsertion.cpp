/*
 * Adds a base part to a part as a feature pointing at the other file, and records rebuild calls on
 * a document. Both work on the in-memory state.
 */
#include "platform/sldworks/DocumentInsertion.h"

#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"

namespace platform::sldworks {

namespace md = model;

bool InsertBasePart(ModelDoc2& part, const std::string& file) {
  auto app = part.App();
  if (!app || part.Model().type != md::DocType::Part ||
      md::DocTypeOfPath(file) != md::DocType::Part)
    return false;
  const auto base = app->LoadReference(file);
  // Compared by identity, since a part must not become its own base; nothing has been changed yet.
  if (!base || base.get() == &part) return false;
  md::Feature feature;
  feature.name = md::FileStemOf(base->Path());
  feature.typeName = "Stock";
  feature.parentFile = base->Path();
  part.Model().features.push_back(feature);
  part.MarkDirty();
  return true;
}

void EditRebuild(ModelDoc2& doc) {
  doc.Rebuilds().needsRebuild = false;
  doc.Rebuilds().calls.push_back("EditRebuild");
}

}  // namespace platform::sldworks

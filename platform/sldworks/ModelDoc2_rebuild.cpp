// Rebuilding a document.
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

void ModelDoc2::Rebuild(int options) {
  Enter("Rebuild");
  ++rebuilds_.rebuilds;
  rebuilds_.lastOptions = options;
}

bool ModelDoc2::ForceRebuild3(bool topOnly) {
  Enter("ForceRebuild3");
  ++rebuilds_.forcedRebuilds;
  rebuilds_.lastTopOnly = topOnly;
  return !rebuilds_.rebuildErrors;
}

}  // namespace platform::sldworks

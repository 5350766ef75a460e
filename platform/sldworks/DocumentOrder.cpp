// The walk over every loaded document in load order, references of other documents included; a
// caller tells the user's documents from references by their visibility.
#include <algorithm>

#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"

namespace platform::sldworks {

std::shared_ptr<ModelDoc2> SldWorks::GetFirstDocument() const {
  Enter("GetFirstDocument");
  return docs_.empty() ? nullptr : docs_.front();
}

std::shared_ptr<ModelDoc2> SldWorks::NextLoaded(const ModelDoc2& doc) const {
  auto it =
      std::find_if(docs_.begin(), docs_.end(), [&](const auto& d) { return d.get() == &doc; });
  if (it == docs_.end() || ++it == docs_.end()) return nullptr;
  return *it;
}

std::shared_ptr<ModelDoc2> ModelDoc2::GetNext() {
  Enter("GetNext");
  auto app = App();
  return app ? app->NextLoaded(*this) : nullptr;
}

}  // namespace platform::sldworks

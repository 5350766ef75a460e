#include "platform/sldworks/LoadedPathIndex.h"

#include <algorithm>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

void LoadedPathIndex::Add(const std::shared_ptr<ModelDoc2>& doc, const std::string& path) {
  if (path.empty()) return;
  byPath_[automation::UpperCase(path)].push_back(doc);
}

bool LoadedPathIndex::Remove(const ModelDoc2& doc, const std::string& path) {
  if (path.empty()) return false;
  const auto it = byPath_.find(automation::UpperCase(path));
  if (it == byPath_.end()) return false;
  auto& docs = it->second;
  const auto kept = std::remove_if(docs.begin(), docs.end(), [&](const auto& d) { return d.get() == &doc; });
  const bool removed = kept != docs.end();
  docs.erase(kept, docs.end());
  if (docs.empty()) byPath_.erase(it);
  return removed;
}

const std::vector<std::shared_ptr<ModelDoc2>>* LoadedPathIndex::Find(const std::string& path) const {
  const auto it = byPath_.find(automation::UpperCase(path));
  return it == byPath_.end() ? nullptr : &it->second;
}

}  // namespace platform::sldworks

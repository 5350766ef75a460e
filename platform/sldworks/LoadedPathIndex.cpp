/*
 * Finds loaded documents by full path or by file name through two hash maps with upper-cased keys.
 * Add and Remove change both maps together, and count_ follows the path map. The index does not
 * notice a document's path changing: the caller must remove it under the old path and add it under
 * the new one.
 */
#include "platform/sldworks/LoadedPathIndex.h"

#include <algorithm>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/win/WindowsPath.h"

namespace platform::sldworks {

namespace {

template <typename Map>
bool RemoveFrom(Map& map, const std::string& key, const ModelDoc2& doc) {
  const auto it = map.find(key);
  if (it == map.end()) return false;
  auto& docs = it->second;
  const auto kept =
      std::remove_if(docs.begin(), docs.end(), [&](const auto& d) { return d.get() == &doc; });
  const bool removed = kept != docs.end();
  docs.erase(kept, docs.end());
  // Dropping the emptied entry keeps the rule that a found list holds at least one document, so
  // null alone means none.
  if (docs.empty()) map.erase(it);
  return removed;
}

template <typename Map>
const std::vector<std::shared_ptr<ModelDoc2>>* FindIn(const Map& map, const std::string& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void LoadedPathIndex::Add(const std::shared_ptr<ModelDoc2>& doc, const std::string& path) {
  if (path.empty()) return;
  byPath_[automation::UpperCase(path)].push_back(doc);
  // Files of the same name in different folders share one entry here, but not in byPath_.
  byFileName_[automation::UpperCase(win::FileNameOf(path))].push_back(doc);
  ++count_;
}

bool LoadedPathIndex::Remove(const ModelDoc2& doc, const std::string& path) {
  if (path.empty()) return false;
  RemoveFrom(byFileName_, automation::UpperCase(win::FileNameOf(path)), doc);
  const bool removed = RemoveFrom(byPath_, automation::UpperCase(path), doc);
  if (removed) --count_;
  return removed;
}

const std::vector<std::shared_ptr<ModelDoc2>>* LoadedPathIndex::Find(
    const std::string& path) const {
  return FindIn(byPath_, automation::UpperCase(path));
}

const std::vector<std::shared_ptr<ModelDoc2>>* LoadedPathIndex::FindByFileName(
    const std::string& name) const {
  return FindIn(byFileName_, automation::UpperCase(name));
}

}  // namespace platform::sldworks

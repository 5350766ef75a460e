#pragma once
// The loaded documents by their full path folded for case, and by the file name of that path (a
// saved document's title), so that finding the document of a path or title costs one look-up
// instead of a comparison with every loaded document.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::sldworks {

class ModelDoc2;

class LoadedPathIndex {
 public:
  // Documents without a path (new, never saved) are not kept.
  void Add(const std::shared_ptr<ModelDoc2>& doc, const std::string& path);
  // False when the document was not kept under that path.
  bool Remove(const ModelDoc2& doc, const std::string& path);
  void Clear() {
    byPath_.clear();
    byFileName_.clear();
    count_ = 0;
  }
  // How many documents are kept (each under its one path).
  std::size_t Count() const { return count_; }
  // The documents whose path equals `path` without regard to case; null when none.
  const std::vector<std::shared_ptr<ModelDoc2>>* Find(const std::string& path) const;
  // The documents whose path ends in the file name `name`, without regard to case, in the order
  // they were kept; null when none.
  const std::vector<std::shared_ptr<ModelDoc2>>* FindByFileName(const std::string& name) const;

 private:
  using Documents = std::vector<std::shared_ptr<ModelDoc2>>;
  std::unordered_map<std::string, Documents> byPath_;
  std::unordered_map<std::string, Documents> byFileName_;
  std::size_t count_ = 0;
};

}  // namespace platform::sldworks

#pragma once
// A feature of a document, or a sub-feature of one.
#include <memory>
#include <string>
#include <vector>

#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;

class Feature : public SwObject {
 public:
  // `path` holds the index in the feature list, then in the sub-feature lists below it.
  Feature(std::shared_ptr<ModelDoc2> doc, std::vector<std::size_t> path);

  std::string Name() const;
  void SetName(const std::string& name);
  std::string GetTypeName2() const;
  // Null after the last feature of its list.
  std::shared_ptr<Feature> GetNextFeature();
  std::shared_ptr<Feature> GetFirstSubFeature();
  std::shared_ptr<Feature> GetNextSubFeature();
  // The object behind the feature: the configuration a "PartConfiguration" or "Configuration"
  // feature stands for (by its name); null for other features.
  automation::ObjectRef GetSpecificFeature2();

  // The position in the feature lists (what the persistent reference keeps) and the document.
  const std::vector<std::size_t>& Path() const { return path_; }
  const std::shared_ptr<ModelDoc2>& Document() const { return doc_; }

  const automation::MemberTable& Members() const override;

 private:
  const model::Feature& Data() const;
  model::Feature& Data();
  std::shared_ptr<Feature> Sibling();

  std::shared_ptr<ModelDoc2> doc_;
  std::vector<std::size_t> path_;
};

}  // namespace platform::sldworks

// A document's dependencies and external file references, derived from its model's references.
#include <vector>

#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/Dependencies.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"

namespace platform::sldworks {

using automation::Variant;
namespace md = model;

namespace {

// Depth first, each feature ahead of its sub-features. This order decides which reference counts
// as the first and how the elements of the lists are arranged.
void CollectFeatureReferences(const std::vector<md::Feature>& features,
                              std::vector<const md::Feature*>& out) {
  for (const md::Feature& f : features) {
    if (!f.parentFile.empty()) out.push_back(&f);
    CollectFeatureReferences(f.subFeatures, out);
  }
}

// The pointers lead into the model's own features, so they hold only until those vectors change.
// Use them at once and do not keep them.
std::vector<const md::Feature*> FeatureReferences(const md::Document& model) {
  std::vector<const md::Feature*> out;
  CollectFeatureReferences(model.features, out);
  return out;
}

// Element i of the array is values[i], counted from 0, so the states line up with the string lists
// beside them.
Variant LongArray(const std::vector<int>& values) {
  automation::SafeArray array(automation::VarType::Long,
                              {{0, static_cast<std::int32_t>(values.size())}});
  for (std::size_t i = 0; i < values.size(); ++i)
    array.Set(static_cast<std::int32_t>(i), Variant(values[i]));
  return Variant(std::move(array));
}

}  // namespace

Variant ModelDoc2::GetDependencies2(bool traverse, bool /*searchRules*/, bool readOnlyInfo) const {
  Enter("GetDependencies2");
  auto app = App();
  // Without the application there is nothing to resolve the files against, and the result is a
  // default Variant.
  return app ? DependencyList(*app, Model(), traverse, readOnlyInfo) : Variant();
}

std::string ModelDoc2::GetExternalReferenceName() const {
  Enter("GetExternalReferenceName");
  const auto references = FeatureReferences(Model());
  return references.empty() ? std::string() : references.front()->parentFile;
}

int ModelDoc2::ListExternalFileReferencesCount() const {
  Enter("ListExternalFileReferencesCount");
  // Uses the same walk as ListExternalFileReferences, so the count matches the length of its lists
  // as long as the model is unchanged.
  return static_cast<int>(FeatureReferences(Model()).size());
}

ModelDoc2::ExternalFileReferences ModelDoc2::ListExternalFileReferences() const {
  Enter("ListExternalFileReferences");
  std::vector<std::string> models, components, features, dataTypes, entities, featComps;
  std::vector<int> states;
  // Each pass must add one element to all seven vectors, since callers match them by index.
  // Component and entity get empty strings for that reason.
  for (const md::Feature* f : FeatureReferences(Model())) {
    models.push_back(f->parentFile);
    components.emplace_back();
    features.push_back(f->name);
    dataTypes.push_back(f->typeName);
    states.push_back(0);  // the reference is intact
    entities.emplace_back();
    // Feature "Cut1" in a document titled "Part1" gives "Cut1@Part1".
    featComps.push_back(f->name + "@" + GetTitle());
  }
  // The order follows the fields of ExternalFileReferences. All of them are Variants, so a swapped
  // pair would compile and hand callers the wrong list.
  return {detail::StringArray(models),
          detail::StringArray(components),
          detail::StringArray(features),
          detail::StringArray(dataTypes),
          LongArray(states),
          detail::StringArray(entities),
          detail::StringArray(featComps)};
}

}  // namespace platform::sldworks

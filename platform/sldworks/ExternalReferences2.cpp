/*
 * Answers the newer reference queries by taking the older lists from ModelDoc2 and replacing their
 * status list with the statuses kept in the features. Both queries first check for an injected
 * failure under their own name.
 */
#include "platform/sldworks/ExternalReferences2.h"

#include <vector>

#include "platform/sldworks/FailureInjection.h"

namespace platform::sldworks {

using automation::SafeArray;
using automation::Variant;

namespace {

// The statuses in the order the older lists name the references: features, then sub-features.
void CollectStatuses(const std::vector<model::Feature>& features, std::vector<int>& out) {
  // A feature comes before its sub-features, and one without a parent file adds no status.
  // Statuses are matched to the other lists by position alone, so this order must stay that of the
  // older lists.
  for (const model::Feature& f : features) {
    if (!f.parentFile.empty()) out.push_back(f.referenceStatus);
    CollectStatuses(f.subFeatures, out);
  }
}

}  // namespace

int ListExternalFileReferencesCount2(const ModelDoc2& doc) {
  CheckInjectedFailure(doc, doc.TypeName(), "ListExternalFileReferencesCount2");
  return doc.ListExternalFileReferencesCount();
}

ModelDoc2::ExternalFileReferences ListExternalFileReferences2(const ModelDoc2& doc) {
  CheckInjectedFailure(doc, doc.TypeName(), "ListExternalFileReferences2");
  ModelDoc2::ExternalFileReferences lists = doc.ListExternalFileReferences();
  std::vector<int> statuses;
  CollectStatuses(doc.Model().features, statuses);
  SafeArray array(automation::VarType::Long, {{0, static_cast<std::int32_t>(statuses.size())}});
  for (std::size_t i = 0; i < statuses.size(); ++i)
    array.Set(static_cast<std::int32_t>(i), Variant(statuses[i]));
  lists.status = Variant(std::move(array));
  return lists;
}

void HandOutExternalFileReferences(const ModelDoc2::ExternalFileReferences& lists,
                                   automation::Args& a) {
  // The caller must supply seven arguments, as the member's registration declares.
  a[0] = lists.model;
  a[1] = lists.component;
  a[2] = lists.feature;
  a[3] = lists.dataType;
  a[4] = lists.status;
  a[5] = lists.entity;
  a[6] = lists.featComp;
}

}  // namespace platform::sldworks

/*
 * Presents one feature of a document's feature tree as an automation object. A Feature keeps no
 * feature data, only the document and a path of indexes, and Data() follows that path through the
 * model anew for a member that reads or writes the feature. Moving to a neighbour or a child
 * builds a new Feature with a changed path. Because identity is a position, inserting or deleting
 * an earlier feature makes the same path mean another one.
 */
#include "platform/sldworks/Feature.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

using automation::Args;
using automation::Variant;
namespace md = model;

namespace {

// The list that holds the feature at `path` (the document's, or a feature's sub-features).
std::vector<md::Feature>* ListOf(md::Document& doc, const std::vector<std::size_t>& path) {
  // Follows all indexes but the last, which the caller checks itself. For the path {2, 0, 1} the
  // result is the sub-feature list of features[2].subFeatures[0], and 1 is the position in it.
  std::vector<md::Feature>* list = &doc.features;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    if (path[i] >= list->size()) return nullptr;
    list = &(*list)[path[i]].subFeatures;
  }
  return list;
}

}  // namespace

// The path needs at least one index, since Data() and Sibling() take its last element.
Feature::Feature(std::shared_ptr<ModelDoc2> doc, std::vector<std::size_t> path)
    : doc_(std::move(doc)), path_(std::move(path)) {}

md::Feature& Feature::Data() {
  std::vector<md::Feature>* list = ListOf(doc_->Model(), path_);
  // The reference returned below points into the model's vector, so it must not be kept across a
  // change to that list.
  if (!list || path_.back() >= list->size()) Gone();
  return (*list)[path_.back()];
}

const md::Feature& Feature::Data() const { return const_cast<Feature*>(this)->Data(); }

std::string Feature::Name() const {
  Enter("Name");
  return Data().name;
}

void Feature::SetName(const std::string& name) {
  Enter("Name");
  md::Feature& data = Data();
  // Writing the same name again leaves the document clean.
  if (data.name == name) return;
  data.name = name;
  doc_->MarkDirty();
}

std::string Feature::GetTypeName2() const {
  Enter("GetTypeName2");
  return Data().typeName;
}

std::shared_ptr<Feature> Feature::Sibling() {
  Data();  // this feature must still exist
  // Only the last index moves, so {3, 1} becomes {3, 2} and the search stays within one list; this
  // is why it serves features and sub-features alike.
  std::vector<std::size_t> next = path_;
  ++next.back();
  std::vector<md::Feature>* list = ListOf(doc_->Model(), next);
  if (!list || next.back() >= list->size()) return nullptr;
  return std::make_shared<Feature>(doc_, std::move(next));
}

std::shared_ptr<Feature> Feature::GetNextFeature() {
  Enter("GetNextFeature");
  return Sibling();
}

std::shared_ptr<Feature> Feature::GetNextSubFeature() {
  Enter("GetNextSubFeature");
  return Sibling();
}

std::shared_ptr<Feature> Feature::GetFirstSubFeature() {
  Enter("GetFirstSubFeature");
  if (Data().subFeatures.empty()) return nullptr;
  std::vector<std::size_t> first = path_;
  first.push_back(0);
  return std::make_shared<Feature>(doc_, std::move(first));
}

automation::ObjectRef Feature::GetSpecificFeature2() {
  Enter("GetSpecificFeature2");
  const md::Feature& data = Data();
  if (data.typeName != "PartConfiguration" && data.typeName != "Configuration") return nullptr;
  // A configuration feature whose name matches no configuration gives null, like a feature of
  // another type.
  if (!md::FindConfiguration(doc_->Model(), data.name)) return nullptr;
  return std::make_shared<Configuration>(doc_,
                                         md::FindConfiguration(doc_->Model(), data.name)->name);
}

const automation::MemberTable& Feature::Members() const {
  using F = Feature;
  // Built on the first call and shared by all Feature objects, so the lambdas take the object as
  // an argument instead of capturing it.
  static const automation::MemberList<F> table = [] {
    automation::MemberList<F> m("Feature");
    m.Get("Name", [](F& f, Args&) { return Variant(f.Name()); })
        .Let("Name", [](F& f, Args& a) { f.SetName(automation::CStr(a[0])); })
        .Method("GetTypeName2", [](F& f, Args&) { return Variant(f.GetTypeName2()); })
        .Method("GetNextFeature",
                [](F& f, Args&) { return Variant(automation::ObjectRef(f.GetNextFeature())); })
        .Method("GetFirstSubFeature",
                [](F& f, Args&) { return Variant(automation::ObjectRef(f.GetFirstSubFeature())); })
        .Method("GetNextSubFeature",
                [](F& f, Args&) { return Variant(automation::ObjectRef(f.GetNextSubFeature())); })
        .Method("GetSpecificFeature2",
                [](F& f, Args&) { return Variant(f.GetSpecificFeature2()); });
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks

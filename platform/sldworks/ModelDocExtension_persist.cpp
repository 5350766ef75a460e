// Persistent references of a document's objects: a configuration's identifier is kept in the
// model (stored in the file, or given on first request), so it follows renames and is saved with
// the file; the others are made here, their first byte telling the kind: the document itself, or
// a feature (its position in the feature lists, two bytes a level).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/automation/Convert.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/Feature.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/ModelDocExtension.h"

namespace platform::sldworks {

using automation::ObjectRef;
using automation::Variant;
namespace md = model;

namespace {

constexpr std::uint8_t kDocumentKind = 1;
constexpr std::uint8_t kConfigurationKind = 2;
constexpr std::uint8_t kFeatureKind = 3;
constexpr int kFound = 0;
constexpr int kNotAnIdentifier = 1;
constexpr int kGone = 2;

using Bytes = std::vector<std::uint8_t>;

Variant ByteArray(const Bytes& bytes) {
  std::vector<Variant> elements;
  for (std::uint8_t b : bytes) elements.push_back(Variant::Byte(b));
  return Variant(automation::SafeArray::Of(std::move(elements)));
}

// The bytes of a variant array; false when an element is no number from 0 to 255.
bool BytesOf(const Variant& value, Bytes& bytes) {
  if (!value.IsArray()) return false;
  for (const Variant& element : value.AsArray().Elements()) {
    const std::int32_t b = automation::CLng(element);
    if (b < 0 || b > 255) return false;
    bytes.push_back(static_cast<std::uint8_t>(b));
  }
  return !bytes.empty();
}

// A new configuration identifier: the kind and a number above every number in use.
Bytes NewConfigurationId(const md::Document& doc) {
  std::uint32_t highest = 0;
  for (const md::Configuration& c : doc.configurations) {
    if (c.persistentId.size() == 5 && c.persistentId[0] == kConfigurationKind) {
      std::uint32_t n = 0;
      for (int i = 4; i >= 1; --i) n = (n << 8) | c.persistentId[i];
      highest = std::max(highest, n);
    }
  }
  const std::uint32_t next = highest + 1;
  return {kConfigurationKind, static_cast<std::uint8_t>(next), static_cast<std::uint8_t>(next >> 8),
          static_cast<std::uint8_t>(next >> 16), static_cast<std::uint8_t>(next >> 24)};
}

}  // namespace

Variant ModelDocExtension::GetPersistReference3(const ObjectRef& object) {
  Enter("GetPersistReference3");
  if (!object) return Variant();
  if (object.get() == static_cast<automation::Dispatch*>(doc_.get()))
    return ByteArray({kDocumentKind});
  if (auto* config = dynamic_cast<Configuration*>(object.get())) {
    if (config->Document() != doc_) return Variant();
    md::Configuration* data = md::FindConfiguration(doc_->Model(), config->Name());
    if (!data) return Variant();
    if (data->persistentId.empty()) data->persistentId = NewConfigurationId(doc_->Model());
    return ByteArray(data->persistentId);
  }
  if (auto* feature = dynamic_cast<Feature*>(object.get())) {
    if (feature->Document() != doc_) return Variant();
    Bytes bytes{kFeatureKind};
    for (std::size_t index : feature->Path()) {
      bytes.push_back(static_cast<std::uint8_t>(index));
      bytes.push_back(static_cast<std::uint8_t>(index >> 8));
    }
    return ByteArray(bytes);
  }
  return Variant();
}

ObjectRef ModelDocExtension::GetObjectFromPersistReference3(const Variant& persistId,
                                                            int& errorCode) {
  Enter("GetObjectFromPersistReference3");
  errorCode = kNotAnIdentifier;
  Bytes bytes;
  if (!BytesOf(persistId, bytes)) return nullptr;
  md::Document& model = doc_->Model();
  // A configuration's identifier is whatever its file stored.
  for (const md::Configuration& c : model.configurations) {
    if (c.persistentId == bytes) {
      errorCode = kFound;
      return std::make_shared<Configuration>(doc_, c.name);
    }
  }
  switch (bytes[0]) {
    case kDocumentKind:
      if (bytes.size() != 1) return nullptr;
      errorCode = kFound;
      return doc_;
    case kConfigurationKind: errorCode = kGone; return nullptr;
    case kFeatureKind: {
      if (bytes.size() < 3 || bytes.size() % 2 != 1) return nullptr;
      std::vector<std::size_t> path;
      for (std::size_t i = 1; i < bytes.size(); i += 2)
        path.push_back(bytes[i] | (bytes[i + 1] << 8));
      // Walks the lists, so that a feature that is gone is told apart from one that is there.
      const std::vector<md::Feature>* list = &model.features;
      for (std::size_t level = 0; level < path.size(); ++level) {
        if (path[level] >= list->size()) {
          errorCode = kGone;
          return nullptr;
        }
        list = &(*list)[path[level]].subFeatures;
      }
      errorCode = kFound;
      return std::make_shared<Feature>(doc_, std::move(path));
    }
    default: return nullptr;
  }
}

}  // namespace platform::sldworks

#pragma once
// What the traversal and the save into Norvane need to know of one component, as a record the type
// library publishes. Fields in the published order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct swComponentInfo {
  // The record's id in the type library.
  static constexpr platform::automation::Guid kGuid =
      platform::automation::Guid::Literal("{ED221439-5736-4E00-9A78-A3841DB719FF}");

  std::string TopDocument;   // the document the component is seen from (full file name)
  std::string FullFileName;  // the component's model, trimmed
  std::string FullName;      // "Frame-1/Bolt-3"
  std::string CustomName;    // the last level without its instance number ("Bolt")
  std::string CompPath;      // "Frame-1/"; empty at the first level
  std::string Instance;      // "3"
  std::string SelectID;      // "Frame-1@Machine/Bolt-3@Frame"
  std::string ReferencedConfiguration;
  std::int32_t Suppression = 0;
  std::int32_t Visibility = 0;
  platform::automation::Variant ExternalFileReferences;
  std::string ExternalReferenceName;
  std::string ParentDoc;
};

// Where the records were kept in a variant array: the empty list stands for Empty.
using swComponentInfos = std::vector<swComponentInfo>;

}  // namespace nrvsw

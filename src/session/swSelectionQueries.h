#pragma once
// A document's selection manager asked in the generation of the running CAD revision: from
// revision 14 on the queries take a mark (-1 reads every mark). The revision is read before each
// query, as the session may change in between.
#include <cstdint>

#include "platform/automation/Variant.h"

namespace nrvsw {

class swSelectionQueries {
 public:
  explicit swSelectionQueries(platform::automation::ObjectRef manager);
  std::int32_t Count() const;
  std::int32_t Type(std::int32_t index) const;
  platform::automation::ObjectRef Object(std::int32_t index) const;
  platform::automation::ObjectRef Component(std::int32_t index) const;
  platform::automation::ObjectRef DrawingView(std::int32_t index) const;

 private:
  platform::automation::ObjectRef manager_;
};

}  // namespace nrvsw

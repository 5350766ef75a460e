#pragma once
// The own interface of the search option wrapper, in slot order. Its bodies return empty values;
// the wrapper gives the behaviour.
#include <cstdint>
#include <string>

#include "docmgr/DmWrapperIids.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class ISwDMSearchOption {
 public:
  static constexpr platform::automation::Guid kIid = wrapper_iid::kSearchOption;
  virtual ~ISwDMSearchOption() = default;

  virtual void AddSearchPath(const std::string& /*newPath*/) {}
  virtual void RemoveSearchPath(const std::string& /*remPath*/) {}
  virtual platform::automation::Variant GetAllSearchPaths() { return {}; }
  virtual void ClearAllSearchPaths() {}
  virtual std::int32_t SearchFilters() { return 0; }
  virtual void SetSearchFilters(std::int32_t /*filters*/) {}
};

}  // namespace nrvsw

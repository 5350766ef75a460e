#pragma once
// The search option: folders in which referenced files are looked for (the broken-reference flags
// and WhereUsed read them) and the caller's filter bits. The lists of references always hold every
// reference the file stores; the filters are kept as set and narrow nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"
#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class SwDMSearchOption : public DmObject {
 public:
  static constexpr automation::Guid kIid = iid::kSearchOption;

  // Adds a folder at the end; a folder already listed (without regard to case) is not added again.
  void AddSearchPath(const std::string& path);
  // Removes a listed folder; an unlisted one changes nothing.
  void RemoveSearchPath(const std::string& path);
  automation::Variant GetAllSearchPaths() const;  // strings from 0, or Empty
  void ClearAllSearchPaths();
  std::int32_t SearchFilters() const;
  void SetSearchFilters(std::int32_t filters);

  const std::vector<std::string>& Folders() const { return paths_; }

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  std::vector<std::string> paths_;
  std::int32_t filters_ = 0;
};

}  // namespace platform::swdocmgr

#pragma once
// The configuration manager of a Document Manager document: its configurations by name and the
// active one. Drawings have no configurations.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class SwDMDocument;
class SwDMConfiguration;

class SwDMConfigurationMgr : public DmObject {
 public:
  static constexpr automation::Guid kIid = iid::kConfigurationMgr;

  explicit SwDMConfigurationMgr(std::shared_ptr<SwDMDocument> doc) : doc_(std::move(doc)) {}

  std::int32_t GetConfigurationCount() const;
  automation::Variant GetConfigurationNames() const;  // strings from 0, or Empty
  // The active configuration; a file that names none, or one it lacks, has its first active.
  std::string GetActiveConfigurationName() const;
  // By name without regard to case; null when the document has no such configuration.
  std::shared_ptr<SwDMConfiguration> GetConfigurationByName(const std::string& name);

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  void Enter(std::string_view member) const;
  std::shared_ptr<SwDMDocument> doc_;
};

}  // namespace platform::swdocmgr

#pragma once
// The logging wrapper of one Document Manager configuration manager (MyMgr): the configurations
// of a document by count, names and active name, each handed out in a new configuration wrapper.
// Only the document wrapper makes one, a new one on every call.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/DmChildWrapper.h"
#include "docmgr/ISwDMConfigurationMgr.h"

namespace nrvsw {

class SwDMConfiguration;

class SwDMConfigurationMgr : public DmChildWrapper, public ISwDMConfigurationMgr {
 public:
  static std::shared_ptr<SwDMConfigurationMgr> New();

  std::shared_ptr<ISwDMApplication> Application() override;
  std::shared_ptr<ISwDMDocument> Document() override;
  std::int32_t GetConfigurationCount() override;
  std::shared_ptr<ISwDMConfiguration> GetConfigurationByName(
      const std::string& ConfigurationName) override;
  Variant GetConfigurationNames() override;
  std::string GetActiveConfigurationName() override;

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  friend class DmWrapper;
  SwDMConfigurationMgr();
  std::shared_ptr<SwDMConfiguration> ConfigurationByName(const std::string& ConfigurationName);
};

}  // namespace nrvsw

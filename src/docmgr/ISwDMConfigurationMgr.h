#pragma once
// The own interface of the configuration manager wrapper, in slot order. Its bodies return empty
// values; the wrapper gives the behaviour.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/DmWrapperIids.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class ISwDMApplication;
class ISwDMDocument;
class ISwDMConfiguration;

class ISwDMConfigurationMgr {
 public:
  static constexpr platform::automation::Guid kIid = wrapper_iid::kConfigurationMgr;
  virtual ~ISwDMConfigurationMgr() = default;

  virtual std::shared_ptr<ISwDMApplication> Application() { return nullptr; }
  virtual std::shared_ptr<ISwDMDocument> Document() { return nullptr; }
  virtual std::int32_t GetConfigurationCount() { return 0; }
  virtual std::shared_ptr<ISwDMConfiguration> GetConfigurationByName(
      const std::string& /*ConfigurationName*/) {
    return nullptr;
  }
  virtual platform::automation::Variant GetConfigurationNames() { return {}; }
  virtual std::string GetActiveConfigurationName() { return {}; }
};

}  // namespace nrvsw

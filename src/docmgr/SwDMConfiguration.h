#pragma once
// The logging wrapper of one configuration of a part or assembly (MyCfg): its name, custom
// properties, description, parent, preview and components, with the parent wrappers kept alive.
// Only the configuration manager wrapper makes one, a new one for every request.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/DmChildWrapper.h"
#include "docmgr/ISwDMConfiguration.h"

namespace nrvsw {

class SwDMConfiguration : public DmChildWrapper, public ISwDMConfiguration {
 public:
  static std::shared_ptr<SwDMConfiguration> New();

  // Members 1 to 22; members 23 to 40 keep the interface's fixed values and write no line.
  std::shared_ptr<ISwDMApplication> Application() override;
  std::shared_ptr<ISwDMDocument> Document() override;
  std::string Name() override;
  std::string StreamName() override;
  std::int32_t GetLastUpdateStamp() override;
  Variant GetMassProperties(std::int32_t& bRet) override;
  bool AddCustomProperty(const std::string& FieldName, std::int32_t SwDmCustomInfoType,
                         const std::string& FieldValue) override;
  std::string GetCustomProperty(const std::string& FieldName, std::int32_t& InfoType) override;
  void SetCustomProperty(const std::string& FieldName, const std::string& newValue) override;
  bool DeleteCustomProperty(const std::string& FieldName) override;
  std::int32_t GetCustomPropertyCount() override;
  Variant GetCustomPropertyNames() override;
  ObjectRef GetPreviewBitmap(std::int32_t& result) override;
  std::int32_t GetBodiesCount() override;
  std::int32_t GetBody(std::int32_t Index, const std::string& fileName) override;
  std::string PreviewStreamName() override;
  std::string Description() override;
  void SetDescription(const std::string& desc) override;
  std::string GetParentConfigurationName() override;
  std::string PartitionStreamName() override;
  std::int32_t GetPartitionStream(const std::string& fileName) override;
  // A new component wrapper for every component, at the answer's index.
  Variant GetComponents() override;

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  friend class DmWrapper;
  SwDMConfiguration();
};

}  // namespace nrvsw

#pragma once
// A configuration of a part or assembly opened through the Document Manager: its custom
// properties, description, parent and, for assemblies, its components. The object answers the
// base configuration interface, the middle one (partition stream and components) and the one the
// system holds, which extends both.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class SwDMDocument;

class SwDMConfiguration : public DmObject {
 public:
  static constexpr automation::Guid kIid = iid::kConfiguration;

  SwDMConfiguration(std::shared_ptr<SwDMDocument> doc, std::string name);

  std::string Name() const;
  std::string StreamName() const;
  std::int32_t GetLastUpdateStamp() const;
  // The files hold no mass properties: Empty, with the no-data code in `result`.
  automation::Variant GetMassProperties(std::int32_t& result) const;

  bool AddCustomProperty(const std::string& name, std::int32_t type, const std::string& value);
  std::string GetCustomProperty(const std::string& name, std::int32_t& type) const;
  void SetCustomProperty(const std::string& name, const std::string& value);
  bool DeleteCustomProperty(const std::string& name);
  std::int32_t GetCustomPropertyCount() const;
  automation::Variant GetCustomPropertyNames() const;  // strings from 0, or Empty

  automation::ObjectRef GetPreviewBitmap(std::int32_t& result) const;
  std::int32_t GetBodiesCount() const;
  std::int32_t GetBody(std::int32_t index, const std::string& fileName) const;
  std::string PreviewStreamName() const;
  std::string Description() const;
  void SetDescription(const std::string& description);
  // The parent of a derived configuration; empty for one that is not derived.
  std::string GetParentConfigurationName() const;

  // --- the middle interface
  std::string PartitionStreamName() const;
  std::int32_t GetPartitionStream(const std::string& fileName) const;
  // The components of an assembly configuration: objects from 0 in file order, suppressed ones
  // included; Empty for a configuration without components.
  automation::Variant GetComponents();

  // For the components of this configuration.
  sldworks::model::Configuration& Data() const;
  const std::shared_ptr<SwDMDocument>& Document() const { return doc_; }

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  void Enter(std::string_view member) const;
  std::string StreamPrefix() const;

  std::shared_ptr<SwDMDocument> doc_;
  std::string name_;
};

}  // namespace platform::swdocmgr

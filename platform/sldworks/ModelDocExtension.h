#pragma once
// The extension of a document (ModelDocExtension): members that SolidWorks added to the general
// document later, reached through ModelDoc2.Extension.
#include <memory>

#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;
class MassProperty;

class ModelDocExtension : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kModelDocExtension;

  explicit ModelDocExtension(std::shared_ptr<ModelDoc2> doc) : doc_(std::move(doc)) {}

  // The mass properties of the document's active configuration.
  std::shared_ptr<MassProperty> CreateMassProperty();
  std::shared_ptr<ModelDoc2> Document();
  // Which page setup printing uses (swPageSetupInUse_e); kept by the document while it is loaded.
  int UsePageSetup() const;
  void SetUsePageSetup(int value);

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  std::shared_ptr<ModelDoc2> doc_;
};

}  // namespace platform::sldworks

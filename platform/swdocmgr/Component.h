#pragma once
// A component of an assembly configuration, as the Document Manager lists it: one direct child.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class SwDMConfiguration;

class SwDMComponent : public DmObject {
 public:
  static constexpr automation::Guid kIid = iid::kComponent;

  SwDMComponent(std::shared_ptr<SwDMConfiguration> configuration, std::size_t index)
      : configuration_(std::move(configuration)), index_(index) {}

  std::string Name() const;  // with instance number: "Bracket-1"
  // The configuration of the referenced model; where the assembly names none, the model's
  // active one as its file says (empty when the file cannot be read).
  std::string ConfigurationName() const;
  bool IsHidden() const;
  bool IsSuppressed() const;
  // The transform as 16 numbers from 0: 9 rotation values, 3 translation, scale, 3 unused.
  automation::Variant Transform() const;
  // The referenced file as the assembly stores it.
  std::string PathName() const;

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  const sldworks::model::Component& Data() const;

  std::shared_ptr<SwDMConfiguration> configuration_;
  std::size_t index_;
};

}  // namespace platform::swdocmgr

#pragma once
// The logging wrapper of one Document Manager component (MyComp): one child of an assembly
// configuration, asked for its name, its configuration, whether it is hidden or suppressed and
// its transform. The configuration wrapper makes a new one for every component it lists.
#include <memory>
#include <string>

#include "docmgr/DmWrapper.h"
#include "docmgr/ISwDMComponent.h"

namespace nrvsw {

class SwDMComponent : public DmWrapper, public ISwDMComponent {
 public:
  static std::shared_ptr<SwDMComponent> New();

  // Slots 1 to 5; the later slots keep the interface's empty values.
  std::string Name() override;
  std::string ConfigurationName() override;
  bool IsHidden() override;
  bool IsSuppressed() override;
  Variant Transform() override;
  // The full file name of the document the component references.
  std::string PathName();

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  friend class DmWrapper;
  SwDMComponent();
};

}  // namespace nrvsw

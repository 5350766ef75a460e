#pragma once
// The Document Manager's class factory: the object the system creates by class id, which gives
// the application.
#include <memory>

#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class SwDMApplication;

class SwDMClassFactory : public DmObject {
 public:
  static constexpr automation::Guid kIid = iid::kClassFactory;

  std::shared_ptr<SwDMApplication> GetApplication();

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;
};

// Creates the class factory by its class id. Raises 429 for another class id, and when the
// installation's settings make the creation fail (the library is missing).
std::shared_ptr<SwDMClassFactory> CreateClassFactory(const automation::Guid& classId);

}  // namespace platform::swdocmgr

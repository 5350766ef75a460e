#pragma once
// What Norvane's call classes (the call class and the add-in manager) publish alike: IOXA_Call,
// reached through QueryInterface, with nothing to document or name in advance, and a default
// interface that publishes only IOXA_Call_Run.
#include <string>

#include "platform/automation/Members.h"
#include "platform/norvane/IOxaCall.h"

namespace nrvsw {

class OxaCallObject : public platform::automation::AutomationObject,
                      public platform::norvane::IOXA_Call {
 public:
  std::string Documentation() override { return {}; }
  platform::automation::Variant FuncNames() override { return platform::automation::Variant(); }
  std::string GetMenuText(const platform::automation::ObjectRef&, const std::string&) override {
    return {};
  }

  void* QueryInterface(const platform::automation::Guid& iid) override;

 protected:
  // A new default interface of that type name; each class keeps its own for the run.
  static const platform::automation::MemberTable* NewRunOnlyMembers(const char* typeName);
};

}  // namespace nrvsw

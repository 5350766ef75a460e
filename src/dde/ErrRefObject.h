#pragma once
// A reference to the library's pending run-time error (Err) as an object, the way an error
// handler hands it to event listeners: Number, Source, Description, HelpFile and HelpContext to
// read, Clear to mark the error as handled.
#include "platform/automation/Members.h"

namespace nrvsw {

class ErrRefObject : public platform::automation::AutomationObject {
 public:
  static platform::automation::ObjectRef New();
  const platform::automation::MemberTable& Members() const override;
};

}  // namespace nrvsw
